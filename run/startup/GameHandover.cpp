#include "startup/GameHandover.h"

#include "startup/frmWelcome.h"

std::function<void(frmWelcome &)> StartNewGameHandover;
std::function<void(frmWelcome &)> LoadGameHandover;
