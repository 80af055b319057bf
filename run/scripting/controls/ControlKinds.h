#pragma once

#include "scripting/ControlObjects.h"

#include <QMetaObject>

#include <memory>
#include <vector>

// Which script object a control gets, by the widget type that stands for its
// kind. A control (or a control-array element, loaded or not) gets the object
// registered for its widget's class or the nearest base class that has one;
// a widget of no registered kind gets the plain ControlObject.
//
// Adding a kind, in files of its own:
//
//   // controls/CheckBoxControlObject.h
//   class CheckBoxControlObject final
//       : public automation::Scriptable<CheckBoxControlObject, ControlObject> {
//   public:
//       using Scriptable::Scriptable; // the two ControlObject constructors
//       static const automation::MemberTable<CheckBoxControlObject> &members();
//   };
//
//   // controls/CheckBoxControlObject.cpp: the kind's own members. Members
//   // the table does not know go on to the common ones of ControlObject.
//   // as<forms::CheckBox>() is the widget (340 before the element is
//   // loaded, 91 for no control); ControlMembers.h adds the colour, font
//   // and focus members a kind has.
//   using C = CheckBoxControlObject;
//   const automation::MemberTable<C> &C::members() {
//       static const auto table = [] {
//           automation::MemberTable<C> members(QStringLiteral("CheckBox"));
//           members.property("Value", [](C &c) { ... }, [](C &c, int16_t v) { ... })
//               .asDefault();
//           controls::addColorMembers<forms::CheckBox>(members);
//           controls::addFontMembers(members);
//           return members;
//       }();
//       return table;
//   }
//
//   // ControlKinds.cpp, one line in the list:
//   controlKind<forms::CheckBox, CheckBoxControlObject>(),
//
// The widget class needs Q_OBJECT, since the kind is found through its
// QMetaObject.

struct ControlKind {
    const QMetaObject *widgetType;
    automation::Ref<ControlObject> (*ofControl)(QObject *control);
    automation::Ref<ControlObject> (*ofElement)(std::shared_ptr<ControlSlots> array, int index);
};

template <class Widget, class KindObject>
ControlKind controlKind() {
    return ControlKind{
        &Widget::staticMetaObject,
        [](QObject *control) -> automation::Ref<ControlObject> {
            return automation::makeRef<KindObject>(control);
        },
        [](std::shared_ptr<ControlSlots> array, int index) -> automation::Ref<ControlObject> {
            return automation::makeRef<KindObject>(std::move(array), index);
        },
    };
}

// Every registered kind (ControlKinds.cpp).
const std::vector<ControlKind> &ControlKinds();

// The kind registered for a widget class or its nearest base; null for none.
const ControlKind *ControlKindOf(const QMetaObject &widgetType);
