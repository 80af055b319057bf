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
#include <QStringList>

#include <initializer_list>
#include <utility>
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

// The variables of a scripted game: 200, half integers and half variants,
// among them those ScriptedHotspotText uses.
inline std::pair<QStringList, QStringList> ScriptedGameVariables() {
    constexpr int kEachKind = 100;
    QStringList integers{"Gold", "Keys", "Doors", "Steps"}, variants{"Name", "Place", "Mood", "Note"};
    for (int n = integers.size(); n < kEachKind; ++n)
        integers << QString("Counter%1").arg(n);
    for (int n = variants.size(); n < kEachKind; ++n)
        variants << QString("Remark%1").arg(n);
    return {integers, variants};
}

// 2,000 lines of project procedures: functions Add0 to Add399 of five lines.
inline QStringList ScriptedGameProcedures() {
    constexpr int kFunctions = 400;
    QStringList lines;
    for (int n = 0; n < kFunctions; ++n)
        lines << QString("Function Add%1(a, b)").arg(n) << "Dim c" << QString("c = a + b + %1").arg(n)
              << QString("Add%1 = c").arg(n) << "End Function";
    return lines;
}

// A hotspot's script of 20 statements over the scripted game's variables and
// procedures that ends by asking for `next`; "|" stands for a double quote,
// as in the game's action files.
inline QString ScriptedHotspotText(const QString &next) {
    return "Gold.Value = Gold.Value + 1\r\n"
           "Keys.Value = Add3(Keys.Value, 1)\r\n"
           "If Gold.Value > 1000 Then Gold.Value = 0\r\n"
           "Name.Value = |Ann| & CStr(Gold.Value)\r\n"
           "Place.Value = GetCurrentFrameName\r\n"
           "Mood.Value = UCase(Name.Value)\r\n"
           "Steps.Value = Len(Mood.Value)\r\n"
           "Doors.Value = Add7(Doors.Value, 0) Mod 7\r\n"
           "Note.Value = Place.Value & |/| & Mood.Value\r\n"
           "x = GetHotspotNumber\r\n"
           "y = GetClickPositionX + GetClickPositionY\r\n"
           "z = GetProjectWidth * 2\r\n"
           "w = ConvertToNumber(|12|)\r\n"
           "v = GetPath(2)\r\n"
           "u = Hotspot(1).Visible\r\n"
           "y = y & Note.Value\r\n"
           "For i = 1 To 3 : x = x + i : Next\r\n"
           "Note.Value = Note.Value & x\r\n"
           "UpdateHotspotsState\r\n"
           "GoToFrame |" +
           next + "|";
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
