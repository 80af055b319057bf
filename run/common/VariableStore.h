#pragma once

// The variable store classes: integer and variant variables, their
// collections, and the list of rows.
#include "common/ClassVariable.h"
#include "common/ClassVariableVariant.h"
#include "common/MultiColumnsList.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
