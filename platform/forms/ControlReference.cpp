#include "forms/ControlReference.h"

namespace forms {

// Out of line, so that the player and every control library share one type.
ControlReference::~ControlReference() = default;

} // namespace forms
