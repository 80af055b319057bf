#pragma once

// A small game for the game-window benchmarks: its record files written value
// by value, and the game started in it as the player starts one.

#include "automation/Variant.h"
#include "forms/MessageBox.h"
#include "game/Game.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "system/ValueFile.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <vector>

namespace bench {

using automation::Variant;

inline Variant S(const QString &text) {
    return Variant::fromString(text);
}
inline Variant I(int value) {
    return Variant::fromInt32(value);
}
inline Variant B(bool value) {
    return Variant::fromBool(value);
}

inline void Append(std::vector<Variant> &to, std::initializer_list<Variant> values) {
    to.insert(to.end(), values);
}

// A frame record's header: the element's name, then nine zeros.
inline void AppendRecordHeader(std::vector<Variant> &to, const QString &name) {
    to.push_back(S(name));
    to.insert(to.end(), 9, I(0));
}

// A record file: one value a line, in the form the game's reader reads.
// Written directly, not through the game's own writer, which writes only
// where a running game may write.
inline void WriteValues(const QString &path, const std::vector<Variant> &values) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    for (const Variant &value : values)
        file.write(sys::ValueFileWriter::formatValue(value) + "\r\n");
}

// The folders a game's files go in, and its (empty) variables file.
inline void MakeGameFolders(const QString &folder) {
    for (const char *sub : {"Frames", "FramesData", "Areas", "Config"})
        QDir(folder).mkpath(sub);
    WriteValues(folder + "/Config/Variables", {S("Variables")});
}

// The hotspot pictures "item0.png", "item1.png", ... in the game's Areas
// folder, each 32x32 in its own colour.
inline void SaveItemPictures(const QString &folder, int count) {
    for (int n = 0; n < count; ++n) {
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(QColor::fromHsv(n * 7, 200, 220));
        picture.save(folder + QString("/Areas/item%1.png").arg(n));
    }
}

// The game in `folder` loaded and reset in a window of the given game area
// (640x480 unless told), every message box answered OK so that no benchmark
// waits on one.
inline Game &StartGame(const QString &folder, int width = 640, int height = 480) {
    forms::setMessageBoxPresenter([](const forms::MessageBoxRequest &) { return forms::vbOK; });
    ClearProjectFolders();
    SetProjectFolders(folder);
    SetDefaultTexts(false);
    ProjectInformation.ProjectWidth = width;
    ProjectInformation.ProjectHeight = height;
    ProjectInformation.WindowedMode = true;
    Game &game = Game::instance();
    game.Load();
    game.ResetAll(false);
    return game;
}

} // namespace bench
