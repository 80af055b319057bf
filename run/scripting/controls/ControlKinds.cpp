#include "scripting/controls/ControlKinds.h"

#include "forms/CheckBoxControl.h"
#include "forms/ComboBoxControl.h"
#include "forms/DirListControl.h"
#include "forms/DriveListControl.h"
#include "forms/FileListControl.h"
#include "forms/FrameControl.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/LineControl.h"
#include "forms/ListBoxControl.h"
#include "forms/PictureBox.h"
#include "forms/ShapeControl.h"
#include "forms/TextBoxControl.h"
#include "forms/Timer.h"
#include "scripting/controls/CheckBoxControlObject.h"
#include "scripting/controls/FileListControlObjects.h"
#include "scripting/controls/FrameControlObject.h"
#include "scripting/controls/ImageControlObject.h"
#include "scripting/controls/LabelControlObject.h"
#include "scripting/controls/ListBoxControlObjects.h"
#include "scripting/controls/PictureBoxControlObject.h"
#include "scripting/controls/ShapeControlObjects.h"
#include "scripting/controls/TextBoxControlObject.h"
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
        controlKind<forms::TextBoxControl, TextBoxControlObject>(),
        controlKind<forms::CheckBoxControl, CheckBoxControlObject>(),
        controlKind<forms::ListBoxControl, ListBoxControlObject>(),
        controlKind<forms::ComboBoxControl, ComboBoxControlObject>(),
        controlKind<forms::FileListControl, FileListBoxControlObject>(),
        controlKind<forms::DirListControl, DirListBoxControlObject>(),
        controlKind<forms::DriveListControl, DriveListBoxControlObject>(),
        controlKind<forms::ShapeControl, ShapeControlObject>(),
        controlKind<forms::LineControl, LineControlObject>(),
    };
    return kinds;
}
