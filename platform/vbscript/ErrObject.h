#pragma once

#include "automation/MemberTable.h"
#include "automation/Object.h"
#include "automation/VbError.h"

#include <QString>

namespace vbscript {

// The script's Err object: the last error that On Error Resume Next let
// through, and Raise to throw one.
class ErrObject final : public automation::Object {
public:
    int number = 0;
    QString description;
    QString source;
    QString helpFile;
    int helpContext = 0;

    void clear();
    void set(const automation::VbError &e);

    QString typeName() const override { return QStringLiteral("ErrObject"); }
    int dispatchIdOf(const QString &name) override;
    automation::Variant invokeById(int dispId, automation::InvokeKind kind,
                                   std::span<automation::Variant> args) override;
};

} // namespace vbscript
