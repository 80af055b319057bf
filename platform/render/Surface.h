#pragma once

#include <QImage>
#include <QRect>

#include <optional>

namespace render {

// A drawing surface: a 32-bit RGB image (0xffRRGGBB per pixel). Surfaces of
// zero or negative size cannot be created, as the display driver refuses them.
class Surface {
public:
    static std::optional<Surface> create(int width, int height);
    // A surface holding a copy of the image, converted to 32-bit RGB.
    static std::optional<Surface> fromImage(const QImage &image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QRect rect() const { return image_.rect(); }
    const QImage &image() const { return image_; }
    QImage &image() { return image_; }

    // Fills the part of `area` inside the surface with one colour.
    void fill(const QRect &area, QRgb color);

    // Copies `source`'s rectangle `from` into this surface's rectangle `to`,
    // stretched by nearest-pixel sampling when the sizes differ; parts of `to`
    // outside the surface are clipped away, parts of `from` outside the
    // source read as black.
    void blt(const QRect &to, const QImage &source, const QRect &from);

private:
    explicit Surface(QImage image) : image_(std::move(image)) {}
    QImage image_;
};

// The same nearest-pixel stretch into a plain image, for copies into a
// window's device context.
void stretchCopy(QImage &target, const QRect &to, const QImage &source, const QRect &from);

} // namespace render
