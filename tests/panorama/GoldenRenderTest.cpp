#include "PanoramaFixture.h"

#include <QDir>

#include <cmath>
#include <numbers>
#include <optional>

// The renderer's pictures, checked two ways: pixel for pixel against the
// golden PNGs in tests/panorama/golden (written by this test when
// PANORAMA_WRITE_GOLDEN is set, from the coordinate texture), and against
// rays cast through each pixel onto the 254-sided wall, computed here from
// the geometry alone.

namespace {

constexpr int kTextureWidth = 512;
constexpr int kTextureHeight = 128;

struct View {
    double yaw = 0;
    double pitch = 0; // positive looks down
};

// The texel a ray through the pixel's centre meets, or none above and below
// the wall; `rowFraction` is where it meets the wall (0 top, 1 bottom).
std::optional<Texel> castRay(const View &view, int px, int py, int width, int height, double &rowFraction) {
    const double fieldOfView = 3.141592 / 3;
    const double scaleY = 1 / std::tan(fieldOfView / 2);
    const double scaleX = scaleY * 480 / 640;
    const double nx = (px + 0.5) / width * 2 - 1;
    const double ny = 1 - (py + 0.5) / height * 2;
    const double sy = std::sin(view.yaw), cy = std::cos(view.yaw);
    const double sp = std::sin(view.pitch), cp = std::cos(view.pitch);
    // Ahead, right and up of the camera.
    const double f[3] = {sy * cp, -sp, cy * cp}, r[3] = {cy, 0, -sy}, u[3] = {sy * sp, cp, cy * sp};
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = f[i] + r[i] * nx / scaleX + u[i] * ny / scaleY;
    // The facet the ray's direction points at, and where along it the ray
    // meets its chord.
    const double turn = 6.283184, step = turn / 254;
    double angle = std::atan2(d[0], d[2]);
    if (angle < 0) angle += 2 * std::numbers::pi;
    int facet = std::clamp(int(angle / step), 0, 253);
    double t = 0, s = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const double a0 = facet * step, a1 = facet == 253 ? turn : (facet + 1) * step;
        const double ax = 100 * std::sin(a0), az = 100 * std::cos(a0);
        const double bx = 100 * std::sin(a1) - ax, bz = 100 * std::cos(a1) - az;
        // t d = A + s (B - A)
        const double det = d[0] * -bz - d[2] * -bx;
        t = (ax * -bz - az * -bx) / det;
        s = (d[0] * az - d[2] * ax) / det;
        if (s < 0)
            facet = (facet + 253) % 254;
        else if (s > 1)
            facet = (facet + 1) % 254;
        else
            break;
    }
    const double u01 = (facet + s) / 254;
    rowFraction = (350 - t * d[1]) / 700;
    if (rowFraction < 0 || rowFraction >= 1) return std::nullopt;
    return Texel{int(std::floor(u01 * kTextureWidth)) % kTextureWidth,
                 int(std::floor(rowFraction * kTextureHeight))};
}

// Every pixel shows the texel its ray meets, give or take one texel where
// rounding may fall either way; background only where the ray passes above
// or below the wall.
void expectMatchesCastRays(const QImage &frame, const View &view) {
    int wrong = 0, exact = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            double rowFraction = 0;
            const auto expected = castRay(view, x, y, frame.width(), frame.height(), rowFraction);
            const Texel shown = texelOf(frame.pixel(x, y));
            const bool nearEdge = std::abs(rowFraction) < 1.5 / kTextureHeight ||
                                  std::abs(rowFraction - 1) < 1.5 / kTextureHeight;
            if (!expected) {
                if (shown.column >= 0 && !nearEdge) ++wrong;
                continue;
            }
            if (shown.column < 0) {
                if (!nearEdge) ++wrong;
                continue;
            }
            const int dc = std::abs(shown.column - expected->column);
            const int columnError = std::min(dc, kTextureWidth - dc);
            const int rowError = std::abs(shown.row - expected->row);
            if (columnError > 1 || rowError > 1) ++wrong;
            if (columnError == 0 && rowError == 0) ++exact;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(exact, frame.width() * frame.height() * 9 / 10);
}

void expectMatchesGolden(const QImage &frame, const QString &name) {
    const QString path = QDir(QStringLiteral(GOLDEN_DIR)).filePath(name + ".png");
    if (qEnvironmentVariableIsSet("PANORAMA_WRITE_GOLDEN")) {
        QDir().mkpath(QStringLiteral(GOLDEN_DIR));
        ASSERT_TRUE(frame.save(path));
        return;
    }
    const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(golden.isNull()) << "missing " << path.toStdString();
    ASSERT_EQ(golden.size(), frame.size());
    int differing = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (golden.pixel(x, y) != frame.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << name.toStdString();
}

class GoldenRender : public PanoramaTest {
protected:
    GoldenRender() { loadCoordinatePicture(kTextureWidth, kTextureHeight); }
    QImage frame() const { return control->picMain()->presentedFrame(); }

public:
    const double maximumPitch = std::atan(3.5) - 0.54;
};

TEST_F(GoldenRender, Yaw0) {
    call("DoEngineSingleLoop");
    ASSERT_EQ(frame().size(), QSize(320, 240));
    expectMatchesGolden(frame(), "yaw0");
    expectMatchesCastRays(frame(), {0, 0});
}

TEST_F(GoldenRender, Yaw90AndThePictureIsNotMirrored) {
    call("SetHorizontalAngle", {automation::Variant::fromSingle(91)});
    call("DoEngineSingleLoop");
    expectMatchesGolden(frame(), "yaw90");
    expectMatchesCastRays(frame(), {90 * 2 * 3.141592 / 360, 0});
    // A quarter of the way round the picture is at the middle of the view;
    // to the right the picture goes on to the right, and its top is up.
    EXPECT_NEAR(texelOf(frame().pixel(160, 120)).column, kTextureWidth / 4, 1);
    EXPECT_GT(texelOf(frame().pixel(240, 120)).column, texelOf(frame().pixel(80, 120)).column);
    EXPECT_LT(texelOf(frame().pixel(160, 60)).row, texelOf(frame().pixel(160, 180)).row);
}

TEST_F(GoldenRender, PitchFullyUp) {
    call("SetVerticalAngle", {automation::Variant::fromSingle(3)});
    call("DoEngineSingleLoop");
    expectMatchesGolden(frame(), "pitch-up");
    expectMatchesCastRays(frame(), {0, -maximumPitch});
    // The view tilts up to just below the wall's top edge.
    EXPECT_GE(texelOf(frame().pixel(160, 0)).row, 0);
    EXPECT_LT(texelOf(frame().pixel(160, 0)).row, 8);
}

TEST_F(GoldenRender, PitchFullyDown) {
    call("SetVerticalAngle", {automation::Variant::fromSingle(1)});
    call("DoEngineSingleLoop");
    expectMatchesGolden(frame(), "pitch-down");
    expectMatchesCastRays(frame(), {0, maximumPitch});
    // The view tilts down to just above the wall's bottom edge.
    EXPECT_GE(texelOf(frame().pixel(160, 239)).row, kTextureHeight - 8);
}

// A box resized while the engine runs shows the frames stretched to its new
// size until the engine is started again.
TEST_F(GoldenRender, ResizedBox) {
    QImage before, stretched;
    runFrames({[&] {
                   before = frame();
                   control->resize(480, 360);
               },
               [&] { stretched = frame(); }});
    ASSERT_EQ(before.size(), QSize(320, 240));
    ASSERT_EQ(stretched.size(), QSize(480, 360));
    expectMatchesGolden(stretched, "resized");
    // Nearest-pixel stretch by 3/2: pixel (x, y) of the frame lands on
    // (ceil(1.5 x), ceil(1.5 y)) of the window.
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(stretched.pixel((3 * x + 1) / 2, (3 * y + 1) / 2), before.pixel(x, y)) << x << "," << y;
}

} // namespace
