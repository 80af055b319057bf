#pragma once

// The project initialisation of the start-up: display mode, folders, control
// libraries, interface texts, project information, CD index. Each failing
// step is skipped. Returns False when Config\General is missing: the box has
// been shown and the program must end.
bool InitializeProject();
