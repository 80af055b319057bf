#include "common/VariantCollection.h"

const automation::MemberTable<VariantCollection> &VariantCollection::members() {
    static const auto table = makeMembers(QStringLiteral("VariantCollection"));
    return table;
}
