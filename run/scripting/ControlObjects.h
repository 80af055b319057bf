#pragma once

#include "automation/MemberTable.h"
#include "forms/ControlArray.h"
#include "forms/ControlReference.h"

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
    // The widget type of the elements, which picks the script object of an
    // element before it is loaded.
    virtual const QMetaObject &elementType() const = 0;
    virtual QObject *find(int index) const = 0;
    virtual void load(int index) = 0;
    virtual void unload(int index) = 0;
    virtual std::vector<int> indices() const = 0;
};

template <typename T>
class ControlArraySlots final : public ControlSlots {
public:
    explicit ControlArraySlots(forms::ControlArray<T> &array) : array_(array) {}
    const QMetaObject &elementType() const override { return T::staticMetaObject; }
    QObject *find(int index) const override { return array_.find(index); }
    void load(int index) override { array_.load(index); }
    void unload(int index) override { array_.unload(index); }
    std::vector<int> indices() const override { return array_.indices(); }

private:
    forms::ControlArray<T> &array_;
};

// One control: the members every control kind answers, in twips. It is the
// base of the script object of each kind (LabelControlObject, ...; see
// scripting/controls/ControlKinds.h for how a kind is added), and stands
// alone for a control of a kind without an object of its own.
//
// A reference to a control-array element that is not loaded yet is valid:
// LoadControl loads it, and its other members fail with 340 until then. A
// reference to no control (a control of a feature the game window does not
// have) fails every member with 91.
//
// The common members keep dispatch numbers of their own (kCommonMemberIds
// upwards), so that a kind's table numbers its members 1, 2, 3 ... (0 for
// its default member) without hiding them; a kind's member of the same name
// as a common one takes its place.
class ControlObject : public automation::Object, public forms::ControlReference {
public:
    explicit ControlObject(QObject *control);
    ControlObject(std::shared_ptr<ControlSlots> array, int index);
    static const automation::MemberTable<ControlObject> &members();

    QString typeName() const override;
    int dispatchIdOf(const QString &name) override;
    automation::Variant invokeById(int dispId, automation::InvokeKind kind,
                                   std::span<automation::Variant> args) override;

    // The control; raises 91 for none, 340 for an element not loaded.
    QObject &control() const;
    QObject &referencedControl() const override { return control(); }
    QWidget &widget() const; // 438 when the control has no window
    // The control as the widget type of its kind; 438 when it is another.
    template <class W>
    W &as() const {
        auto *typed = qobject_cast<W *>(&control());
        if (!typed) throw automation::VbError(automation::errc::kMemberNotSupported);
        return *typed;
    }
    // The platform's load and unload of the referenced array element.
    void Load();
    void Unload();

    static constexpr int kCommonMemberIds = 0x70000000;

private:
    QPointer<QObject> control_;
    std::shared_ptr<ControlSlots> array_;
    int index_ = -1;
};

// The script object of a control, of its kind (see ControlKinds.h).
automation::Ref<ControlObject> ControlObjectFor(QObject *control);
// The script object of a control-array element, loaded or not.
automation::Ref<ControlObject> ControlObjectFor(std::shared_ptr<ControlSlots> array, int index);

// The script object of the window the controls sit on: the Parent of every
// control, and the Container of one placed on the window itself. The window
// hands it over when it is built.
void SetWindowScriptObject(automation::ObjectRef window);
automation::ObjectRef WindowScriptObject();

// A control's Container: the script object of the picture box or frame it
// sits in, or the window's for a control placed on the window itself.
automation::ObjectRef ContainerObjectOf(QWidget &control);
// Sets a control's Container: moves it into the picture box `container`
// stands for, where it keeps its Left and Top, now within the picture box,
// and its visibility. 380 for anything else, or for a picture box inside it.
// A control the script did not load is only lent to the box: unloading the
// box gives it back to the window (forms/LentControls.h).
void MoveIntoContainer(QWidget &control, const automation::ObjectRef &container);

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
