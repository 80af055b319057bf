// Execution of statements.
#include "Ast.h"
#include "ErrorCodes.h"
#include "Interpreter.h"
#include "Operators.h"
#include "builtins/Arguments.h"

#include <algorithm>
#include <charconv>

namespace vbscript {

using automation::SafeArray;
using automation::Variant;
using automation::VarType;
using automation::VbError;

namespace {

Variant plainValue(Variant v) {
    const Variant &d = v.deref();
    if (d.isObject() && !d.isNothing()) return d.value();
    if (v.isByRef()) return d;
    return v;
}

bool isWhole(VarType t) {
    return t == VarType::Integer || t == VarType::Long || t == VarType::Byte;
}

int64_t wholeValue(const Variant &v) {
    switch (v.type()) {
        case VarType::Integer: return v.int16Value();
        case VarType::Long: return v.int32Value();
        case VarType::Byte: return v.byteValue();
        default: return v.toInt32();
    }
}

Variant wholeVariant(int64_t v, bool asLong) {
    if (!asLong && v >= INT16_MIN && v <= INT16_MAX) return Variant::fromInt16(int16_t(v));
    if (v >= INT32_MIN && v <= INT32_MAX) return Variant::fromInt32(int32_t(v));
    return Variant::fromDouble(double(v));
}

// Runs the header of a block statement (a condition, a loop's bounds, a
// With object). An error there, under On Error Resume Next, goes to Err and
// the run resumes with the next statement, which is the first of the block:
// false tells the caller to enter the block as it stands.
template <typename Header>
bool headerRuns(Interpreter &in, Frame &f, Header header) {
    try {
        header();
        return true;
    } catch (const VbError &e) {
        if (!f.resumeNext) throw;
        in.setErr(e);
        return false;
    }
}

// The truth of a block's condition; an error resumed there enters the block.
bool enters(Interpreter &in, Frame &f, const Expr &condition, bool enterWhen = true) {
    bool result = enterWhen;
    if (headerRuns(in, f, [&] { result = conditionHolds(condition.eval(in, f)); }))
        return result == enterWhen;
    return true;
}

// Ends the body of a loop of kind `kind`: true when the loop must stop.
bool loopEnds(Interpreter &in, ExitKind kind) {
    if (in.exiting == ExitKind::None) return false;
    if (in.exiting == kind) in.exiting = ExitKind::None;
    return true;
}

std::vector<automation::ArrayBound> boundsOf(Interpreter &in, Frame &f, const ExprList &exprs) {
    // Arrays past this many elements are refused as the runtime refuses
    // what it cannot allocate.
    constexpr int64_t maxElements = int64_t(1) << 26;
    std::vector<automation::ArrayBound> bounds;
    int64_t total = 1;
    for (const ExprPtr &e : exprs) {
        const int32_t upper = plainValue(e->eval(in, f)).toInt32();
        if (upper < -1) raise(errc::kSubscriptOutOfRange);
        bounds.push_back({0, upper + 1});
        total *= int64_t(upper) + 1;
        if (total > maxElements) raise(errc::kOutOfMemory);
    }
    in.memory.charge(arrayBytes(total));
    return bounds;
}

// Whether a Select Case's tested value equals a Case's value. A variable or
// a constant is read where it is, and the pairs that a game's Select Case
// tests most (two whole numbers, two texts) are compared at once; the rest
// take the "=" operator.
bool caseMatches(Interpreter &in, Frame &f, const Variant &value, const Expr &caseValue) {
    if (const Variant *held = caseValue.peek(in, f)) {
        const Variant &c = held->deref();
        const VarType tv = value.type(), tc = c.type();
        if (isWhole(tv) && isWhole(tc)) return wholeValue(value) == wholeValue(c);
        if (tv == VarType::String && tc == VarType::String) return value.stringValue() == c.stringValue();
        return isTrue(binaryOp(BinOp::Eq, value, c));
    }
    return isTrue(binaryOp(BinOp::Eq, value, caseValue.eval(in, f)));
}

// The table of a Select Case's constant Case values, built at its first run.
const SelectStmt::CaseTable &tableOf(const SelectStmt &s) {
    using Kind = SelectStmt::CaseTable::Kind;
    SelectStmt::CaseTable &table = s.table;
    if (table.kind != Kind::Unknown) return table;
    Kind kind = Kind::Unknown;
    for (size_t i = 0; i < s.cases.size() && kind != Kind::None; ++i) {
        for (const ExprPtr &e : s.cases[i].values) {
            const Variant *constant = e->constant();
            const VarType t = constant ? constant->type() : VarType::Empty;
            const Kind k = isWhole(t) ? Kind::Whole : t == VarType::String ? Kind::Text : Kind::None;
            if (k == Kind::None || (kind != Kind::Unknown && k != kind)) {
                kind = Kind::None;
                break;
            }
            kind = k;
            if (k == Kind::Whole) {
                const auto key = int32_t(wholeValue(*constant));
                if (!table.whole.contains(key)) table.whole.insert(key, int(i));
            } else if (!table.text.contains(constant->stringValue())) {
                table.text.insert(constant->stringValue(), int(i));
            }
        }
    }
    if (kind == Kind::Unknown || kind == Kind::None) {
        table.whole.clear();
        table.text.clear();
        kind = Kind::None;
    }
    table.kind = kind;
    return table;
}

constexpr int kCaseNotInTable = -2;

// The Case a tested value matches by the table: its index, -1 for none, or
// kCaseNotInTable when the table cannot tell (no table, or a value of
// another kind, which the "=" operator compares).
int caseInTable(const SelectStmt::CaseTable &table, const Variant &value) {
    using Kind = SelectStmt::CaseTable::Kind;
    const VarType t = value.type();
    if (table.kind == Kind::Whole && isWhole(t)) return table.whole.value(int32_t(wholeValue(value)), -1);
    if (table.kind == Kind::Text && t == VarType::String) return table.text.value(value.stringValue(), -1);
    return kCaseNotInTable;
}

} // namespace

void AssignStmt::exec(Interpreter &in, Frame &f) const {
    if (!appendedParts.empty())
        appendInPlace(in, f);
    else
        target->assign(in, f, value->eval(in, f), isSet);
}

namespace {

// One part appended to a text: its value, or the digits of a whole number,
// which go into the text without a text of their own. A constant's value is
// read where the code holds it, since nothing can change it.
struct AppendedPart {
    Variant value;
    const Variant *held = &value;
    char digits[12];
    int digitCount = -1; // -1: the part is a value, not digits
};

} // namespace

void AssignStmt::appendInPlace(Interpreter &in, Frame &f) const {
    Variant *slot = target->reference(in, f);
    if (!slot || !slot->deref().isString()) {
        target->assign(in, f, value->eval(in, f), isSet);
        return;
    }
    Variant &variable = slot->deref();
    // The left operand's value, taken before the parts are worked out; the
    // parts are worked out in order and turned into text as the operator
    // would.
    QString text = variable.stringValue();
    constexpr size_t inlineParts = 4;
    AppendedPart inlineValues[inlineParts];
    std::vector<AppendedPart> moreValues;
    AppendedPart *parts = inlineValues;
    if (appendedParts.size() > inlineParts) {
        moreValues.resize(appendedParts.size());
        parts = moreValues.data();
    }
    int64_t length = text.size();
    for (size_t i = 0; i < appendedParts.size(); ++i) {
        AppendedPart &part = parts[i];
        const Expr &e = *appendedParts[i];
        if (const Variant *constant = e.constant()) {
            part.held = constant;
        } else {
            Variant v = e.eval(in, f);
            const Variant &p = v.deref();
            // An object gives its default member's text now, while a failure
            // still leaves the variable as it was.
            if (p.isObject() || p.isArray())
                part.value = binaryOp(BinOp::Concat, Variant::fromString(QString()), v);
            else
                part.value = v.isByRef() ? Variant(p) : std::move(v);
        }
        // Its text is worked out at once: that runs no code.
        const Variant &p = *part.held;
        if (isWhole(p.type())) {
            char *end = std::to_chars(part.digits, part.digits + sizeof part.digits, wholeValue(p)).ptr;
            part.digitCount = int(end - part.digits);
            length += part.digitCount;
            continue;
        }
        if (!p.isString() && !p.isNull()) {
            part.value = Variant::fromString(p.toString());
            part.held = &part.value;
        }
        if (part.held->isString()) length += part.held->stringValue().size();
    }
    // The text grows in place: only what is added is new.
    builtins::chargeText(length, length - text.size());
    // When the parts left the variable as it was, it lets go of its text,
    // which then grows in place, with room to spare for the next time.
    if (variable.isString() && variable.stringValue().isSharedWith(text)) variable = Variant();
    qsizetype at = text.size();
    text.resize(qsizetype(length));
    QChar *out = text.data();
    for (size_t i = 0; i < appendedParts.size(); ++i) {
        const AppendedPart &part = parts[i];
        if (part.digitCount >= 0) {
            for (int k = 0; k < part.digitCount; ++k)
                out[at++] = QLatin1Char(part.digits[k]);
        } else if (part.held->isString()) {
            const QString &piece = part.held->stringValue();
            std::copy_n(piece.constData(), piece.size(), out + at);
            at += piece.size();
        }
    }
    target->assign(in, f, Variant::fromString(std::move(text)), false);
}

void CallStmt::exec(Interpreter &in, Frame &f) const {
    expr->call(in, f);
}

void IfStmt::exec(Interpreter &in, Frame &f) const {
    for (const auto &[cond, body] : branches) {
        if (enters(in, f, *cond)) {
            in.execBlock(body, f);
            return;
        }
    }
    in.execBlock(elseBody, f);
}

void SelectStmt::exec(Interpreter &in, Frame &f) const {
    Variant value;
    // An error resumed in the tested value leaves the whole statement: no
    // Case runs, not even Case Else.
    if (!headerRuns(in, f, [&] { value = plainValue(test->eval(in, f)); })) return;
    if (const int found = caseInTable(tableOf(*this), value); found != kCaseNotInTable) {
        if (found >= 0)
            in.execBlock(cases[size_t(found)].body, f);
        else if (hasElse)
            in.execBlock(elseBody, f);
        return;
    }
    for (const Case &c : cases) {
        for (const ExprPtr &e : c.values) {
            // An error resumed in a Case's value runs that Case.
            bool matches = true;
            if (headerRuns(in, f, [&] { matches = caseMatches(in, f, value, *e); }) && !matches) continue;
            in.execBlock(c.body, f);
            return;
        }
    }
    if (hasElse) in.execBlock(elseBody, f);
}

void ForStmt::exec(Interpreter &in, Frame &f) const {
    Variant start, end, stride;
    const bool headerDone = headerRuns(in, f, [&] {
        start = plainValue(from->eval(in, f));
        counter->assign(in, f, start, false);
        end = plainValue(to->eval(in, f));
        stride = step ? plainValue(step->eval(in, f)) : Variant::fromInt16(1);
        for (Variant *v : {&start, &end, &stride}) {
            if (v->isNull()) raise(errc::kInvalidUseOfNull);
            if (v->isObject() || v->isArray()) raise(errc::kTypeMismatch);
            // A bound given as text ("3", read from a file or a box) counts
            // as the number it reads as.
            if (v->isString()) {
                const std::optional<double> number = automation::parseNumber(v->stringValue());
                if (!number) raise(errc::kTypeMismatch);
                *v = Variant::fromDouble(*number);
            }
        }
    });
    if (!headerDone) {
        // Resumed into the body of a loop that never started: it runs once.
        in.execBlock(body, f);
        loopEnds(in, ExitKind::For);
        return;
    }
    Variant *storage = counter->reference(in, f);

    if (storage && isWhole(start.type()) && isWhole(end.type()) && isWhole(stride.type())) {
        // Whole-number loop: the counter keeps the type of its start value,
        // widening to Long (then Double) when it grows past it.
        const bool asLong =
            start.type() == VarType::Long || end.type() == VarType::Long || stride.type() == VarType::Long;
        const int64_t last = wholeValue(end);
        const int64_t by = wholeValue(stride);
        int64_t i = wholeValue(start);
        *storage = wholeVariant(i, asLong);
        while (by >= 0 ? i <= last : i >= last) {
            in.execBlock(body, f);
            if (loopEnds(in, ExitKind::For)) return;
            in.tick();
            const Variant &c = storage->deref();
            if (isWhole(c.type()))
                i = wholeValue(c);
            else if (c.isNumber() || c.isEmpty())
                i = int64_t(c.toDouble());
            else
                raise(errc::kTypeMismatch);
            i += by;
            storage->deref() = wholeVariant(i, asLong || c.type() == VarType::Long);
        }
        return;
    }

    const bool down = automation::compare(stride, Variant::fromInt16(0)).value_or(0) < 0;
    counter->assign(in, f, start, false);
    for (;;) {
        const Variant current = counter->eval(in, f);
        const int c = automation::compare(current, end).value_or(0);
        if (down ? c < 0 : c > 0) return;
        in.execBlock(body, f);
        if (loopEnds(in, ExitKind::For)) return;
        in.tick();
        counter->assign(in, f, binaryOp(BinOp::Add, counter->eval(in, f), stride), false);
    }
}

// A loop that runs to its end leaves its element variable Empty; Exit For
// leaves it holding the element it stopped at.
void ForEachStmt::exec(Interpreter &in, Frame &f) const {
    Variant g;
    if (!headerRuns(in, f, [&] {
            g = group->eval(in, f).deref();
            if (!g.isArray() && !g.isObject()) raise(errc::kObjectNotACollection);
            if (g.isNothing()) raise(errc::kObjectRequired);
        })) {
        // Resumed into the body of a loop without elements: it runs once.
        in.execBlock(body, f);
        loopEnds(in, ExitKind::For);
        return;
    }
    if (g.isArray()) {
        const SafeArray items = g.arrayValue();
        const qsizetype n = items.dimensions() == 0 ? 0 : items.size();
        for (qsizetype i = 0; i < n; ++i) {
            const Variant &item = items.atFlat(i);
            element->assign(in, f, item, item.isObject());
            in.execBlock(body, f);
            if (loopEnds(in, ExitKind::For)) return;
            in.tick();
        }
        element->assign(in, f, Variant(), false);
        return;
    }
    const automation::Ref<automation::Enumerator> items = g.objectValue()->newEnum();
    for (;;) {
        Variant item;
        if (!items->next(item)) {
            element->assign(in, f, Variant(), false);
            return;
        }
        element->assign(in, f, item, item.deref().isObject());
        in.execBlock(body, f);
        if (loopEnds(in, ExitKind::For)) return;
        in.tick();
    }
}

void DoStmt::exec(Interpreter &in, Frame &f) const {
    // An error resumed in a test at the top enters the body; one at the
    // bottom leaves the loop, the next statement being the one after it.
    for (;;) {
        if (condition && testFirst && !enters(in, f, *condition, !isUntil)) return;
        in.execBlock(body, f);
        if (loopEnds(in, ExitKind::Do)) return;
        in.tick();
        if (condition && !testFirst) {
            bool goesOn = false;
            if (!headerRuns(in, f, [&] { goesOn = conditionHolds(condition->eval(in, f)) != isUntil; }) ||
                !goesOn)
                return;
        }
    }
}

void ExitStmt::exec(Interpreter &in, Frame &) const {
    if (kind == ExitKind::Sub || kind == ExitKind::Function || kind == ExitKind::Property) in.clearErr();
    in.exiting = kind;
}

void WithStmt::exec(Interpreter &in, Frame &f) const {
    // An error resumed in the object runs the block without one.
    headerRuns(in, f, [&] {
        Variant v = object->eval(in, f).deref();
        if (!v.isObject()) raise(errc::kObjectRequired);
        f.locals[slot] = std::move(v);
    });
    struct Clear {
        Variant &v;
        ~Clear() { v = Variant(); }
    } clear{f.locals[slot]};
    in.execBlock(body, f);
}

void OnErrorStmt::exec(Interpreter &in, Frame &f) const {
    f.resumeNext = resumeNext;
    in.clearErr();
}

void DimArrayStmt::exec(Interpreter &in, Frame &f) const {
    for (const ArrayDim &d : arrays) {
        Variant *storage = d.target->reference(in, f);
        if (!storage) raise(errc::kTypeMismatch);
        // A fixed array refuses ReDim before its new bounds are worked out.
        if (isReDim && storage->isArray() && storage->arrayValue().isFixed())
            raise(errc::kArrayFixedOrLocked);
        std::vector<automation::ArrayBound> bounds = boundsOf(in, f, d.bounds);
        if (!isReDim) {
            SafeArray a(bounds);
            a.setFixed(!bounds.empty());
            *storage = Variant::fromArray(std::move(a));
            continue;
        }
        if (preserve && storage->isArray() && storage->arrayValue().dimensions() > 0) {
            storage->arrayRef().redim(std::move(bounds), true);
        } else {
            *storage = Variant::fromArray(SafeArray(std::move(bounds)));
        }
    }
}

void EraseStmt::exec(Interpreter &in, Frame &f) const {
    Variant *storage = target->reference(in, f);
    if (!storage || !storage->isArray()) raise(errc::kTypeMismatch);
    storage->arrayRef().erase();
}

void ConstStmt::exec(Interpreter &in, Frame &f) const {
    for (const auto &[target, value] : items) {
        const auto *n = static_cast<const NameExpr *>(target.get());
        Variant v = plainValue(value->eval(in, f));
        if (n->localSlot >= 0) {
            f.locals[n->localSlot] = std::move(v);
        } else {
            const Binding &b = in.bind(*n, f);
            if (b.kind == Binding::Global) *b.storage = std::move(v);
        }
    }
}

} // namespace vbscript
