#pragma once

#include "Ast.h"

#include "automation/Variant.h"

namespace vbscript {

// The language's operators on Variants: type of the result as the runtime
// chooses it (Integer widening to Long and then Double on overflow), Null
// propagation, objects through their default member. Errors as VbError.
automation::Variant binaryOp(BinOp op, const automation::Variant &a, const automation::Variant &b);
automation::Variant unaryOp(UnOp op, const automation::Variant &a);

// The truth of a condition (If, While, Until): Null counts as False.
bool isTrue(const automation::Variant &v);

} // namespace vbscript
