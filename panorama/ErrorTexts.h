#pragma once

#include <QString>

namespace panorama {

// The control's own message boxes: critical icon, this title, these texts.
inline const QString kErrorTitle = QStringLiteral("ERROR!");
inline const QString kInitFailedText = QStringLiteral("ERROR : Could not initialize DirectX!");
inline const QString kTextureFailedText = QStringLiteral("ERROR: Could not load texture!");
inline const QString kDrawFailedText = QStringLiteral("ERROR: Could not draw on texture!");

} // namespace panorama
