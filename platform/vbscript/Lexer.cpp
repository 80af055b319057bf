/*
 * Turns script text into a flat list of tokens, each stamped with the line and column where it
 * starts. tokenize builds a Lexer and calls run, which walks the source once from left to right:
 * at each position it tries blanks, line breaks and continuations first, then words and literals,
 * then operators. The reading helpers share one cursor, p_, and leave it on the first character
 * they did not take. Line breaks and colons both become Newline tokens, and an End token closes
 * the list. The first malformed piece throws CompileError, so a caller gets either the whole list
 * or none.
 */
#include "Lexer.h"

#include "CompileError.h"
#include "ErrorCodes.h"

#include <QHash>

#include <cmath>

namespace vbscript {

namespace {

// Built once, on the first call. The keys are lower case, so a word must be lowered before the
// lookup. "rem" is left out because run turns it into a comment instead of a token.
const QHash<QString, Kw> &keywordTable() {
    static const QHash<QString, Kw> table = {
        {"and", Kw::And},
        {"byref", Kw::ByRef},
        {"byval", Kw::ByVal},
        {"call", Kw::Call},
        {"case", Kw::Case},
        {"class", Kw::Class},
        {"const", Kw::Const},
        {"default", Kw::Default},
        {"dim", Kw::Dim},
        {"do", Kw::Do},
        {"each", Kw::Each},
        {"else", Kw::Else},
        {"elseif", Kw::ElseIf},
        {"empty", Kw::Empty},
        {"end", Kw::End},
        {"eqv", Kw::Eqv},
        {"erase", Kw::Erase},
        {"error", Kw::Error},
        {"exit", Kw::Exit},
        {"explicit", Kw::Explicit},
        {"false", Kw::False},
        {"for", Kw::For},
        {"function", Kw::Function},
        {"get", Kw::Get},
        {"goto", Kw::GoTo},
        {"if", Kw::If},
        {"imp", Kw::Imp},
        {"in", Kw::In},
        {"is", Kw::Is},
        {"let", Kw::Let},
        {"loop", Kw::Loop},
        {"me", Kw::Me},
        {"mod", Kw::Mod},
        {"new", Kw::New},
        {"next", Kw::Next},
        {"not", Kw::Not},
        {"nothing", Kw::Nothing},
        {"null", Kw::Null},
        {"on", Kw::On},
        {"option", Kw::Option},
        {"or", Kw::Or},
        {"preserve", Kw::Preserve},
        {"private", Kw::Private},
        {"property", Kw::Property},
        {"public", Kw::Public},
        {"redim", Kw::ReDim},
        {"resume", Kw::Resume},
        {"select", Kw::Select},
        {"set", Kw::Set},
        {"step", Kw::Step},
        {"stop", Kw::Stop},
        {"sub", Kw::Sub},
        {"then", Kw::Then},
        {"to", Kw::To},
        {"true", Kw::True},
        {"until", Kw::Until},
        {"wend", Kw::Wend},
        {"while", Kw::While},
        {"with", Kw::With},
        {"xor", Kw::Xor},
    };
    return table;
}

// Below 0xC0 only the ASCII letters count, so signs such as the micro sign (0xB5) cannot be part
// of a plain name. '_' is not a letter either: it may continue a name but not begin one.
bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c.unicode() >= 0xC0 && c.isLetter());
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0xA0) || c == u'\f' || c == u'\v';
}
bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

// Keeps a reference to the source, which must outlive it. The cursor is not rewound, so one object
// serves for one run.
class Lexer {
public:
    explicit Lexer(const QString &source) : s_(source), n_(int(source.size())) {}

    std::vector<Token> run() {
        std::vector<Token> out;
        // A guess of one token per three characters, to spare reallocations; a wrong guess costs
        // only speed or memory.
        out.reserve(size_t(n_ / 3 + 4));
        bool space = true;
        while (p_ < n_) {
            const QChar c = s_[p_];
            if (isBlank(c)) {
                advance();
                space = true;
                continue;
            }
            if (isLineBreak(c)) {
                // Pushed before breakLine moves on, so the token carries the position of the line
                // it ends.
                pushNewline(out, false);
                breakLine();
                space = true;
                continue;
            }
            if (c == u'\'') {
                skipComment();
                continue;
            }
            // No Newline is pushed here, so the statement runs on, while its later tokens still
            // carry the line they really stand on.
            if (c == u'_' && continuationFollows()) {
                space = true;
                continue;
            }

            Token t;
            t.line = line_;
            t.column = p_ - lineStart_ + 1;
            t.spaceBefore = space || out.empty() || out.back().kind == Tok::Newline;
            space = false;

            if (isLetter(c)) {
                int start = p_;
                while (p_ < n_ && (isLetter(s_[p_]) || isDigit(s_[p_]) || s_[p_] == u'_'))
                    ++p_;
                t.text = s_.mid(start, p_ - start);
                // 255 characters pass and 256 fail; the error points at the start of the word.
                if (t.text.size() > 255) fail(errc::kIdentifierTooLong, t);
                t.kind = Tok::Name;
                // The text keeps its spelling from the source; only the lookup ignores case. A
                // word after a '.' gets its keyword here too.
                const Kw kw = keywordTable().value(t.text.toLower(), Kw::None);
                // Only the whole word counts, so "Remark" stays a name, and "x.rem" stays a
                // member.
                if (kw == Kw::None && !followsDot(out, t) &&
                    t.text.compare(QLatin1String("rem"), Qt::CaseInsensitive) == 0) {
                    skipComment();
                    continue;
                }
                t.keyword = kw;
                out.push_back(std::move(t));
                continue;
            }
            // The keyword table is not consulted, so "[end]" is a plain name. The token's text
            // leaves out the brackets, and "[]" gives a name with empty text.
            if (c == u'[') {
                // Bracketed identifiers may hold any character but ']' and line breaks.
                int start = ++p_;
                while (p_ < n_ && s_[p_] != u']' && !isLineBreak(s_[p_]))
                    ++p_;
                if (p_ >= n_ || s_[p_] != u']') fail(errc::kInvalidCharacter, t);
                t.text = s_.mid(start, p_ - start);
                ++p_;
                t.kind = Tok::Name;
                out.push_back(std::move(t));
                continue;
            }
            // Must come before the operator switch, which would make the '.' of ".5" a Dot.
            if (isDigit(c) || (c == u'.' && p_ + 1 < n_ && isDigit(s_[p_ + 1]) && !endsOperand(out, t))) {
                lexNumber(t);
                out.push_back(std::move(t));
                continue;
            }
            if (c == u'"') {
                lexString(t);
                out.push_back(std::move(t));
                continue;
            }
            // Only the delimiters are checked here: the text between them is passed on trimmed,
            // whether or not it spells a date.
            if (c == u'#') {
                int start = ++p_;
                while (p_ < n_ && s_[p_] != u'#' && !isLineBreak(s_[p_]))
                    ++p_;
                if (p_ >= n_ || s_[p_] != u'#') fail(errc::kInvalidCharacter, t);
                t.kind = Tok::Date;
                t.text = s_.mid(start, p_ - start).trimmed();
                ++p_;
                out.push_back(std::move(t));
                continue;
            }
            // The next character alone decides: "a&h1" is the name a followed by the number 1,
            // while in "a & h1" the blank makes '&' an operator.
            if (c == u'&' && p_ + 1 < n_ &&
                (s_[p_ + 1] == u'h' || s_[p_ + 1] == u'H' || s_[p_ + 1] == u'o' || s_[p_ + 1] == u'O' ||
                 isDigit(s_[p_ + 1]))) {
                lexRadix(t);
                out.push_back(std::move(t));
                continue;
            }
            if (c == u':') {
                ++p_;
                pushNewline(out, true);
                // The cursor is already past the colon, so the position pushNewline noted is
                // replaced by the colon's own.
                out.back().line = t.line;
                out.back().column = t.column;
                space = true;
                continue;
            }
            // From here s_[p_] is the character after the operator's first one, which the cases
            // below peek at. The two must touch: "< =" gives two tokens.
            ++p_;
            switch (c.unicode()) {
                case '(': t.kind = Tok::LParen; break;
                case ')': t.kind = Tok::RParen; break;
                case ',': t.kind = Tok::Comma; break;
                case '.': t.kind = Tok::Dot; break;
                case '+': t.kind = Tok::Plus; break;
                case '-': t.kind = Tok::Minus; break;
                case '*': t.kind = Tok::Star; break;
                case '/': t.kind = Tok::Slash; break;
                case '\\': t.kind = Tok::Backslash; break;
                case '^': t.kind = Tok::Caret; break;
                case '&': t.kind = Tok::Ampersand; break;
                case '=':
                    // "=>" and "=<" are read as ">=" and "<=".
                    if (p_ < n_ && s_[p_] == u'>') {
                        ++p_;
                        t.kind = Tok::Ge;
                    } else if (p_ < n_ && s_[p_] == u'<') {
                        ++p_;
                        t.kind = Tok::Le;
                    } else
                        t.kind = Tok::Eq;
                    break;
                case '<':
                    if (p_ < n_ && s_[p_] == u'>') {
                        ++p_;
                        t.kind = Tok::Ne;
                    } else if (p_ < n_ && s_[p_] == u'=') {
                        ++p_;
                        t.kind = Tok::Le;
                    } else
                        t.kind = Tok::Lt;
                    break;
                // "><" is read as "<>".
                case '>':
                    if (p_ < n_ && s_[p_] == u'=') {
                        ++p_;
                        t.kind = Tok::Ge;
                    } else if (p_ < n_ && s_[p_] == u'<') {
                        ++p_;
                        t.kind = Tok::Ne;
                    } else
                        t.kind = Tok::Gt;
                    break;
                // A '_' that neither continues a line nor sits inside a name also ends up here.
                default: fail(errc::kInvalidCharacter, t);
            }
            out.push_back(std::move(t));
        }
        // Ends the last statement even when the source has no final line break. Empty source gives
        // just Newline and End.
        pushNewline(out, false);
        Token end;
        end.kind = Tok::End;
        end.line = line_;
        end.column = p_ - lineStart_ + 1;
        out.push_back(end);
        return out;
    }

private:
    // Reports where the token starts, not where the cursor stopped: an unclosed string is reported
    // at its opening quote. The token's line and column must be set before this is called.
    [[noreturn]] void fail(int number, const Token &t) { throw CompileError{number, t.line, t.column}; }

    void advance() { ++p_; }

    // A word right after '.' names a member, whatever it spells.
    static bool followsDot(const std::vector<Token> &out, const Token &t) {
        return !out.empty() && out.back().kind == Tok::Dot && !t.spaceBefore;
    }

    // True when the token before t, written without a blank, ends an operand:
    // a '.' there reaches a member ("a(1).x"); anywhere else it starts a
    // number (".5", "f(.5)", "x & .5").
    static bool endsOperand(const std::vector<Token> &out, const Token &t) {
        if (out.empty() || t.spaceBefore) return false;
        const Tok k = out.back().kind;
        return k == Tok::Name || k == Tok::RParen;
    }

    // The cursor must be on a line break. CR LF is taken as one break; counting it as two would
    // shift each later line number.
    void breakLine() {
        if (s_[p_] == u'\r' && p_ + 1 < n_ && s_[p_ + 1] == u'\n') ++p_;
        ++p_;
        ++line_;
        lineStart_ = p_;
    }

    // Runs of blank lines collapse into one token, but colons do not: "a", two line breaks, "b"
    // gives one Newline between the names, while "a:", a line break, "b" gives two.
    void pushNewline(std::vector<Token> &out, bool colon) {
        if (!out.empty() && out.back().kind == Tok::Newline && !colon && !out.back().closedByColon) return;
        Token t;
        t.kind = Tok::Newline;
        t.closedByColon = colon;
        t.line = line_;
        t.column = p_ - lineStart_ + 1;
        out.push_back(t);
    }

    // Stops before the line break, so run still ends the statement there. A '_' at the end of a
    // comment is skipped with it and joins nothing.
    void skipComment() {
        while (p_ < n_ && !isLineBreak(s_[p_]))
            ++p_;
    }

    // '_' followed by blanks and a line break joins the next line to this one.
    bool continuationFollows() {
        int q = p_ + 1;
        while (q < n_ && isBlank(s_[q]))
            ++q;
        if (q < n_ && !isLineBreak(s_[q])) return false;
        p_ = q;
        if (p_ < n_) breakLine();
        return true;
    }

    // Reads no sign, as '-' is a token of its own. Whole numbers up to 2147483647 become Integer
    // and larger ones Float, so 2147483648 is a Float, as is "1.".
    void lexNumber(Token &t) {
        int start = p_;
        bool isFloat = false;
        while (p_ < n_ && isDigit(s_[p_]))
            ++p_;
        if (p_ < n_ && s_[p_] == u'.') {
            isFloat = true;
            ++p_;
            while (p_ < n_ && isDigit(s_[p_]))
                ++p_;
        }
        if (p_ < n_ && (s_[p_] == u'e' || s_[p_] == u'E')) {
            // Looks ahead before taking the 'e': without a digit after it, as in "1e", the number
            // ends at 1 and the 'e' starts a name.
            int q = p_ + 1;
            if (q < n_ && (s_[q] == u'+' || s_[q] == u'-')) ++q;
            if (q < n_ && isDigit(s_[q])) {
                isFloat = true;
                p_ = q;
                while (p_ < n_ && isDigit(s_[p_]))
                    ++p_;
            }
        }
        const QString digits = s_.mid(start, p_ - start);
        bool ok = false;
        if (!isFloat) {
            const qlonglong v = digits.toLongLong(&ok);
            if (ok && v <= 2147483647LL) {
                t.kind = Tok::Integer;
                t.integer = v;
                return;
            }
        }
        t.real = digits.toDouble(&ok);
        // A value too small to hold reads as 0; one too large is refused.
        if (!ok && !digits.isEmpty()) t.real = std::strtod(digits.toLatin1().constData(), nullptr);
        // "1e999" comes out infinite and is refused here.
        if (!std::isfinite(t.real)) fail(errc::kInvalidNumber, t);
        t.kind = Tok::Float;
    }

    void lexString(Token &t) {
        ++p_;
        QString text;
        for (;;) {
            if (p_ >= n_ || isLineBreak(s_[p_])) fail(errc::kUnterminatedString, t);
            // A doubled quote stands for one quote inside the text, so """" (four quotes) is a
            // string holding a single quote.
            if (s_[p_] == u'"') {
                if (p_ + 1 < n_ && s_[p_ + 1] == u'"') {
                    text += u'"';
                    p_ += 2;
                    continue;
                }
                ++p_;
                break;
            }
            text += s_[p_++];
        }
        t.kind = Tok::String;
        t.text = std::move(text);
    }

    // &Hxx, &Oxx and &xx (octal). A value that fits 16 bits is an Integer
    // (so &HFFFF is -1), one that fits 32 bits a Long. A trailing '&' reads
    // the digits as 32 bits (&HFFFF& is 65535, a Long), and the value is an
    // Integer when it fits one (&H10& is 16, an Integer).
    void lexRadix(Token &t) {
        // Steps over the '&'. The caller has checked that a character follows, so the next read
        // stays inside the source.
        ++p_;
        int radix = 8;
        if (s_[p_] == u'h' || s_[p_] == u'H') {
            radix = 16;
            ++p_;
        } else if (s_[p_] == u'o' || s_[p_] == u'O') {
            ++p_;
        }
        uint64_t v = 0;
        int digits = 0;
        while (p_ < n_) {
            const QChar c = s_[p_];
            int d;
            if (isDigit(c))
                d = c.unicode() - '0';
            else if (radix == 16 && c.toLower() >= u'a' && c.toLower() <= u'f')
                d = c.toLower().unicode() - 'a' + 10;
            else
                break;
            // Only 8 and 9 in an octal number get this far, as in "&O18".
            if (d >= radix) fail(errc::kInvalidNumber, t);
            v = v * uint64_t(radix) + uint64_t(d);
            // Tested after each digit, so v is at most 32 bits wide before the next multiplication
            // and cannot overflow. Leading zeros cost nothing.
            if (v > 0xFFFFFFFFull) fail(errc::kInvalidNumber, t);
            ++digits;
            ++p_;
        }
        if (digits == 0) fail(errc::kInvalidNumber, t);
        bool as32Bits = false;
        if (p_ < n_ && s_[p_] == u'&') {
            as32Bits = true;
            ++p_;
        }
        // A word may follow at once: "&H01Or&H02".
        if (p_ < n_ && isDigit(s_[p_])) fail(errc::kInvalidNumber, t);
        t.kind = Tok::Integer;
        // The casts through unsigned types keep the bits and let the top one become the sign:
        // &H8000 is -32768, &H8000& is 32768.
        if (!as32Bits && v <= 0xFFFF)
            t.integer = int16_t(uint16_t(v));
        else
            t.integer = int32_t(uint32_t(v));
        // The mark follows the final value, not the number of digits: &H10000 is 65536 and gets
        // "L", but &HFFFFFFFF is -1 and gets "I".
        t.text = t.integer >= INT16_MIN && t.integer <= INT16_MAX ? QStringLiteral("I") : QStringLiteral("L");
    }

    const QString &s_;
    int n_;
    int p_ = 0;
    int line_ = 1;
    // Index of the current line's first character. Columns are p_ - lineStart_ + 1, in UTF-16
    // units, so a tab counts as one.
    int lineStart_ = 0;
};

} // namespace

// The words listed are in the keyword table yet not reserved. A value added to Kw counts as
// reserved unless it is listed here too.
bool isReservedWord(Kw k) {
    switch (k) {
        case Kw::None:
        case Kw::Default:
        case Kw::Error:
        case Kw::Explicit:
        case Kw::Get:
        case Kw::Preserve:
        case Kw::Property:
        case Kw::Resume:
        case Kw::Step: return false;
        default: return true;
    }
}

std::vector<Token> tokenize(const QString &source) {
    return Lexer(source).run();
}

} // namespace vbscript
