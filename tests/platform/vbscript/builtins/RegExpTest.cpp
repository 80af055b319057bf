/*
 * Drives the RegExp object as a script would, reaching its properties and methods by name. One
 * helper builds and configures an object, and another flattens the matches of Execute into a
 * single text, so that values, offsets and groups can be compared at once. The tests then run
 * tables of patterns through Test, Execute and Replace, and look at the collections, unpaired
 * surrogates and pattern errors separately.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"
#include "vbscript/builtins/ErrorCodes.h"

using namespace builtins_test;

namespace {

using automation::ObjectRef;

// A RegExp as `New RegExp` makes it, with flags "g", "i" and "m" for Global,
// IgnoreCase and Multiline.
ObjectRef regExp(const char *pattern, const char *flags = "") {
    ObjectRef re = vbscript::builtins::createBuiltinObject(QStringLiteral("RegExp"));
    // The fatal ASSERT form cannot be used here, because it needs a function that returns void.
    EXPECT_TRUE(re);
    const QString f = QString::fromLatin1(flags);
    // Setting the pattern must not throw even when it is malformed; the syntax error test builds
    // its objects outside its try block and relies on this.
    re->let(QStringLiteral("Pattern"), S(pattern));
    // All three flags are set, also when false, so the rows do not depend on the object's
    // defaults.
    re->let(QStringLiteral("Global"), B(f.contains(u'g')));
    re->let(QStringLiteral("IgnoreCase"), B(f.contains(u'i')));
    re->let(QStringLiteral("Multiline"), B(f.contains(u'm')));
    return re;
}

// Each match as "value@firstIndex" followed by "|submatch" for each group
// ("|-" for one that took no part).
QString describeMatches(const ObjectRef &re, const QString &text) {
    const ObjectRef matches = re->call(QStringLiteral("Execute"), {S(text)}).toObject();
    QStringList parts;
    const int count = matches->get(QStringLiteral("Count")).toInt32();
    // Item counts from 0, for matches and for groups alike.
    for (int i = 0; i < count; ++i) {
        const ObjectRef match = matches->get(QStringLiteral("Item"), {L(i)}).toObject();
        QString part = match->get(QStringLiteral("Value")).toString() + QLatin1Char('@') +
                       match->get(QStringLiteral("FirstIndex")).toString();
        // Length must equal the size of the value in UTF-16 code units, the unit of FirstIndex
        // too.
        EXPECT_EQ(match->get(QStringLiteral("Length")).toInt32(),
                  match->get(QStringLiteral("Value")).toString().size());
        const ObjectRef groups = match->get(QStringLiteral("SubMatches")).toObject();
        for (int g = 0; g < groups->get(QStringLiteral("Count")).toInt32(); ++g) {
            const Variant group = groups->get(QStringLiteral("Item"), {L(g)});
            part += QLatin1Char('|') + (group.isEmpty() ? QStringLiteral("-") : group.toString());
        }
        parts << part;
    }
    // No matches give an empty text, while an empty match still shows as "@" and its index, such
    // as "@0".
    return parts.join(QLatin1Char(' '));
}

} // namespace

TEST(RegExp, TestFollowsTheDialect) {
    // A dot stops at both \n and \r, and both end a line in multiline mode. Without that mode $
    // matches only at the very end, not before a final \n. A reference to a group that has not
    // matched, or is still open, matches nothing and succeeds. "[]" never matches and "[^]"
    // matches any character. "\101" has no group to refer to, so it is octal 101, the letter A.
    const struct {
        const char *pattern;
        const char *flags;
        const char *text;
        bool matches;
    } rows[] = {
        {"\\d+", "", "abc 42", true},
        {"^\\w+$", "", "abc_1", true},
        {"^\\w+$", "", "abc-1", false},
        {"\\bcat\\b", "", "a cat here", true},
        {"\\bcat\\b", "", "concatenate", false},
        {"\\s", "", "a\tb", true},
        {"ABC", "", "xabcx", false},
        {"ABC", "i", "xabcx", true},
        {"a.c", "", "abc", true},
        {"a.c", "", "a\nc", false},
        {"a.c", "", "a\rc", false},
        {"^b", "", "a\nb", false},
        {"^b", "m", "a\nb", true},
        {"^b", "m", "a\rb", true},
        {"a$", "", "a\n", false},
        {"a$", "m", "a\nb", true},
        {"a\\x41\\u0042", "", "aAB", true},
        {"\\v", "", "a\x0b", true},
        {"\\q\\%", "", "q%", true},
        {"[^]", "", "\n", true},
        {"[]", "", "anything", false},
        {"[\\b]", "", "a\bb", true},
        {"[[]", "", "[", true},
        {"(a)\\1", "", "aa", true},
        {"(a)\\1", "", "ab", false},
        {"(a)|\\1b", "", "b", true},
        {"(a\\1)", "", "a", true},
        {"\\101", "", "A", true},
        {"a(?=b)", "", "ab", true},
        {"a(?!b)", "", "ab", false},
        {"", "", "", true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(regExp(row.pattern, row.flags)->call(QStringLiteral("Test"), {S(row.text)}).toBool(),
                  row.matches)
            << row.pattern << " on " << row.text;
}

TEST(RegExp, ExecuteListsMatchesAndGroups) {
    const struct {
        const char *pattern;
        const char *flags;
        const char *text;
        const char *matches;
    } rows[] = {
        {"(\\w+)@(\\w+)\\.com", "g", "joe@site.com, ann@web.com",
         "joe@site.com@0|joe|site ann@web.com@14|ann|web"},
        {"(\\w+)@(\\w+)\\.com", "", "joe@site.com, ann@web.com", "joe@site.com@0|joe|site"},
        {"o", "g", "foo boo", "o@1 o@2 o@5 o@6"},
        {"(a)|(b)", "g", "ab", "a@0|a|- b@1|-|b"},
        {"(a)|\\1b", "", "b", "b@0|-"},
        {"a*", "g", "baaac", "@0 aaa@1 @4 @5"},
        {"<.+?>", "g", "<a><b>", "<a>@0 <b>@3"},
        {"<.+>", "g", "<a><b>", "<a><b>@0"},
        {"x", "g", "abc", ""},
        {"^\\d", "gm", "1a\n2b\r\n3c", "1@0 2@3 3@7"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(describeMatches(regExp(row.pattern, row.flags), QString::fromUtf8(row.text)),
                  QString::fromUtf8(row.matches))
            << row.pattern << " on " << row.text;
}

TEST(RegExp, ReplaceFillsInTheReplacementForms) {
    // A reference takes two digits if such a group exists: $11 is the eleventh group, but with one
    // group $10 is group 1 followed by "0". References to missing groups, $0 and a lone $ stay as
    // text. "$`" and "$'" insert the text before and after the match. With "a*" on "baaac", each
    // of the four matches, three of them empty, puts in a dash: "-b--c-".
    const struct {
        const char *pattern;
        const char *flags;
        const char *text;
        const char *replacement;
        const char *result;
    } rows[] = {
        {"o", "", "foo", "0", "f0o"},
        {"o", "g", "foo", "0", "f00"},
        {"(\\w+) (\\w+)", "", "hello world", "$2 $1", "world hello"},
        {"b", "", "abc", "[$&|$`|$']", "a[b|a|c]c"},
        {"b", "", "abc", "$$", "a$c"},
        {"(b)", "", "abc", "$2$0$", "a$2$0$c"},
        {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "", "abcdefghijk", "$11-$10-$1", "k-j-a"},
        {"(a)", "", "a", "$10", "a0"},
        {"a*", "g", "baaac", "-", "-b--c-"},
        {"B", "gi", "abAB", "x", "axAx"},
        {"^", "gm", "a\nb", ">", ">a\n>b"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(regExp(row.pattern, row.flags)
                      ->call(QStringLiteral("Replace"), {S(row.text), S(row.replacement)})
                      .toString(),
                  QString::fromUtf8(row.result))
            << row.pattern << " with " << row.replacement;
}

TEST(RegExp, CollectionsEnumerateAndCheckTheirIndex) {
    const ObjectRef matches = regExp("\\d", "g")->call(QStringLiteral("Execute"), {S("a1b2")}).toObject();
    QStringList seen;
    automation::Ref<automation::Enumerator> items = matches->newEnum();
    // The enumerator fills the item and returns false when none is left, which ends the loop.
    for (Variant item; items->next(item);)
        seen << item.toString(); // a match's default member is its value
    EXPECT_EQ(seen, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(matches->typeName(), QStringLiteral("IMatchCollection2"));
    try {
        // Two matches have indexes 0 and 1, so 2 is the first one past the end.
        matches->get(QStringLiteral("Item"), {L(2)});
        // Reached only if the call did not throw; without it a missing error would go unnoticed.
        ADD_FAILURE() << "index past the end";
    } catch (const automation::VbError &e) {
        EXPECT_EQ(e.number(), automation::errc::kInvalidProcedureCall);
    }
    const ObjectRef groups = regExp("(a)(b)")
                                 ->call(QStringLiteral("Execute"), {S("ab")})
                                 .toObject()
                                 ->get(QStringLiteral("Item"), {L(0)})
                                 .toObject()
                                 ->get(QStringLiteral("SubMatches"))
                                 .toObject();
    QStringList groupTexts;
    automation::Ref<automation::Enumerator> groupItems = groups->newEnum();
    for (Variant item; groupItems->next(item);)
        groupTexts << item.toString();
    EXPECT_EQ(groupTexts, QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(regExp("")->typeName(), QStringLiteral("IRegExp2"));
    // A name that is not among the built-in objects gives a null reference and no exception.
    EXPECT_FALSE(vbscript::builtins::createBuiltinObject(QStringLiteral("Dictionary")));
}

// A lone surrogate (ChrW(&HD800)) is searched past like any other character.
TEST(RegExp, TextWithALoneSurrogate) {
    // 0xD800 is the first half of a pair with no second half. It still takes one position, which
    // puts "b" at index 2.
    const QString text = QString(QChar(0xD800)) + QStringLiteral("ab");
    EXPECT_EQ(describeMatches(regExp("b", "g"), text), QStringLiteral("b@2"));
    // The dot has to take the unpaired half as one character for "a" to come next.
    EXPECT_TRUE(regExp("^.a")->call(QStringLiteral("Test"), {S(text)}).toBool());
    // Replace must copy the unpaired half through unchanged, which a detour through UTF-8 would
    // not do.
    EXPECT_EQ(regExp("a")->call(QStringLiteral("Replace"), {S(text), S("x")}).toString(),
              QString(QChar(0xD800)) + QStringLiteral("xb"));
}

// A bad pattern fails where it is used, with the dialect's error.
TEST(RegExp, SyntaxErrors) {
    using namespace vbscript::builtins::errc;
    // Lookbehind and named groups, common in Perl-style engines, are not part of this dialect and
    // count as plain syntax errors. The other faults each have a number and text of their own.
    const struct {
        const char *pattern;
        int error;
        const char *description;
    } rows[] = {
        {"(?<=a)b", kRegExpSyntax, "Syntax error in regular expression"},
        {"(?<name>a)", kRegExpSyntax, "Syntax error in regular expression"},
        {"a\\", kRegExpSyntax, "Syntax error in regular expression"},
        {"(ab", kRegExpExpectedParenthesis, "Expected ')' in regular expression"},
        {"*a", kRegExpUnexpectedQuantifier, "Unexpected quantifier"},
        {"[ab", kRegExpExpectedBracket, "Expected ']' in regular expression"},
        {"[b-a]", kRegExpInvalidRange, "Invalid range in character set"},
    };
    for (const auto &row : rows) {
        const ObjectRef re = regExp(row.pattern);
        try {
            re->call(QStringLiteral("Test"), {S("ab")});
            // A pattern that is wrongly accepted throws nothing, so the checks in the catch block
            // would be skipped and the row would pass.
            ADD_FAILURE() << row.pattern << " compiled";
        } catch (const automation::VbError &e) {
            // Both number and description are compared, since two different faults could otherwise
            // be mixed up.
            EXPECT_EQ(e.number(), row.error) << row.pattern;
            EXPECT_EQ(e.description(), QString::fromLatin1(row.description)) << row.pattern;
        }
    }
}
