#pragma once

class QObject;

namespace forms {

// A script object that stands for one control of a window (an element of a
// control array, say): control libraries that take a control from the host
// as an argument reach the control itself through it.
class ControlReference {
public:
    virtual ~ControlReference();
    // The control; raises the reference's own run-time error when it stands
    // for none (an element not loaded, a control gone).
    virtual QObject &referencedControl() const = 0;
};

} // namespace forms
