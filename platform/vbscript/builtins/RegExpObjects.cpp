#include "vbscript/builtins/RegExpObjects.h"

#include "automation/ListEnumerator.h"
#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/RegExpPattern.h"

namespace vbscript::builtins {
namespace {

using automation::Variant;

// Element `index` of a collection; 5 outside it.
Variant element(const std::vector<Variant> &items, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        throw automation::VbError(automation::errc::kInvalidProcedureCall);
    return items[static_cast<std::size_t>(index)];
}

Variant groupText(const QRegularExpressionMatch &match, int group) {
    if (match.capturedStart(group) < 0) return Variant();
    return Variant::fromString(match.captured(group));
}

automation::Ref<Match> matchObject(const QRegularExpressionMatch &match) {
    std::vector<Variant> groups;
    for (int group = 1; group <= match.regularExpression().captureCount(); ++group)
        groups.push_back(groupText(match, group));
    return automation::makeRef<Match>(match.captured(0), static_cast<std::int32_t>(match.capturedStart(0)),
                                      automation::makeRef<SubMatches>(std::move(groups)));
}

// A piece of the replacement: "$`" and "$'" add up to the whole text at
// every match, so the result is held to the longest text a script may make.
void appendPiece(QString &out, QStringView piece) {
    checkTextLength(std::int64_t(out.size()) + piece.size());
    out += piece;
}

// The replacement text for one match.
void appendReplacement(QString &out, const QString &replacement, const QRegularExpressionMatch &match,
                       const QString &text) {
    const int groups = match.regularExpression().captureCount();
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c != u'$' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next == u'$') {
            out += QLatin1Char('$');
        } else if (next == u'&') {
            appendPiece(out, match.captured(0));
        } else if (next == u'`') {
            appendPiece(out, QStringView(text).left(match.capturedStart(0)));
        } else if (next == u'\'') {
            appendPiece(out, QStringView(text).mid(match.capturedEnd(0)));
        } else if (next.isDigit() && next.unicode() < 128) {
            const int one = next.digitValue();
            const bool twoDigits = i + 2 < replacement.size() && replacement[i + 2].isDigit() &&
                                   replacement[i + 2].unicode() < 128;
            const int both = twoDigits ? one * 10 + replacement[i + 2].digitValue() : 0;
            if (twoDigits && both >= 1 && both <= groups) {
                appendPiece(out, match.captured(both));
                i += 2;
                continue;
            }
            if (one < 1 || one > groups) {
                out += c;
                continue;
            }
            appendPiece(out, match.captured(one));
        } else {
            out += c;
            continue;
        }
        ++i;
    }
}

// The text as the expression searches it. The search is told the text is
// valid UTF-16 so that it does not check the whole text again at each of its
// steps, which would make a search through a long text quadratic: a lone
// surrogate, which a script can make with ChrW, is searched as U+FFFD.
QString searchableText(const QString &text) {
    if (text.isValidUtf16()) return text;
    QString copy = text;
    for (qsizetype i = 0; i < copy.size(); ++i) {
        const bool pair = copy[i].isHighSurrogate() && i + 1 < copy.size() && copy[i + 1].isLowSurrogate();
        if (pair)
            ++i;
        else if (copy[i].isSurrogate())
            copy[i] = QChar::ReplacementCharacter;
    }
    return copy;
}

QRegularExpressionMatch matchAt(const QRegularExpression &expression, const QString &subject,
                                qsizetype offset) {
    return expression.match(subject, offset, QRegularExpression::NormalMatch,
                            QRegularExpression::DontCheckSubjectStringMatchOption);
}

} // namespace

SubMatches::SubMatches(std::vector<Variant> groups) : groups_(std::move(groups)) {}

const automation::MemberTable<SubMatches> &SubMatches::members() {
    static const auto table =
        automation::MemberTable<SubMatches>(QStringLiteral("ISubMatches"))
            .property(QStringLiteral("Item"), &SubMatches::item)
            .asDefault()
            .property(QStringLiteral("Count"), [](const SubMatches &self) { return self.count(); });
    return table;
}

automation::Ref<automation::Enumerator> SubMatches::newEnum() {
    return automation::makeRef<automation::ListEnumerator>(groups_);
}

Variant SubMatches::item(std::int32_t index) const {
    return element(groups_, index);
}

std::int32_t SubMatches::count() const {
    return static_cast<std::int32_t>(groups_.size());
}

Match::Match(QString value, std::int32_t firstIndex, automation::Ref<SubMatches> subMatches)
    : value_(std::move(value)), firstIndex_(firstIndex), subMatches_(std::move(subMatches)) {}

const automation::MemberTable<Match> &Match::members() {
    static const auto table =
        automation::MemberTable<Match>(QStringLiteral("IMatch2"))
            .property(QStringLiteral("Value"), [](const Match &self) { return self.value(); })
            .asDefault()
            .property(QStringLiteral("FirstIndex"), [](const Match &self) { return self.firstIndex(); })
            .property(QStringLiteral("Length"), [](const Match &self) { return self.length(); })
            .property(QStringLiteral("SubMatches"), [](const Match &self) { return self.subMatches(); });
    return table;
}

MatchCollection::MatchCollection(std::vector<Variant> matches) : matches_(std::move(matches)) {}

const automation::MemberTable<MatchCollection> &MatchCollection::members() {
    static const auto table =
        automation::MemberTable<MatchCollection>(QStringLiteral("IMatchCollection2"))
            .property(QStringLiteral("Item"), &MatchCollection::item)
            .asDefault()
            .property(QStringLiteral("Count"), [](const MatchCollection &self) { return self.count(); });
    return table;
}

automation::Ref<automation::Enumerator> MatchCollection::newEnum() {
    return automation::makeRef<automation::ListEnumerator>(matches_);
}

Variant MatchCollection::item(std::int32_t index) const {
    return element(matches_, index);
}

std::int32_t MatchCollection::count() const {
    return static_cast<std::int32_t>(matches_.size());
}

const automation::MemberTable<RegExp> &RegExp::members() {
    static const auto table =
        automation::MemberTable<RegExp>(QStringLiteral("IRegExp2"))
            .property(
                QStringLiteral("Pattern"), [](const RegExp &self) { return self.pattern(); },
                &RegExp::setPattern)
            .property(
                QStringLiteral("IgnoreCase"), [](const RegExp &self) { return self.ignoreCase(); },
                &RegExp::setIgnoreCase)
            .property(
                QStringLiteral("Global"), [](const RegExp &self) { return self.global(); },
                &RegExp::setGlobal)
            .property(
                QStringLiteral("Multiline"), [](const RegExp &self) { return self.multiline(); },
                &RegExp::setMultiline)
            .method(QStringLiteral("Execute"), &RegExp::execute)
            .method(QStringLiteral("Test"), &RegExp::test)
            .method(QStringLiteral("Replace"), &RegExp::replace);
    return table;
}

void RegExp::setPattern(const QString &pattern) {
    pattern_ = pattern;
    compiledIsCurrent_ = false;
}

void RegExp::setIgnoreCase(bool on) {
    ignoreCase_ = on;
    compiledIsCurrent_ = false;
}

void RegExp::setMultiline(bool on) {
    multiline_ = on;
    compiledIsCurrent_ = false;
}

// Compiled when first used, so a bad pattern fails where it is used.
const QRegularExpression &RegExp::compiled() {
    if (!compiledIsCurrent_) {
        compiled_ = compileRegExp(pattern_, {ignoreCase_, multiline_});
        compiledIsCurrent_ = true;
    }
    return compiled_;
}

std::vector<QRegularExpressionMatch> RegExp::matchesIn(const QString &text) {
    const QRegularExpression &expression = compiled();
    const QString subject = searchableText(text);
    std::vector<QRegularExpressionMatch> found;
    qsizetype offset = 0;
    while (offset <= subject.size()) {
        QRegularExpressionMatch match = matchAt(expression, subject, offset);
        if (!match.hasMatch()) break;
        // After an empty match the search goes on one character further.
        offset = match.capturedEnd(0) + (match.capturedLength(0) == 0 ? 1 : 0);
        found.push_back(std::move(match));
        if (!global_) break;
    }
    return found;
}

bool RegExp::test(const QString &text) {
    return matchAt(compiled(), searchableText(text), 0).hasMatch();
}

automation::Ref<MatchCollection> RegExp::execute(const QString &text) {
    std::vector<Variant> matches;
    for (const QRegularExpressionMatch &match : matchesIn(text))
        matches.push_back(Variant::fromObject(matchObject(match)));
    return automation::makeRef<MatchCollection>(std::move(matches));
}

QString RegExp::replace(const QString &text, const QString &replacement) {
    QString out;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : matchesIn(text)) {
        appendPiece(out, QStringView(text).mid(copied, match.capturedStart(0) - copied));
        appendReplacement(out, replacement, match, text);
        copied = match.capturedEnd(0);
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace vbscript::builtins
