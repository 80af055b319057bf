#pragma once

// The project initialisation of the start-up: display mode, folders, control
// libraries, interface texts, project information, CD index. Each failing
// step is skipped. Returns False when Config\General is missing: the box has
// been shown and the program must end.
bool InitializeProject();

// Whether the last InitializeProject read Config\General whole. When it did
// not, its own box has reported the file, and the start-up does not report
// the failures that follow from the missing values again.
bool ProjectInformationRead();
