#include "scripting/ScriptControlArrays.h"

#include "engine/Game.h"
#include "forms/ImageControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"

ScriptControlArrays::ScriptControlArrays(Game &game) {
    auto *timer = new forms::Timer(&game);
    timer->setObjectName(QStringLiteral("TimerObject"));
    timer->setEnabled(false);
    TimerObject = std::make_unique<forms::ControlArray<forms::Timer>>(timer);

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
