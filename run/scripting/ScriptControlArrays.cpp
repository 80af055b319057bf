#include "scripting/ScriptControlArrays.h"

#include "engine/Game.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

ScriptControlArrays::ScriptControlArrays(Game &game) {
    // Enabled with interval 0: an element a script loads starts ticking as
    // soon as the script gives it an interval.
    auto *timer = new forms::Timer(&game);
    timer->setObjectName(QStringLiteral("TimerObject"));
    timer->onTimer([&game] { game.TimerObject_Timer(0); });
    TimerObject =
        std::make_unique<forms::ControlArray<forms::Timer>>(timer, [&game](const forms::Timer &model) {
            forms::Timer *element = model.cloneSettings();
            element->onTimer(
                [&game, element] { game.TimerObject_Timer(static_cast<int16_t>(element->Index())); });
            return element;
        });

    auto *picture = new forms::PictureBox(game.PictureBox);
    picture->setObjectName(QStringLiteral("PicBox"));
    picture->hide();
    PicBox = std::make_unique<forms::ControlArray<forms::PictureBox>>(picture);

    auto *image = new forms::ImageControl(game.PictureBox);
    image->setObjectName(QStringLiteral("ImgBox"));
    image->hide();
    ImgBox = std::make_unique<forms::ControlArray<forms::ImageControl>>(image);
}

ScriptControlArrays::~ScriptControlArrays() = default;

void ScriptControlArrays::UnloadAll() {
    TimerObject->unloadAll();
    PicBox->unloadAll();
    ImgBox->unloadAll();
}
