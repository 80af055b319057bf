#pragma once

#include "ErrorNumber.h"
#include "automation/Variant.h"
#include "forms/Colors.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "forms/Twips.h"
#include "game/GameObject.h"
#include "scripting/ControlObjects.h"
#include "vbscript/ScriptControl.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace controltest {

// One member as a script uses it: a statement that sets it, an expression
// that reads it back with its expected value (its text), and what the
// player sees of it on the widget.
struct MemberCase {
    const char *member;
    const char *statement;
    const char *expression;
    const char *expected;
    std::function<void()> shows;
};

// One member that a script may not use so: the statement and its error.
struct ErrorCase {
    const char *statement;
    int error;
};

// A form with a game area (a picture box) holding the controls under test,
// and a script engine that reaches them by name. Twips are 15 a pixel.
class ControlScriptTest : public ::testing::Test {
public:
    ControlScriptTest() : area(&window), script(new vbscript::ScriptControl(&window)) {
        window.resize(400, 300);
        area.setObjectName(QStringLiteral("GameArea"));
        area.setBorderStyle(0);
        area.setBackColor(Qt::white);
        area.setGeometry(0, 0, 400, 300);
        script->setLanguage(QStringLiteral("VBScript"));
        // The game window hands its script object over when it is built;
        // the form here stands in for it.
        SetWindowScriptObject(GameObject::instance());
    }

    void add(const QString &name, QObject *control) { script->AddObject(name, ControlObjectFor(control)); }
    void addPicture(const QString &name, const QImage &image) {
        script->AddObject(name, automation::makeRef<forms::PictureObject>(image));
    }
    void run(const QString &statement) { script->ExecuteStatement(statement); }
    QString read(const QString &expression) { return script->Eval(expression).toString(); }
    int errorOfStatement(const QString &statement) {
        return errorOf([&] { run(statement); });
    }

    // Runs every case: the statement, the value read back, what shows.
    void check(const std::vector<MemberCase> &cases) {
        for (const MemberCase &c : cases) {
            SCOPED_TRACE(c.member);
            ASSERT_EQ(errorOfStatement(QString::fromUtf8(c.statement)), 0) << c.statement;
            if (c.expression) EXPECT_EQ(read(QString::fromUtf8(c.expression)), QString::fromUtf8(c.expected));
            if (c.shows) c.shows();
        }
    }
    void check(const std::vector<ErrorCase> &cases) {
        for (const ErrorCase &c : cases)
            EXPECT_EQ(errorOfStatement(QString::fromUtf8(c.statement)), c.error) << c.statement;
    }

    forms::ScopedTwipsPerPixel twips{15};
    QWidget window;
    forms::PictureBox area;
    automation::Ref<vbscript::ScriptControl> script;
};

// How many pixels of an image have a colour.
inline int countColor(const QImage &image, const QColor &color) {
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixelColor(x, y).rgb() == color.rgb()) ++count;
    return count;
}

// How many pixels of an image are near a colour, as the smoothed edges of
// text drawn in it are.
inline int countNear(const QImage &image, const QColor &color) {
    constexpr int kNear = 48;
    int count = 0;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor pixel = rgb.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < kNear &&
                std::abs(pixel.green() - color.green()) < kNear &&
                std::abs(pixel.blue() - color.blue()) < kNear)
                ++count;
        }
    return count;
}

inline QImage solid(int width, int height, const QColor &color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

} // namespace controltest
