#pragma once

// The variable store classes: integer and variant variables, their
// collections, and the list of rows.
#include "startup/ClassVariable.h"
#include "startup/ClassVariableVariant.h"
#include "startup/MultiColumnsList.h"
#include "startup/VariablesCollection.h"
#include "startup/VariantCollection.h"
