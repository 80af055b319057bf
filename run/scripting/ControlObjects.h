#pragma once

#include "automation/MemberTable.h"
#include "forms/ControlReference.h"
#include "forms/ControlArray.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

// The game window's controls as scripts reach them: one control, a control
// array (indexed from the script, element 0 the template). Pictures are the
// toolkit's picture objects.
// Positions and sizes are in twips, as the toolkit gives them to scripts.

// The elements of one control array, whatever its control type: what a
// control reference needs to load, find and unload its element.
class ControlSlots {
public:
    virtual ~ControlSlots() = default;
    virtual QObject *find(int index) const = 0;
    virtual void load(int index) = 0;
    virtual void unload(int index) = 0;
    virtual std::vector<int> indices() const = 0;
};

template <typename T>
class ControlArraySlots final : public ControlSlots {
public:
    explicit ControlArraySlots(forms::ControlArray<T> &array) : array_(array) {}
    QObject *find(int index) const override { return array_.find(index); }
    void load(int index) override { array_.load(index); }
    void unload(int index) override { array_.unload(index); }
    std::vector<int> indices() const override { return array_.indices(); }

private:
    forms::ControlArray<T> &array_;
};

// One control. A reference to a control-array element that is not loaded yet
// is valid: LoadControl loads it, and its other members fail with 340 until
// then. A reference to no control (a control of a feature the game window
// does not have) fails every member with 91.
class ControlObject final : public automation::Scriptable<ControlObject>, public forms::ControlReference {
public:
    explicit ControlObject(QObject *control);
    ControlObject(std::shared_ptr<ControlSlots> array, int index);
    static const automation::MemberTable<ControlObject> &members();

    // The control; raises 91 for none, 340 for an element not loaded.
    QObject &control() const;
    QObject &referencedControl() const override { return control(); }
    QWidget &widget() const; // 438 when the control has no window
    // The platform's load and unload of the referenced array element.
    void Load();
    void Unload();

private:
    QPointer<QObject> control_;
    std::shared_ptr<ControlSlots> array_;
    int index_ = -1;
};

// A control array: Item(index) (the default member) hands out the element's
// reference, loaded or not; Count, LBound and UBound count loaded elements.
// An array of a feature the window does not have holds no element.
class ControlArrayObject final : public automation::Scriptable<ControlArrayObject> {
public:
    explicit ControlArrayObject(std::shared_ptr<ControlSlots> array) : array_(std::move(array)) {}
    static const automation::MemberTable<ControlArrayObject> &members();

    template <typename T>
    static automation::Ref<ControlArrayObject> of(forms::ControlArray<T> &array) {
        return automation::makeRef<ControlArrayObject>(std::make_shared<ControlArraySlots<T>>(array));
    }
    static automation::Ref<ControlArrayObject> none() {
        return automation::makeRef<ControlArrayObject>(nullptr);
    }

    automation::Ref<ControlObject> Item(int16_t index) const;
    std::vector<int> indices() const;

private:
    std::shared_ptr<ControlSlots> array_;
};

// The image a control shows, for captures and picture saves; 13 for a control
// without one.
QImage ControlPicture(QObject &control);
void SetControlPicture(QObject &control, const QImage &picture);
