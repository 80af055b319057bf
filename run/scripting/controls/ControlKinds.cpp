#include "scripting/controls/ControlKinds.h"

#include "forms/FrameControl.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "scripting/controls/FrameControlObject.h"
#include "scripting/controls/ImageControlObject.h"
#include "scripting/controls/LabelControlObject.h"
#include "scripting/controls/PictureBoxControlObject.h"
#include "scripting/controls/TimerControlObject.h"

// One line per kind: the widget class that stands for the kind, and its
// script object.
const std::vector<ControlKind> &ControlKinds() {
    static const std::vector<ControlKind> kinds = {
        controlKind<forms::LabelControl, LabelControlObject>(),
        controlKind<forms::PictureBox, PictureBoxControlObject>(),
        controlKind<forms::FrameControl, FrameControlObject>(),
        controlKind<forms::ImageControl, ImageControlObject>(),
        controlKind<forms::Timer, TimerControlObject>(),
    };
    return kinds;
}
