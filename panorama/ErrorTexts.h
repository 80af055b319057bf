#pragma once

#include <QString>

namespace panorama {

// The control's own message boxes: critical icon, this title, these texts.
inline const QString ErrorTitle = QStringLiteral("ERROR!");
inline const QString InitFailedText = QStringLiteral("ERROR : Could not initialize DirectX!");
inline const QString TextureFailedText = QStringLiteral("ERROR: Could not load texture!");
inline const QString DrawFailedText = QStringLiteral("ERROR: Could not draw on texture!");

} // namespace panorama
