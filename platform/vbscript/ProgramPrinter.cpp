/*
 * Walks a compiled program's tree and writes it out as indented text, two spaces for each level of
 * depth. Control starts at the program, goes on to its procedures, classes, expression and body,
 * and from there statements and expressions call themselves again for their children. Each step
 * appends whole lines to one shared string, so the order of the calls is the order of the output.
 * The tree is only read. Node classes are told apart by dynamic_cast, and a node that no branch
 * knows prints as a question mark instead of stopping the walk.
 */
#include "ProgramPrinter.h"

#include <QTextStream>

namespace vbscript {

namespace {

const char *binaryName(BinOp op) {
    switch (op) {
        case BinOp::Add: return "+";
        case BinOp::Sub: return "-";
        case BinOp::Mul: return "*";
        case BinOp::Div: return "/";
        case BinOp::IntDiv: return "\\";
        case BinOp::Mod: return "Mod";
        case BinOp::Pow: return "^";
        case BinOp::Concat: return "&";
        case BinOp::Eq: return "=";
        case BinOp::Ne: return "<>";
        case BinOp::Lt: return "<";
        case BinOp::Gt: return ">";
        case BinOp::Le: return "<=";
        case BinOp::Ge: return ">=";
        case BinOp::Is: return "Is";
        case BinOp::And: return "And";
        case BinOp::Or: return "Or";
        case BinOp::Xor: return "Xor";
        case BinOp::Eqv: return "Eqv";
        case BinOp::Imp: return "Imp";
    }
    // Reached only for a value outside the cases above. With no default label, a compiler can
    // still warn when a new operator is not listed.
    return "?";
}

const char *procedureKind(ProcKind kind) {
    switch (kind) {
        case ProcKind::Sub: return "Sub";
        case ProcKind::Function: return "Function";
        case ProcKind::PropertyGet: return "Property Get";
        case ProcKind::PropertyLet: return "Property Let";
        case ProcKind::PropertySet: return "Property Set";
        case ProcKind::Body: return "Body";
    }
    return "?";
}

const char *exitKind(ExitKind kind) {
    switch (kind) {
        case ExitKind::Do: return "Do";
        case ExitKind::For: return "For";
        case ExitKind::Sub: return "Sub";
        case ExitKind::Function: return "Function";
        case ExitKind::Property: return "Property";
        // None has no keyword, so it leaves the switch and prints as the question mark below.
        case ExitKind::None: break;
    }
    return "?";
}

class Printer {
public:
    // Grows through line() alone and is read by the caller after program() has returned.
    QString text;

    // Declarations come first and top-level code last. The expression is tested before the call
    // because expr() would print a null one as "(left out)". The body procedure gets no heading:
    // its statements go straight to depth 0, so a body without statements adds nothing.
    void program(const Program &p) {
        if (p.optionExplicit) line(0, QStringLiteral("Option Explicit"));
        for (const GlobalDecl &g : p.globals) {
            // The three values go to a single arg() call, which fills the places in one pass.
            // Chained calls would also replace a "%1" found inside a string constant.
            line(0, QStringLiteral("%1 %2%3").arg(
                        g.isConst ? QStringLiteral("Const") : QStringLiteral("Dim"), g.name,
                        g.hasValue ? QStringLiteral(" = ") + literal(g.value) : QString()));
        }
        for (const auto &proc : p.procedures)
            procedure(0, *proc);
        for (const auto &cls : p.classes)
            classDef(*cls);
        if (p.expression) expr(0, p.expression.get());
        if (p.body) block(0, p.body->body);
    }

private:
    void line(int depth, const QString &s) { text += QString(depth * 2, u' ') + s + u'\n'; }

    // Strings are quoted, so the text "Empty" differs from the bare word for an empty value. Other
    // plain values carry their type name, which tells apart numbers that look the same but differ
    // in type. The object test comes before any conversion to text.
    static QString literal(const automation::Variant &v) {
        if (v.isEmpty()) return QStringLiteral("Empty");
        if (v.isNull()) return QStringLiteral("Null");
        if (v.isObject()) return QStringLiteral("Nothing");
        if (v.isString()) return u'"' + v.stringValue() + u'"';
        return v.toString() + QStringLiteral(" (") + automation::typeName(v) + u')';
    }

    // Only Private is spelled out; a public procedure has no prefix. Likewise ByVal is shown and
    // its absence means the parameter is not by value.
    void procedure(int depth, const Procedure &p) {
        QStringList params;
        for (const Parameter &param : p.params)
            params << QString(param.byVal ? QStringLiteral("ByVal ") : QString()) + param.name +
                          (param.isArray ? QStringLiteral("()") : QString());
        line(depth, QStringLiteral("%1%2 %3(%4)")
                        .arg(p.isPublic ? QString() : QStringLiteral("Private "), procedureKind(p.kind),
                             p.name, params.join(QStringLiteral(", "))));
        block(depth + 1, p.body);
    }

    void classDef(const ClassDef &c) {
        line(0, QStringLiteral("Class ") + c.name);
        for (const ClassMember &m : c.members) {
            // Only members with a field index from 0 up are printed here. The class's procedures
            // come from their own list below, with their parameters and bodies.
            if (m.field >= 0) line(1, QString(m.isPublic ? "Public " : "Private ") + m.name);
        }
        for (const auto &p : c.procedures)
            procedure(1, *p);
    }

    void block(int depth, const StmtList &body) {
        for (const StmtPtr &s : body)
            stmt(depth, s.get());
    }

    // Where a statement has a body, its own expressions go two levels deeper and the body one, so
    // a condition can't be mistaken for the first statement inside. Statements without a body
    // mostly start their parts one level down.
    void stmt(int d, const Stmt *s) {
        if (auto *a = dynamic_cast<const AssignStmt *>(s)) {
            line(d, a->isSet ? QStringLiteral("Set") : QStringLiteral("Let"));
            expr(d + 1, a->target.get());
            expr(d + 1, a->value.get());
        } else if (auto *c = dynamic_cast<const CallStmt *>(s)) {
            line(d, QStringLiteral("Call"));
            expr(d + 1, c->expr.get());
        } else if (auto *i = dynamic_cast<const IfStmt *>(s)) {
            for (size_t n = 0; n < i->branches.size(); ++n) {
                line(d, n == 0 ? QStringLiteral("If") : QStringLiteral("ElseIf"));
                expr(d + 2, i->branches[n].first.get());
                line(d, QStringLiteral("Then"));
                block(d + 1, i->branches[n].second);
            }
            // An Else with no statements leaves no trace here, whereas Select Case below has a
            // flag and prints its Case Else even when that is empty.
            if (!i->elseBody.empty()) {
                line(d, QStringLiteral("Else"));
                block(d + 1, i->elseBody);
            }
        } else if (auto *sel = dynamic_cast<const SelectStmt *>(s)) {
            line(d, QStringLiteral("Select Case"));
            expr(d + 2, sel->test.get());
            for (const SelectStmt::Case &c : sel->cases) {
                line(d, QStringLiteral("Case"));
                for (const ExprPtr &v : c.values)
                    expr(d + 2, v.get());
                block(d + 1, c.body);
            }
            if (sel->hasElse) {
                line(d, QStringLiteral("Case Else"));
                block(d + 1, sel->elseBody);
            }
        } else if (auto *f = dynamic_cast<const ForStmt *>(s)) {
            line(d, QStringLiteral("For"));
            expr(d + 2, f->counter.get());
            expr(d + 2, f->from.get());
            expr(d + 2, f->to.get());
            // Tested first so that a loop without Step shows three expressions, not a fourth line
            // reading "(left out)".
            if (f->step) expr(d + 2, f->step.get());
            block(d + 1, f->body);
        } else if (auto *e = dynamic_cast<const ForEachStmt *>(s)) {
            line(d, QStringLiteral("For Each"));
            expr(d + 2, e->element.get());
            expr(d + 2, e->group.get());
            block(d + 1, e->body);
        } else if (auto *o = dynamic_cast<const DoStmt *>(s)) {
            // The label tells where the test happens: a loop ending in "Loop Until x" prints "Do
            // Until (at Loop)", then x. With no condition it is plain "Do".
            line(d, QStringLiteral("Do") +
                        (o->condition ? (o->isUntil ? QStringLiteral(" Until") : QStringLiteral(" While")) +
                                            (o->testFirst ? QString() : QStringLiteral(" (at Loop)"))
                                      : QString()));
            if (o->condition) expr(d + 2, o->condition.get());
            block(d + 1, o->body);
        } else if (auto *x = dynamic_cast<const ExitStmt *>(s)) {
            line(d, QStringLiteral("Exit ") + exitKind(x->kind));
        } else if (auto *w = dynamic_cast<const WithStmt *>(s)) {
            line(d, QStringLiteral("With"));
            expr(d + 2, w->object.get());
            block(d + 1, w->body);
        } else if (auto *on = dynamic_cast<const OnErrorStmt *>(s)) {
            line(d,
                 on->resumeNext ? QStringLiteral("On Error Resume Next") : QStringLiteral("On Error GoTo 0"));
        } else if (auto *dim = dynamic_cast<const DimArrayStmt *>(s)) {
            line(d, dim->isReDim
                        ? (dim->preserve ? QStringLiteral("ReDim Preserve") : QStringLiteral("ReDim"))
                        : QStringLiteral("Dim"));
            // One heading covers all arrays of the statement; each target is followed by its
            // bounds one level deeper.
            for (const ArrayDim &a : dim->arrays) {
                expr(d + 1, a.target.get());
                for (const ExprPtr &b : a.bounds)
                    expr(d + 2, b.get());
            }
        } else if (auto *er = dynamic_cast<const EraseStmt *>(s)) {
            line(d, QStringLiteral("Erase"));
            expr(d + 1, er->target.get());
        } else if (auto *k = dynamic_cast<const ConstStmt *>(s)) {
            line(d, QStringLiteral("Const"));
            for (const auto &[target, value] : k->items) {
                expr(d + 1, target.get());
                expr(d + 2, value.get());
            }
        } else {
            line(d, QStringLiteral("?"));
        }
    }

    // Prints the node first, then its operands deeper. A tree for a + b * c at depth 0 gives "+",
    // then a and "*" at depth 1, then b and c at depth 2. Null is accepted and gets a line of its
    // own, so an omitted call argument keeps its place among the others.
    void expr(int d, const Expr *e) {
        if (!e) {
            line(d, QStringLiteral("(left out)"));
        } else if (auto *c = dynamic_cast<const ConstExpr *>(e)) {
            line(d, literal(c->value));
        } else if (auto *n = dynamic_cast<const NameExpr *>(e)) {
            // A slot of 0 or more marks a local; a name with a negative slot is printed bare.
            line(d, n->localSlot >= 0 ? n->name + QStringLiteral(" (local)") : n->name);
        } else if (dynamic_cast<const MeExpr *>(e)) {
            line(d, QStringLiteral("Me"));
        } else if (dynamic_cast<const WithObjectExpr *>(e)) {
            line(d, QStringLiteral("(With object)"));
        } else if (auto *m = dynamic_cast<const MemberExpr *>(e)) {
            // Chains come out from the last name inwards: a.b.c gives ".c", then ".b" below it,
            // then a.
            line(d, QStringLiteral(".") + m->name);
            expr(d + 1, m->object.get());
        } else if (auto *call = dynamic_cast<const CallExpr *>(e)) {
            // The same node serves calls and array indexing, hence the double label. The callee is
            // one level down and the arguments two, which keeps them apart.
            line(d, QStringLiteral("call/index"));
            expr(d + 1, call->callee.get());
            for (const ExprPtr &a : call->args)
                expr(d + 2, a.get());
        } else if (auto *p = dynamic_cast<const ParenExpr *>(e)) {
            line(d, QStringLiteral("( )"));
            expr(d + 1, p->inner.get());
        } else if (auto *u = dynamic_cast<const UnaryExpr *>(e)) {
            // Anything that is neither Not nor Neg is shown as a plus, so a new unary operator
            // needs its own case here.
            line(d, u->op == UnOp::Not   ? QStringLiteral("Not")
                    : u->op == UnOp::Neg ? QStringLiteral("-")
                                         : QStringLiteral("+"));
            expr(d + 1, u->operand.get());
        } else if (auto *b = dynamic_cast<const BinaryExpr *>(e)) {
            line(d, QString::fromLatin1(binaryName(b->op)));
            expr(d + 1, b->left.get());
            expr(d + 1, b->right.get());
        } else if (auto *nw = dynamic_cast<const NewExpr *>(e)) {
            line(d, QStringLiteral("New ") + nw->className);
        } else {
            line(d, QStringLiteral("?"));
        }
    }
};

} // namespace

QString printProgram(const Program &program) {
    // A fresh printer for each call means the text starts empty and nothing carries over between
    // programs.
    Printer p;
    p.program(program);
    return p.text;
}

} // namespace vbscript
