#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace vbscript {

enum class Tok : uint8_t {
    End,     // end of the text
    Newline, // line break or ':' (both end a statement)
    Name,    // identifier or keyword (see Token::keyword)
    Integer, // whole-number literal (value in Token::integer)
    Float,   // floating-point literal (value in Token::real)
    String,  // string literal (text without the quotes)
    Date,    // #...# literal (text between the hashes)
    LParen,
    RParen,
    Comma,
    Dot,
    Plus,
    Minus,
    Star,
    Slash,
    Backslash,
    Caret,
    Ampersand,
    Eq,
    Ne,
    Lt,
    Gt,
    Le,
    Ge,
};

// Reserved words and the contextual words the parser looks for. `None` for an
// ordinary identifier.
enum class Kw : uint8_t {
    None,
    And,
    ByRef,
    ByVal,
    Call,
    Case,
    Class,
    Const,
    Default,
    Dim,
    Do,
    Each,
    Else,
    ElseIf,
    Empty,
    End,
    Eqv,
    Erase,
    Error,
    Exit,
    Explicit,
    False,
    For,
    Function,
    Get,
    GoTo,
    If,
    Imp,
    In,
    Is,
    Let,
    Loop,
    Me,
    Mod,
    New,
    Next,
    Not,
    Nothing,
    Null,
    On,
    Option,
    Or,
    Preserve,
    Private,
    Property,
    Public,
    ReDim,
    Resume,
    Select,
    Set,
    Step,
    Stop,
    Sub,
    Then,
    To,
    True,
    Until,
    Wend,
    While,
    With,
    Xor,
};

struct Token {
    Tok kind = Tok::End;
    Kw keyword = Kw::None;
    bool spaceBefore = false;   // blank (or line start) right before the token
    bool closedByColon = false; // a Newline token that stands for ':'
    int line = 1;
    int column = 1;
    int64_t integer = 0;
    double real = 0;
    QString text;
};

// True for words that can never name a variable or procedure.
bool isReservedWord(Kw keyword);

// Splits script text into tokens. Comments and line continuations are
// dropped here. Throws automation::VbError (with line and column through
// CompileError) for invalid characters, numbers or unterminated strings.
std::vector<Token> tokenize(const QString &source);

} // namespace vbscript
