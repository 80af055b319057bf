#pragma once

class QWidget;

// The hourglass pointer, then the form disabled.
void BeginBusy(QWidget *form);
// The form enabled, then the default pointer.
void EndBusy(QWidget *form);
