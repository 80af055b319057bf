#pragma once

#include "Ast.h"

#include "automation/Object.h"

#include <memory>
#include <vector>

namespace vbscript {

class Interpreter;

// An instance of a class written in script. Its members are reached like
// any object's, by name or dispatch number (member index + 1; 0 is the
// default member).
class ScriptObject final : public automation::Object {
public:
    ScriptObject(std::shared_ptr<Interpreter> interpreter, std::shared_ptr<Program> program,
                 const ClassDef *cls);
    ~ScriptObject() override;

    QString typeName() const override;
    int dispatchIdOf(const QString &name) override;
    automation::Variant invokeById(int dispId, automation::InvokeKind kind,
                                   std::span<automation::Variant> args) override;

    // Runs Class_Initialize; called once the instance is referenced.
    void initialize();

    // Inside the class: a member by index, private members included.
    automation::Variant invokeMember(const ClassMember &m, automation::InvokeKind kind,
                                     std::span<automation::Variant> args);

    const ClassDef &classDef() const { return *cls_; }
    std::vector<automation::Variant> fields;

protected:
    void destroy() override;

private:
    bool dying_ = false;
    std::shared_ptr<Interpreter> in_;
    std::shared_ptr<Program> program_;
    const ClassDef *cls_;
};

// A procedure reference made by GetRef: calling its default member calls
// the procedure.
class ProcedureRef final : public automation::Object {
public:
    ProcedureRef(std::shared_ptr<Interpreter> interpreter, const Procedure *procedure);
    QString typeName() const override;
    int dispatchIdOf(const QString &name) override;
    automation::Variant invokeById(int dispId, automation::InvokeKind kind,
                                   std::span<automation::Variant> args) override;

private:
    std::shared_ptr<Interpreter> in_;
    const Procedure *procedure_;
};

} // namespace vbscript
