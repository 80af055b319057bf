#include "scripting/ScriptControlArrays.h"

#include "common/DriveTable.h"
#include "forms/CheckBoxControl.h"
#include "forms/DirListControl.h"
#include "forms/DriveListControl.h"
#include "forms/FileListControl.h"
#include "forms/ImageControl.h"
#include "forms/LineControl.h"
#include "forms/ListBoxControl.h"
#include "forms/PictureBox.h"
#include "forms/ShapeControl.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "system/PathResolver.h"

namespace {

// A hidden template named `name` in the game area, placed and sized in twips
// as it was drawn on the game window.
template <class Widget>
Widget *Template(forms::PictureBox &gameArea, const char *name, int width, int height) {
    auto *control = new Widget(&gameArea);
    control->setObjectName(QString::fromLatin1(name));
    control->hide();
    forms::placeTwips(control, 0, 0, width, height);
    return control;
}

// The drive letters a drive list offers: the drives the player lends out
// whose folders the game may read.
QStringList ReadableDriveLetters() {
    QStringList letters;
    for (const DriveEntry &drive : ReadDriveTable())
        if (!sys::resolveExisting(drive.Root).isEmpty()) letters << QString(drive.Letter);
    return letters;
}

} // namespace

ScriptControlArrays::ScriptControlArrays(QWidget &window, forms::PictureBox &gameArea,
                                         std::function<void(int16_t)> onTimerObjectTick) {
    // Enabled with interval 0: an element a script loads starts ticking as
    // soon as the script gives it an interval.
    auto *timer = new forms::Timer(&window);
    timer->setObjectName(QStringLiteral("TimerObject"));
    timer->onTimer([onTimerObjectTick] { onTimerObjectTick(0); });
    TimerObject = std::make_unique<forms::ControlArray<forms::Timer>>(
        timer, [onTimerObjectTick](const forms::Timer &model) {
            forms::Timer *element = model.cloneSettings();
            element->onTimer(
                [onTimerObjectTick, element] { onTimerObjectTick(static_cast<int16_t>(element->Index())); });
            return element;
        });

    auto *picture = new forms::PictureBox(&gameArea);
    picture->setObjectName(QStringLiteral("PicBox"));
    picture->hide();
    PicBox = std::make_unique<forms::ControlArray<forms::PictureBox>>(picture);

    auto *image = new forms::ImageControl(&gameArea);
    image->setObjectName(QStringLiteral("ImgBox"));
    image->hide();
    ImgBox = std::make_unique<forms::ControlArray<forms::ImageControl>>(image);

    TextBox = std::make_unique<forms::ControlArray<forms::TextBoxControl>>(
        Template<forms::TextBoxControl>(gameArea, "TextBox", 1215, 285));
    ListBox = std::make_unique<forms::ControlArray<forms::ListBoxControl>>(
        Template<forms::ListBoxControl>(gameArea, "ListBox", 1215, 1035));
    CheckBox = std::make_unique<forms::ControlArray<forms::CheckBoxControl>>(
        Template<forms::CheckBoxControl>(gameArea, "CheckBox", 1215, 255));
    Shape = std::make_unique<forms::ControlArray<forms::ShapeControl>>(
        Template<forms::ShapeControl>(gameArea, "Shape", 1215, 615));
    auto *line = new forms::LineControl(&gameArea);
    line->setObjectName(QStringLiteral("LineObject"));
    line->hide();
    line->setEnds(0, 0, 1215, 0);
    LineObject = std::make_unique<forms::ControlArray<forms::LineControl>>(line);
    FileBox = std::make_unique<forms::ControlArray<forms::FileListControl>>(
        Template<forms::FileListControl>(gameArea, "FileBox", 1215, 1035));
    DirBox = std::make_unique<forms::ControlArray<forms::DirListControl>>(
        Template<forms::DirListControl>(gameArea, "DirBox", 1215, 1035));
    DriveBox = std::make_unique<forms::ControlArray<forms::DriveListControl>>(
        Template<forms::DriveListControl>(gameArea, "DriveBox", 1215, 315));
}

ScriptControlArrays::~ScriptControlArrays() = default;

void ScriptControlArrays::UnloadAll() {
    TimerObject->unloadAll();
    PicBox->unloadAll();
    ImgBox->unloadAll();
    TextBox->unloadAll();
    ListBox->unloadAll();
    CheckBox->unloadAll();
    Shape->unloadAll();
    LineObject->unloadAll();
    FileBox->unloadAll();
    DirBox->unloadAll();
    DriveBox->unloadAll();
    // A new game's lists start in the game folder, and its drives follow the
    // game's own drive settings.
    FileBox->at(0).listCurrentFolder();
    DirBox->at(0).listCurrentFolder();
    DriveBox->at(0).setDrives(ReadableDriveLetters());
}
