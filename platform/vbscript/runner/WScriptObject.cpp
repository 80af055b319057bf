#include "WScriptObject.h"

#include "automation/ListEnumerator.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <QFileInfo>
#include <QHash>

#include <cstdio>

using automation::InvokeKind;
using automation::ObjectRef;
using automation::Variant;
using automation::VbError;

namespace {

enum Member {
    Echo = 1,
    Arguments,
    Quit,
    ScriptName,
    ScriptFullName,
    StdOut,
    Write,
    WriteLine,
    Count,
    Item,
    Length
};

// A list of texts with Count, Length and Item (the default member), walkable with For Each.
class TextList final : public automation::Object {
public:
    explicit TextList(QStringList items) : items_(std::move(items)) {}
    int dispatchIdOf(const QString &name) override {
        const QString k = name.toLower();
        if (k == QLatin1String("item")) return 0;
        if (k == QLatin1String("count") || k == QLatin1String("length")) return Count;
        return automation::kDispIdUnknown;
    }
    Variant invokeById(int id, InvokeKind, std::span<Variant> args) override {
        if (id == Count) return Variant::fromInt32(int32_t(items_.size()));
        if (id == automation::kDispIdNewEnum) {
            std::vector<Variant> v;
            for (const QString &s : items_)
                v.push_back(Variant::fromString(s));
            return Variant::fromObject(ObjectRef(new automation::ListEnumerator(std::move(v))));
        }
        if (id != 0 || args.size() != 1) throw VbError(automation::errc::kWrongArgumentCount);
        const int i = args[0].deref().toInt32();
        if (i < 0 || i >= items_.size()) throw VbError(automation::errc::kSubscriptOutOfRange);
        return Variant::fromString(items_[i]);
    }

private:
    QStringList items_;
};

// StdOut: Write and WriteLine.
class StdOutObject final : public automation::Object {
public:
    int dispatchIdOf(const QString &name) override {
        const QString k = name.toLower();
        if (k == QLatin1String("write")) return Write;
        if (k == QLatin1String("writeline")) return WriteLine;
        return automation::kDispIdUnknown;
    }
    Variant invokeById(int id, InvokeKind, std::span<Variant> args) override {
        const QString text = args.empty() ? QString() : args[0].deref().toString();
        if (id == Write)
            WScriptObject::write(text);
        else if (id == WriteLine)
            WScriptObject::write(text + QLatin1Char('\n'));
        else
            throw VbError(automation::errc::kMemberNotSupported);
        return {};
    }
};

} // namespace

WScriptObject::WScriptObject(QString scriptPath, QStringList arguments)
    : path_(std::move(scriptPath)), arguments_(std::move(arguments)) {}

void WScriptObject::write(const QString &text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int WScriptObject::dispatchIdOf(const QString &name) {
    static const QHash<QString, int> ids = {
        {"echo", Echo},
        {"arguments", Arguments},
        {"quit", Quit},
        {"scriptname", ScriptName},
        {"scriptfullname", ScriptFullName},
        {"stdout", StdOut},
    };
    return ids.value(name.toLower(), automation::kDispIdUnknown);
}

Variant WScriptObject::invokeById(int dispId, InvokeKind kind, std::span<Variant> args) {
    if (kind == InvokeKind::Let || kind == InvokeKind::Set)
        throw VbError(automation::errc::kMemberNotSupported);
    switch (dispId) {
        case Echo: {
            QString line;
            for (size_t i = 0; i < args.size(); ++i) {
                if (i) line += QLatin1Char(' ');
                const Variant &v = args[i].deref();
                if (v.isMissing()) continue;
                line += v.isNull() ? QStringLiteral("Null") : v.toString();
            }
            write(line + QLatin1Char('\n'));
            return {};
        }
        case Arguments:
            if (args.empty()) return Variant::fromObject(ObjectRef(new TextList(arguments_)));
            return TextList(arguments_).invokeById(0, InvokeKind::Get, args);
        case Quit: throw QuitRequest{args.empty() ? 0 : args[0].deref().toInt32()};
        case ScriptName: return Variant::fromString(QFileInfo(path_).fileName());
        case ScriptFullName: return Variant::fromString(QFileInfo(path_).absoluteFilePath());
        case StdOut: return Variant::fromObject(ObjectRef(new StdOutObject));
    }
    throw VbError(automation::errc::kMemberNotSupported);
}
