#pragma once

#include <vector>

#include <QRegularExpression>
#include <QString>

#include "automation/MemberTable.h"
#include "automation/Variant.h"

// The RegExp object that `New RegExp` makes, and the match objects its
// Execute method returns. Scripts see them under the type names the
// language gives them.
namespace vbscript::builtins {

// The texts of the capturing groups of one match; Empty for a group that
// took no part in it.
class SubMatches : public automation::Scriptable<SubMatches> {
public:
    explicit SubMatches(std::vector<automation::Variant> groups);
    static const automation::MemberTable<SubMatches> &members();
    automation::Ref<automation::Enumerator> newEnum() override;

    automation::Variant item(std::int32_t index) const;
    std::int32_t count() const;

private:
    std::vector<automation::Variant> groups_;
};

class Match : public automation::Scriptable<Match> {
public:
    Match(QString value, std::int32_t firstIndex, automation::Ref<SubMatches> subMatches);
    static const automation::MemberTable<Match> &members();

    QString value() const { return value_; }
    std::int32_t firstIndex() const { return firstIndex_; }
    std::int32_t length() const { return static_cast<std::int32_t>(value_.size()); }
    automation::Ref<SubMatches> subMatches() const { return subMatches_; }

private:
    QString value_;
    std::int32_t firstIndex_;
    automation::Ref<SubMatches> subMatches_;
};

class MatchCollection : public automation::Scriptable<MatchCollection> {
public:
    explicit MatchCollection(std::vector<automation::Variant> matches);
    static const automation::MemberTable<MatchCollection> &members();
    automation::Ref<automation::Enumerator> newEnum() override;

    automation::Variant item(std::int32_t index) const;
    std::int32_t count() const;

private:
    std::vector<automation::Variant> matches_;
};

class RegExp : public automation::Scriptable<RegExp> {
public:
    static const automation::MemberTable<RegExp> &members();

    QString pattern() const { return pattern_; }
    void setPattern(const QString &pattern);
    bool ignoreCase() const { return ignoreCase_; }
    void setIgnoreCase(bool on);
    bool global() const { return global_; }
    void setGlobal(bool on) { global_ = on; }
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);

    bool test(const QString &text);
    automation::Ref<MatchCollection> execute(const QString &text);
    // The text with the first match, or every match when Global, replaced by
    // `replacement` with its $1..$99, $&, $`, $' and $$ forms filled in.
    QString replace(const QString &text, const QString &replacement);

private:
    const QRegularExpression &compiled();
    // The matches in order: all of them when Global, else the first.
    std::vector<QRegularExpressionMatch> matchesIn(const QString &text);

    QString pattern_;
    bool ignoreCase_ = false;
    bool global_ = false;
    bool multiline_ = false;
    QRegularExpression compiled_;
    bool compiledIsCurrent_ = false;
};

} // namespace vbscript::builtins
