#pragma once

class QImage;

namespace forms {

// Blends `source` onto `destination` from their top-left corners with one
// constant source alpha (0 to 255) and no per-pixel alpha: each colour
// channel becomes (source x alpha + destination x (255 - alpha)) / 255,
// rounded to the nearest integer. Both images are RGB32; only the area they
// share is touched.
void blendConstantAlpha(QImage &destination, const QImage &source, int alpha);

} // namespace forms
