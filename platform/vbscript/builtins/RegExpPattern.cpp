#include "vbscript/builtins/RegExpPattern.h"

#include "vbscript/builtins/ErrorCodes.h"

namespace vbscript::builtins {
namespace {

// Line terminators: what "." does not match and where "^" and "$" stop in
// multiline mode.
const QString kNotTerminator = QStringLiteral("[^\\n\\r\\x{2028}\\x{2029}]");

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isOctalDigit(QChar c) {
    return c >= u'0' && c <= u'7';
}

QString codeUnit(uint code) {
    return QStringLiteral("\\x{%1}").arg(code, 0, 16);
}

class Translator {
public:
    Translator(const QString &pattern, bool multiline)
        : p_(pattern), multiline_(multiline), groups_(countGroups(pattern)) {}

    QString run() {
        while (i_ < p_.size()) {
            if (inClass_)
                classCharacter();
            else
                character();
        }
        if (inClass_) errc::raiseWithText(errc::kRegExpExpectedBracket);
        return out_;
    }

private:
    // Capturing groups: "(" not followed by "?", outside classes, not escaped.
    static int countGroups(const QString &p) {
        int count = 0;
        bool inClass = false;
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QChar c = p[i];
            if (c == u'\\')
                ++i;
            else if (inClass)
                inClass = c != u']';
            else if (c == u'[')
                inClass = true;
            else if (c == u'(' && (i + 1 >= p.size() || p[i + 1] != u'?'))
                ++count;
        }
        return count;
    }

    bool at(qsizetype offset, QChar c) const { return i_ + offset < p_.size() && p_[i_ + offset] == c; }

    void character() {
        const QChar c = p_[i_++];
        switch (c.unicode()) {
            case u'\\': escape(false); return;
            case u'.': out_ += kNotTerminator; return;
            case u'^':
                out_ += multiline_ ? QStringLiteral("(?<!") + kNotTerminator + QLatin1Char(')')
                                   : QStringLiteral("\\A");
                return;
            case u'$':
                out_ += multiline_ ? QStringLiteral("(?!") + kNotTerminator + QLatin1Char(')')
                                   : QStringLiteral("\\z");
                return;
            case u'(':
                // Only non-capturing groups and lookahead follow "(?".
                if (at(0, u'?') && !(at(1, u':') || at(1, u'=') || at(1, u'!')))
                    errc::raiseWithText(errc::kRegExpSyntax);
                out_ += c;
                return;
            case u'[': openClass(); return;
            default: out_ += c; return;
        }
    }

    // "[]" matches nothing and "[^]" anything; otherwise a class opens.
    void openClass() {
        if (at(0, u']')) {
            out_ += QStringLiteral("(?!)");
            ++i_;
            return;
        }
        if (at(0, u'^') && at(1, u']')) {
            out_ += QStringLiteral("[\\s\\S]");
            i_ += 2;
            return;
        }
        out_ += QLatin1Char('[');
        if (at(0, u'^')) {
            out_ += QLatin1Char('^');
            ++i_;
        }
        inClass_ = true;
    }

    void classCharacter() {
        const QChar c = p_[i_++];
        if (c == u'\\')
            escape(true);
        else if (c == u']') {
            out_ += c;
            inClass_ = false;
        } else if (c == u'[')
            out_ += QStringLiteral("\\[");
        else
            out_ += c;
    }

    void escape(bool inClass) {
        if (i_ >= p_.size()) errc::raiseWithText(errc::kRegExpSyntax);
        const QChar c = p_[i_++];
        switch (c.unicode()) {
            case u'd':
            case u'D':
            case u'w':
            case u'W':
            case u's':
            case u'S':
            case u'n':
            case u'r':
            case u't':
            case u'f': out_ += QLatin1Char('\\') + c; return;
            case u'b': out_ += inClass ? QStringLiteral("\\x{8}") : QStringLiteral("\\b"); return;
            case u'B': out_ += inClass ? QStringLiteral("B") : QStringLiteral("\\B"); return;
            case u'v': out_ += codeUnit(0x0B); return;
            case u'x': hexEscape(2, c); return;
            case u'u': hexEscape(4, c); return;
            case u'c':
                if (i_ < p_.size() && p_[i_].isLetter() && p_[i_].unicode() < 128) {
                    out_ += codeUnit(p_[i_++].unicode() % 32);
                } else {
                    out_ += QStringLiteral("\\\\c");
                }
                return;
            default: break;
        }
        if (c >= u'0' && c <= u'9') {
            numberEscape(c, inClass);
            return;
        }
        // Any other escaped character stands for itself.
        out_ += QRegularExpression::escape(QString(c));
    }

    // \xHH and \uHHHH; without their digits, the letter itself.
    void hexEscape(int digits, QChar letter) {
        if (i_ + digits > p_.size()) {
            out_ += letter;
            return;
        }
        for (int k = 0; k < digits; ++k)
            if (!isHexDigit(p_[i_ + k])) {
                out_ += letter;
                return;
            }
        out_ += codeUnit(p_.mid(i_, digits).toUInt(nullptr, 16));
        i_ += digits;
    }

    // A group that took no part in the match (yet) matches the empty text.
    static QString backReference(int group) { return QStringLiteral("(?(%1)\\g{%1})").arg(group); }

    // A back reference to an existing group (two digits when such a group
    // exists), else an octal character code.
    void numberEscape(QChar first, bool inClass) {
        if (!inClass && first != u'0') {
            const int one = first.digitValue();
            if (i_ < p_.size() && p_[i_].isDigit() && one * 10 + p_[i_].digitValue() <= groups_) {
                out_ += backReference(one * 10 + p_[i_++].digitValue());
                return;
            }
            if (one <= groups_) {
                out_ += backReference(one);
                return;
            }
        }
        if (!isOctalDigit(first)) {
            out_ += first;
            return;
        }
        uint code = first.digitValue();
        for (int k = 0;
             k < 2 && i_ < p_.size() && isOctalDigit(p_[i_]) && code * 8 + p_[i_].digitValue() < 256; ++k)
            code = code * 8 + p_[i_++].digitValue();
        out_ += codeUnit(code);
    }

    const QString &p_;
    const bool multiline_;
    const int groups_;
    qsizetype i_ = 0;
    bool inClass_ = false;
    QString out_;
};

// The dialect's error for what the compiler refused.
int syntaxErrorOf(const QString &message) {
    if (message.contains(QLatin1String("quantifier"))) return errc::kRegExpUnexpectedQuantifier;
    if (message.contains(QLatin1String("missing terminating ]"))) return errc::kRegExpExpectedBracket;
    if (message.contains(QLatin1String("missing closing parenthesis")))
        return errc::kRegExpExpectedParenthesis;
    if (message.contains(QLatin1String("range out of order"))) return errc::kRegExpInvalidRange;
    return errc::kRegExpSyntax;
}

} // namespace

QRegularExpression compileRegExp(const QString &pattern, RegExpOptions options) {
    QRegularExpression compiled(Translator(pattern, options.multiline).run(),
                                options.ignoreCase ? QRegularExpression::CaseInsensitiveOption
                                                   : QRegularExpression::NoPatternOption);
    if (!compiled.isValid()) errc::raiseWithText(syntaxErrorOf(compiled.errorString()));
    return compiled;
}

} // namespace vbscript::builtins
