/*
 * Gives scripts their view of controls: a ControlObject stands for one control, a
 * ControlArrayObject for a whole control array. ControlObjectFor picks the object type that fits
 * the widget's class and falls back to a plain ControlObject. A script's member access arrives by
 * id at invokeById, which tries the common member table first and then the base class. The members
 * reach the real control through control() or widget(), so a missing one raises a script error at
 * the moment of use. The window's own script object sits in one shared slot, which has to be set
 * before Parent or Container can return it.
 */
#include "scripting/ControlObjects.h"

#include "automation/ListEnumerator.h"
#include "automation/Variant.h"
#include "forms/Control.h"
#include "forms/ControlText.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/LentControls.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "forms/Timer.h"
#include "forms/Twips.h"
#include "forms/ZOrder.h"
#include "scripting/controls/ControlKinds.h"

#include <limits>

using automation::Variant;
using automation::VbError;

namespace {

constexpr int kElementMissing = 340;

// A static inside the function is made on first use, so the slot does not depend on the order in
// which other statics are set up. It holds an empty reference until SetWindowScriptObject is
// called.
automation::ObjectRef &WindowObject() {
    static automation::ObjectRef window;
    return window;
}

} // namespace

void SetWindowScriptObject(automation::ObjectRef window) {
    WindowObject() = std::move(window);
}

automation::ObjectRef WindowScriptObject() {
    return WindowObject();
}

// Only these two kinds of control yield a picture; any other raises a type mismatch instead of
// giving an empty image.
QImage ControlPicture(QObject &control) {
    if (auto *box = qobject_cast<forms::PictureBox *>(&control)) return box->Image();
    if (auto *image = qobject_cast<forms::ImageControl *>(&control)) return image->Picture();
    throw VbError(automation::errc::kTypeMismatch);
}

// This form leaves array_ empty, which is how control(), Load and Unload tell a single control
// from an array element.
ControlObject::ControlObject(QObject *control) : control_(control) {}

// Stores the array and the index, not the element itself. An object can therefore name an element
// that is not loaded yet, which is what Load needs.
ControlObject::ControlObject(std::shared_ptr<ControlSlots> array, int index)
    : array_(std::move(array)), index_(index) {}

QString ControlObject::typeName() const {
    return members().typeName();
}

// The common members' ids are shifted up by kCommonMemberIds to keep them apart from the ids the
// base class handles: table id 3 becomes kCommonMemberIds + 3, and invokeById subtracts the shift
// again. The unknown id is passed on unshifted, or callers would take it for a real member.
int ControlObject::dispatchIdOf(const QString &name) {
    const int id = members().dispatchIdOf(name);
    return id == automation::kDispIdUnknown ? id : kCommonMemberIds + id;
}

Variant ControlObject::invokeById(int dispId, automation::InvokeKind kind, std::span<Variant> args) {
    if (dispId > kCommonMemberIds)
        if (const auto *member = members().find(dispId - kCommonMemberIds))
            return automation::MemberTable<ControlObject>::invoke(*this, *member, kind, args);
    // Reached by ids up to the shift and by higher ids that the common table does not hold.
    return Object::invokeById(dispId, kind, args);
}

// An array element is looked up afresh on each call, so one that is not in the array gives error
// 340 with its index rather than a stale pointer. Callers should not keep the reference across a
// Load or Unload.
QObject &ControlObject::control() const {
    if (array_) {
        if (QObject *element = array_->find(index_)) return *element;
        throw VbError(kElementMissing,
                      QStringLiteral("Control array element '%1' doesn't exist").arg(index_));
    }
    if (!control_) throw VbError(automation::errc::kObjectVariableNotSet);
    return *control_;
}

// Members that place, size or show a control go through here. Name, Index, Tag and Parent call
// control() instead and so do not ask for a widget.
QWidget &ControlObject::widget() const {
    return as<QWidget>();
}

// Only an array element can be loaded. The dereference below relies on load() either leaving the
// element in the array or throwing.
void ControlObject::Load() {
    if (!array_) throw VbError(automation::errc::kMemberNotSupported);
    array_->load(index_);
    // The script's own control: it goes with any container it is put in.
    forms::markLoadedByScript(*array_->find(index_));
}

void ControlObject::Unload() {
    if (!array_) throw VbError(automation::errc::kMemberNotSupported);
    array_->unload(index_);
}

// The outer loop climbs from the widget's own class to its bases, so the closest registered class
// wins, whatever the order of ControlKinds(). Swapping the loops could pick a base class's kind
// for a more special widget. Null means that neither the class nor a base of it is registered.
const ControlKind *ControlKindOf(const QMetaObject &widgetType) {
    for (const QMetaObject *type = &widgetType; type; type = type->superClass())
        for (const ControlKind &kind : ControlKinds())
            if (kind.widgetType == type) return &kind;
    return nullptr;
}

// A null control still gets an object; the error comes when a script uses one of its members.
automation::Ref<ControlObject> ControlObjectFor(QObject *control) {
    if (control)
        if (const ControlKind *kind = ControlKindOf(*control->metaObject())) return kind->ofControl(control);
    return automation::makeRef<ControlObject>(control);
}

// The kind comes from the array's element type, not from the element, so this works for an index
// that is not loaded. The type is read before the array is moved away.
automation::Ref<ControlObject> ControlObjectFor(std::shared_ptr<ControlSlots> array, int index) {
    if (const ControlKind *kind = ControlKindOf(array->elementType()))
        return kind->ofElement(std::move(array), index);
    return automation::makeRef<ControlObject>(std::move(array), index);
}

// A parent that is no control of its own, such as a plain helper widget, counts as the window,
// just like a missing or top-level parent.
automation::ObjectRef ContainerObjectOf(QWidget &control) {
    QWidget *container = control.parentWidget();
    if (!container || container->isWindow() || !forms::controlOf(container)) return WindowScriptObject();
    return ControlObjectFor(container);
}

// Only a picture box can be a container. A control is also refused its own inside: if box A holds
// box B, moving A into B would close a loop in the parent chain.
void MoveIntoContainer(QWidget &control, const automation::ObjectRef &container) {
    auto target = container.dynamicCast<ControlObject>();
    if (!target) throw VbError(automation::errc::kInvalidPropertyValue);
    auto *box = qobject_cast<forms::PictureBox *>(&target->control());
    if (!box || box == &control || control.isAncestorOf(box))
        throw VbError(automation::errc::kInvalidPropertyValue);
    forms::moveIntoContainer(control, *box);
}

namespace {

// The pointers a control takes: the standard ones and the custom one.
constexpr int16_t kLastStandardPointer = 15;
constexpr int16_t kCustomPointer = 99;

// The result can be null, which is why Tag has a second place to store its text.
forms::Control *CommonControl(ControlObject &c) {
    return forms::controlOf(qobject_cast<QWidget *>(&c.control()));
}

} // namespace

// The table is built on the first call and shared by all objects; its functions take the object as
// an argument and keep no state. Visible reads isHidden() rather than isVisible(), so a control
// inside a hidden container still reports its own setting.
const automation::MemberTable<ControlObject> &ControlObject::members() {
    using C = ControlObject;
    static const auto table =
        automation::MemberTable<C>(QStringLiteral("Control"))
            .property("Name", [](C &c) { return c.control().objectName(); })
            .property("Index",
                      [](C &c) {
                          // A negative index marks a control that belongs to no array.
                          const int index = forms::indexOf(&c.control());
                          if (index < 0) throw VbError(automation::errc::kObjectNotAnArray);
                          return int16_t(index);
                      })
            .property(
                "Left", [](C &c) { return int32_t(forms::leftTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::moveTwips(&c.widget(), v, forms::topTwips(&c.widget())); })
            .property(
                "Top", [](C &c) { return int32_t(forms::topTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::moveTwips(&c.widget(), forms::leftTwips(&c.widget()), v); })
            .property(
                "Width", [](C &c) { return int32_t(forms::widthTwips(&c.widget())); },
                [](C &c, int32_t v) {
                    // Unlike Left and Top, which may be negative, a size below 0 is an error. The
                    // other dimension is read back and passed along unchanged.
                    if (v < 0) throw VbError(automation::errc::kInvalidPropertyValue);
                    forms::resizeTwips(&c.widget(), v, forms::heightTwips(&c.widget()));
                })
            .property(
                "Height", [](C &c) { return int32_t(forms::heightTwips(&c.widget())); },
                [](C &c, int32_t v) {
                    if (v < 0) throw VbError(automation::errc::kInvalidPropertyValue);
                    forms::resizeTwips(&c.widget(), forms::widthTwips(&c.widget()), v);
                })
            .method("Move",
                    [](C &c, int32_t left, std::optional<int32_t> top, std::optional<int32_t> width,
                       std::optional<int32_t> height) {
                        forms::moveControlTwips(c.widget(), left, top, width, height);
                    })
            .property(
                "Visible", [](C &c) { return !c.widget().isHidden(); },
                [](C &c, bool v) { c.widget().setVisible(v); })
            .property(
                // The control's own setting, whatever its container's.
                "Enabled", [](C &c) { return !c.widget().testAttribute(Qt::WA_Disabled); },
                [](C &c, bool v) { c.widget().setEnabled(v); })
            .property(
                "Tag",
                [](C &c) {
                    if (auto *control = CommonControl(c)) return control->Tag;
                    // Without a forms control behind it, the tag lives in a dynamic property of
                    // the QObject; one that was never set reads as an empty string.
                    return c.control().property("Tag").toString();
                },
                [](C &c, const QString &v) {
                    if (auto *control = CommonControl(c))
                        control->Tag = v;
                    else
                        c.control().setProperty("Tag", v);
                })
            .property(
                "ToolTipText", [](C &c) { return c.widget().toolTip(); },
                [](C &c, const QString &v) { c.widget().setToolTip(forms::takenText(v)); })
            // The pointer over the control as scripts and hosted controls set
            // and read it; the pointer itself is the mouse-pointer code's.
            .property(
                "MousePointer", [](C &c) { return int16_t(c.widget().property("MousePointer").toInt()); },
                [](C &c, int16_t v) {
                    // Lets through 0 to 15 and 99; values such as -1, 16 or 98 are errors.
                    if ((v < 0 || v > kLastStandardPointer) && v != kCustomPointer)
                        throw VbError(automation::errc::kInvalidPropertyValue);
                    c.widget().setProperty("MousePointer", v);
                })
            .property(
                "MouseIcon",
                [](C &c) {
                    // A property that was never set gives a null image, which scripts see as an
                    // empty object reference. Assigning an empty reference stores a null image and
                    // so reads back the same way.
                    const QImage icon = c.widget().property("MouseIcon").value<QImage>();
                    return icon.isNull()
                               ? automation::ObjectRef()
                               : automation::ObjectRef(automation::makeRef<forms::PictureObject>(icon));
                },
                [](C &c, automation::Ref<forms::PictureObject> icon) {
                    c.widget().setProperty("MouseIcon", icon ? icon->image() : QImage());
                })
            .method("Refresh", [](C &c) { c.widget().repaint(); })
            .method("ZOrder",
                    [](C &c, std::optional<int16_t> position) {
                        // An omitted position counts as 0 and brings the control to the front; any
                        // other number sends it to the back.
                        if (position.value_or(0) == 0)
                            forms::bringToFront(&c.widget());
                        else
                            forms::sendToBack(&c.widget());
                    })
            .property(
                "Container", [](C &c) { return ContainerObjectOf(c.widget()); },
                [](C &c, automation::ObjectRef container) { MoveIntoContainer(c.widget(), container); })
            .property("Parent", [](C &c) {
                // Called only for its check: a control that is gone raises its error here instead
                // of handing out the window.
                c.control();
                return WindowScriptObject();
            });
    return table;
}

automation::Ref<ControlObject> ControlArrayObject::Item(int16_t index) const {
    // Only a missing array or a negative index fails here. An index that is not loaded still gets
    // an object, so that a script can call Load on it.
    if (!array_ || index < 0)
        throw VbError(kElementMissing, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return ControlObjectFor(array_, index);
}

// LBound and UBound take the first and last of these, so they rely on ascending order. Without an
// array the list is empty.
std::vector<int> ControlArrayObject::indices() const {
    return array_ ? array_->indices() : std::vector<int>{};
}

const automation::MemberTable<ControlArrayObject> &ControlArrayObject::members() {
    using A = ControlArrayObject;
    static const auto table =
        automation::MemberTable<A>(QStringLiteral("Object"))
            // Assigning to an element assigns its default member:
            // Text(2) = "Hello" sets the label's Caption.
            .property(
                "Item", [](A &a, int16_t index) { return a.Item(index); },
                [](A &a, int16_t index, Variant value) {
                    // The value becomes the only argument of a Let on the element's default
                    // member, so the element's own type decides what is assigned.
                    Variant args[] = {std::move(value)};
                    a.Item(index)->invokeById(automation::kDispIdValue, automation::InvokeKind::Let, args);
                })
            .asDefault()
            // Elements 0 to 32767 may all be loaded: one more than the 16-bit
            // Count holds, which then overflows (6) rather than turn negative.
            .property("Count",
                      [](A &a) {
                          const std::size_t count = a.indices().size();
                          if (count > std::size_t(std::numeric_limits<int16_t>::max()))
                              throw VbError(automation::errc::kOverflow);
                          return int16_t(count);
                      })
            .property("LBound",
                      [](A &a) {
                          const auto loaded = a.indices();
                          return int16_t(loaded.empty() ? 0 : loaded.front());
                      })
            .property("UBound",
                      [](A &a) {
                          const auto loaded = a.indices();
                          // With elements 0, 2 and 5 loaded, Count is 3 but UBound is 5, so a loop
                          // by number can meet gaps. An empty array gives 0 and -1, and a loop
                          // from LBound to UBound then does not run.
                          return int16_t(loaded.empty() ? -1 : loaded.back());
                      })
            // For Each walks the loaded elements, the
            // template first.
            .method("_NewEnum",
                    [](A &a) {
                        // The objects are collected before the walk starts, so loading or
                        // unloading inside the loop does not change which elements it visits;
                        // using one unloaded meanwhile raises error 340.
                        std::vector<Variant> items;
                        for (int index : a.indices())
                            items.push_back(Variant::fromObject(a.Item(static_cast<int16_t>(index))));
                        return automation::ObjectRef(
                            automation::makeRef<automation::ListEnumerator>(std::move(items)));
                    })
            .id(automation::kDispIdNewEnum);
    return table;
}
