#include "common/VariablesCollection.h"

const automation::MemberTable<VariablesCollection> &VariablesCollection::members() {
    static const auto table = makeMembers(QStringLiteral("VariablesCollection"));
    return table;
}
