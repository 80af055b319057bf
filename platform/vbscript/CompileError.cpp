#include "CompileError.h"

namespace vbscript {

QString compileErrorText(int number) {
    switch (number) {
        case 1001: return QStringLiteral("Out of memory");
        case 1002: return QStringLiteral("Syntax error");
        case 1003: return QStringLiteral("Expected ':'");
        case 1005: return QStringLiteral("Expected '('");
        case 1006: return QStringLiteral("Expected ')'");
        case 1010: return QStringLiteral("Expected identifier");
        case 1011: return QStringLiteral("Expected '='");
        case 1012: return QStringLiteral("Expected 'If'");
        case 1013: return QStringLiteral("Expected 'To'");
        case 1014: return QStringLiteral("Expected 'End'");
        case 1015: return QStringLiteral("Expected 'Function'");
        case 1016: return QStringLiteral("Expected 'Sub'");
        case 1017: return QStringLiteral("Expected 'Then'");
        case 1018: return QStringLiteral("Expected 'Wend'");
        case 1019: return QStringLiteral("Expected 'Loop'");
        case 1020: return QStringLiteral("Expected 'Next'");
        case 1021: return QStringLiteral("Expected 'Case'");
        case 1022: return QStringLiteral("Expected 'Select'");
        case 1023: return QStringLiteral("Expected expression");
        case 1024: return QStringLiteral("Expected statement");
        case 1025: return QStringLiteral("Expected end of statement");
        case 1026: return QStringLiteral("Expected integer constant");
        case 1027: return QStringLiteral("Expected 'While' or 'Until'");
        case 1028: return QStringLiteral("Expected 'While', 'Until' or end of statement");
        case 1029: return QStringLiteral("Expected 'With'");
        case 1030: return QStringLiteral("Identifier too long");
        case 1031: return QStringLiteral("Invalid number");
        case 1032: return QStringLiteral("Invalid character");
        case 1033: return QStringLiteral("Unterminated string constant");
        case 1037: return QStringLiteral("Invalid use of 'Me' keyword");
        case 1038: return QStringLiteral("'loop' without 'do'");
        case 1039: return QStringLiteral("Invalid 'exit' statement");
        case 1040: return QStringLiteral("Invalid 'for' loop control variable");
        case 1041: return QStringLiteral("Name redefined");
        case 1042: return QStringLiteral("Must be first statement on the line");
        case 1044: return QStringLiteral("Cannot use parentheses when calling a Sub");
        case 1045: return QStringLiteral("Expected literal constant");
        case 1046: return QStringLiteral("Expected 'In'");
        case 1047: return QStringLiteral("Expected 'Class'");
        case 1048: return QStringLiteral("Must be defined inside a Class");
        case 1049: return QStringLiteral("Expected Let or Set or Get in property declaration");
        case 1050: return QStringLiteral("Expected 'Property'");
        case 1052: return QStringLiteral("Cannot have multiple default property/method in a Class");
        case 1053: return QStringLiteral("Class initialize or terminate do not have arguments");
        case 1054: return QStringLiteral("Property set or let must have at least one argument");
        case 1055: return QStringLiteral("Unexpected 'Next'");
        case 1057: return QStringLiteral("'Default' must go with 'Public'");
        case 1058: return QStringLiteral("'Default' is allowed only on Property Get");
    }
    return QStringLiteral("Syntax error");
}

QString CompileError::description() const {
    return compileErrorText(number);
}

} // namespace vbscript
