#include "scripting/ControlObjects.h"

#include "automation/ListEnumerator.h"
#include "automation/Variant.h"
#include "forms/Control.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "forms/Timer.h"
#include "forms/Twips.h"

using automation::Variant;
using automation::VbError;

namespace {

constexpr int kElementMissing = 340;

QObject &Target(ControlObject &c) {
    return c.control();
}

} // namespace

QImage ControlPicture(QObject &control) {
    if (auto *box = qobject_cast<forms::PictureBox *>(&control)) return box->Image();
    if (auto *image = qobject_cast<forms::ImageControl *>(&control)) return image->Picture();
    throw VbError(automation::errc::TypeMismatch);
}

void SetControlPicture(QObject &control, const QImage &picture) {
    if (auto *box = qobject_cast<forms::PictureBox *>(&control)) return box->setPicture(picture);
    if (auto *image = qobject_cast<forms::ImageControl *>(&control)) return image->setPicture(picture);
    throw VbError(automation::errc::MemberNotSupported);
}

ControlObject::ControlObject(QObject *control) : control_(control) {}

ControlObject::ControlObject(std::shared_ptr<ControlSlots> array, int index)
    : array_(std::move(array)), index_(index) {}

QObject &ControlObject::control() const {
    if (array_) {
        if (QObject *element = array_->find(index_)) return *element;
        throw VbError(kElementMissing,
                      QStringLiteral("Control array element '%1' doesn't exist").arg(index_));
    }
    if (!control_) throw VbError(automation::errc::ObjectVariableNotSet);
    return *control_;
}

QWidget &ControlObject::widget() const {
    auto *widget = qobject_cast<QWidget *>(&control());
    if (!widget) throw VbError(automation::errc::MemberNotSupported);
    return *widget;
}

void ControlObject::Load() {
    if (!array_) throw VbError(automation::errc::MemberNotSupported);
    array_->load(index_);
}

void ControlObject::Unload() {
    if (!array_) throw VbError(automation::errc::MemberNotSupported);
    array_->unload(index_);
}

const automation::MemberTable<ControlObject> &ControlObject::members() {
    using C = ControlObject;
    static const auto table =
        automation::MemberTable<C>(QStringLiteral("Control"))
            .property("Name", [](C &c) { return Target(c).objectName(); })
            .property("Index", [](C &c) { return int16_t(forms::indexOf(&Target(c))); })
            .property(
                "Left", [](C &c) { return int32_t(forms::leftTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::moveTwips(&c.widget(), v, forms::topTwips(&c.widget())); })
            .property(
                "Top", [](C &c) { return int32_t(forms::topTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::moveTwips(&c.widget(), forms::leftTwips(&c.widget()), v); })
            .property(
                "Width", [](C &c) { return int32_t(forms::widthTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::resizeTwips(&c.widget(), v, forms::heightTwips(&c.widget())); })
            .property(
                "Height", [](C &c) { return int32_t(forms::heightTwips(&c.widget())); },
                [](C &c, int32_t v) { forms::resizeTwips(&c.widget(), forms::widthTwips(&c.widget()), v); })
            .method("Move",
                    [](C &c, int32_t left, std::optional<int32_t> top, std::optional<int32_t> width,
                       std::optional<int32_t> height) {
                        QWidget &w = c.widget();
                        forms::placeTwips(&w, left, top.value_or(forms::topTwips(&w)),
                                          width.value_or(forms::widthTwips(&w)),
                                          height.value_or(forms::heightTwips(&w)));
                    })
            .property(
                "Visible", [](C &c) { return !c.widget().isHidden(); },
                [](C &c, bool v) { c.widget().setVisible(v); })
            .property(
                "Enabled",
                [](C &c) {
                    if (auto *timer = qobject_cast<forms::Timer *>(&c.control())) return timer->Enabled();
                    return c.widget().isEnabled();
                },
                [](C &c, bool v) {
                    if (auto *timer = qobject_cast<forms::Timer *>(&c.control())) return timer->setEnabled(v);
                    c.widget().setEnabled(v);
                })
            .property(
                "Interval",
                [](C &c) {
                    auto *timer = qobject_cast<forms::Timer *>(&c.control());
                    if (!timer) throw VbError(automation::errc::MemberNotSupported);
                    return int32_t(timer->Interval());
                },
                [](C &c, int32_t v) {
                    auto *timer = qobject_cast<forms::Timer *>(&c.control());
                    if (!timer) throw VbError(automation::errc::MemberNotSupported);
                    timer->setInterval(v);
                })
            .property(
                "Tag",
                [](C &c) {
                    if (auto *control = forms::controlOf(qobject_cast<QWidget *>(&c.control())))
                        return control->Tag;
                    return c.control().property("Tag").toString();
                },
                [](C &c, const QString &v) {
                    if (auto *control = forms::controlOf(qobject_cast<QWidget *>(&c.control())))
                        control->Tag = v;
                    else
                        c.control().setProperty("Tag", v);
                })
            .property(
                "Picture",
                [](C &c) { return automation::makeRef<forms::PictureObject>(ControlPicture(c.control())); },
                [](C &c, automation::Ref<forms::PictureObject> picture) {
                    SetControlPicture(c.control(), picture ? picture->image() : QImage());
                })
            // The pointer over the control as scripts and hosted controls set
            // and read it; the pointer itself is the mouse-pointer code's.
            .property(
                "MousePointer", [](C &c) { return int16_t(c.widget().property("MousePointer").toInt()); },
                [](C &c, int16_t v) { c.widget().setProperty("MousePointer", v); })
            .property(
                "MouseIcon",
                [](C &c) {
                    const QImage icon = c.widget().property("MouseIcon").value<QImage>();
                    return icon.isNull()
                               ? automation::ObjectRef()
                               : automation::ObjectRef(automation::makeRef<forms::PictureObject>(icon));
                },
                [](C &c, automation::Ref<forms::PictureObject> icon) {
                    c.widget().setProperty("MouseIcon", icon ? icon->image() : QImage());
                })
            .method("Refresh", [](C &c) { c.widget().repaint(); })
            .method("ZOrder", [](C &c, std::optional<int16_t> position) {
                if (position.value_or(0) == 0)
                    c.widget().raise();
                else
                    c.widget().lower();
            });
    return table;
}

automation::Ref<ControlObject> ControlArrayObject::Item(int16_t index) const {
    if (!array_ || index < 0)
        throw VbError(kElementMissing, QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    return automation::makeRef<ControlObject>(array_, index);
}

std::vector<int> ControlArrayObject::indices() const {
    return array_ ? array_->indices() : std::vector<int>{};
}

const automation::MemberTable<ControlArrayObject> &ControlArrayObject::members() {
    using A = ControlArrayObject;
    static const auto table =
        automation::MemberTable<A>(QStringLiteral("Object"))
            .method("Item", [](A &a, int16_t index) { return a.Item(index); })
            .asDefault()
            .property("Count", [](A &a) { return int16_t(a.indices().size()); })
            .property("LBound",
                      [](A &a) {
                          const auto loaded = a.indices();
                          return int16_t(loaded.empty() ? 0 : loaded.front());
                      })
            .property("UBound",
                      [](A &a) {
                          const auto loaded = a.indices();
                          return int16_t(loaded.empty() ? -1 : loaded.back());
                      })
            // For Each walks the loaded elements, the
            // template first.
            .method("_NewEnum",
                    [](A &a) {
                        std::vector<Variant> items;
                        for (int index : a.indices())
                            items.push_back(Variant::fromObject(a.Item(static_cast<int16_t>(index))));
                        return automation::ObjectRef(
                            automation::makeRef<automation::ListEnumerator>(std::move(items)));
                    })
            .id(automation::DispIdNewEnum);
    return table;
}
