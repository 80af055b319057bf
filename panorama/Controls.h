#pragma once

#include <QString>

namespace panorama {

// The programmatic identifiers of the library's two controls.
inline const QString kMainControlProgId = QStringLiteral("QZPanoramaControl.MainControl_ID7");
inline const QString kEventMonitorProgId = QStringLiteral("QZPanoramaControl.EventMonitor_ID7");

// Enters both controls in automation::ComponentRegistry (the widgets are made
// hidden inside the given parent), or takes them out again.
void registerControls();
void unregisterControls();

} // namespace panorama
