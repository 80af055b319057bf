#include "panorama/MainControl.h"

#include "automation/VbError.h"
#include "forms/BusyPointer.h"
#include "forms/ControlReference.h"
#include "panorama/AviHeader.h"
#include "render/TextureFormats.h"
#include "system/FileSizeLimits.h"
#include "system/PathResolver.h"

#include <QPainter>
#include <QScopeGuard>

#include <limits>

namespace panorama {

namespace {

// What the graphics layer raises: a call on an object that does not exist
// (no engine set up), and a call it refuses (a surface or rectangle it cannot
// take).
[[noreturn]] void throwNoGraphicsObject() {
    throw automation::VbError(automation::errc::kObjectVariableNotSet);
}
[[noreturn]] void throwGraphicsRefused() {
    throw automation::VbError(automation::errc::kInvalidProcedureCall);
}

// The first 32-bit RGB texture format without alpha the device offers.
bool deviceOffersTextureFormat() {
    constexpr uint32_t unwanted = render::kPixelFormatAlphaPixels | render::kPixelFormatLuminance |
                                  render::kPixelFormatBumpLuminance | render::kPixelFormatBumpDuDv;
    for (const render::PixelFormat &format : render::deviceTextureFormats())
        if ((format.flags & unwanted) == 0 && format.fourCC == 0 && format.rgbBitCount == 32) return true;
    return false;
}

// A picture box as the host passes it: a box object, or the host's
// reference to a picture box of its window.
forms::PictureBox &pictureBoxOf(const automation::Variant &picBoxRef) {
    const automation::ObjectRef object = picBoxRef.toObject();
    if (auto box = object.dynamicCast<forms::PictureBoxObject>()) return box->live();
    if (auto *reference = dynamic_cast<forms::ControlReference *>(object.get()))
        if (auto *box = qobject_cast<forms::PictureBox *>(&reference->referencedControl())) return *box;
    throw automation::VbError(automation::errc::kObjectRequired);
}

const forms::PictureObject &pictureOf(const automation::Variant &stdPictureRef) {
    auto picture = stdPictureRef.toObject().dynamicCast<forms::PictureObject>();
    if (!picture) throw automation::VbError(automation::errc::kObjectRequired);
    return *picture;
}

// A picture's size as its HIMETRIC size converts to whole pixels.
QSize picturePixelSize(const QImage &picture) {
    return {forms::himetricToPixels(forms::pixelsToHimetric(picture.width())),
            forms::himetricToPixels(forms::pixelsToHimetric(picture.height()))};
}

// The size of what a picture box shows, as a texture takes it: its picture's
// where it has one, which may be larger than the box; otherwise the box's own
// image, for a box that holds only what a script drew on it.
QSize shownPictureSize(const forms::PictureBox &box, const QImage &image) {
    return picturePixelSize(box.Picture().isNull() ? image : box.Picture());
}

std::shared_ptr<render::Surface> surfaceOfSize(const QSize &size) {
    auto surface = render::Surface::create(size.width(), size.height());
    if (!surface) throwGraphicsRefused();
    return std::make_shared<render::Surface>(std::move(*surface));
}

} // namespace

// Texture work runs with the relative mouse released; it is taken again
// afterwards, whatever the outcome, unless the host has paused the control.
class MainControl_ID7::MouseBracket {
public:
    explicit MouseBracket(MainControl_ID7 &control) : control_(control) { control_.unacquireMouse(); }
    ~MouseBracket() {
        if (!control_.ComponentPaused_) control_.acquireMouse();
    }
    MouseBracket(const MouseBracket &) = delete;
    MouseBracket &operator=(const MouseBracket &) = delete;

private:
    MainControl_ID7 &control_;
};

// The picture gives the sizes only: the next frame still builds the texture
// from the stored picture box.
void MainControl_ID7::LoadPictureFromSTDPicture(const automation::Variant &stdPictureRef, const QString &) {
    const forms::PictureObject &picture = pictureOf(stdPictureRef);
    PictureWidthTwips_ = forms::himetricToTwips(picture.width());
    PictureHeightTwips_ = forms::himetricToTwips(picture.height());
    NewPictureRequest_ = true;
}

void MainControl_ID7::LoadPictureFromPictureBox(const automation::Variant &picBoxRef, bool skipDebugVar) {
    if (!skipDebugVar) {
        forms::PictureBox &box = pictureBoxOf(picBoxRef);
        const QSize picture = shownPictureSize(box, box.Image());
        PanoramaPictureBox_ = automation::makeRef<forms::PictureBoxObject>(&box);
        PictureWidthTwips_ = forms::himetricToTwips(forms::pixelsToHimetric(picture.width()));
        PictureHeightTwips_ = forms::himetricToTwips(forms::pixelsToHimetric(picture.height()));
    }
    NewPictureRequest_ = true;
}

void MainControl_ID7::DrawOnTextureFromPictureBox(const automation::Variant &picBoxRef, int32_t x, int32_t y,
                                                  int32_t width, int32_t height) {
    DrawQueuePictures_.push_back(picBoxRef.deref());
    DrawQueueRectangles_.push_back({x, y, width, height});
}

void MainControl_ID7::ResetDrawOnTexture() {
    DrawQueuePictures_.assign(1, automation::Variant());
    DrawQueueRectangles_.assign(1, RECTANGLE());
}

std::shared_ptr<render::Surface>
MainControl_ID7::CreateSurfaceFromPictureBox(const automation::Variant &picBoxRef) const {
    const forms::PictureBox &box = pictureBoxOf(picBoxRef);
    const QImage shown = box.Image();
    auto surface = surfaceOfSize(shownPictureSize(box, shown));
    // The box's device context: its picture with the drawings made on it.
    // Where the box is smaller than its picture, the picture shows.
    QPainter painter(&surface->image());
    painter.drawImage(QPoint(0, 0), box.Picture());
    painter.drawImage(QPoint(0, 0), shown);
    return surface;
}

std::shared_ptr<render::Surface>
MainControl_ID7::CreateSurfaceFromStdPicture(const automation::Variant &stdPictureRef) const {
    const QImage &picture = pictureOf(stdPictureRef).image();
    auto surface = surfaceOfSize(picturePixelSize(picture));
    render::stretchCopy(surface->image(), surface->rect(), picture, picture.rect());
    return surface;
}

void MainControl_ID7::setStageTexture(std::shared_ptr<render::Surface> texture) {
    if (!device_) throwNoGraphicsObject();
    device_->setTexture(std::move(texture));
    sceneChanged();
}

bool MainControl_ID7::LoadTextureFromPictureBox(const automation::Variant &picBoxRef, bool skipSomeSteps) {
    MouseBracket bracket(*this);
    if (!skipSomeSteps) {
        // Picture textures take the display's format: no format search.
        TextureSurface_ = CreateSurfaceFromPictureBox(picBoxRef);
    }
    setStageTexture(TextureSurface_);
    return true;
}

bool MainControl_ID7::LoadTextureFromSTDPicture(const automation::Variant &stdPictureRef) {
    MouseBracket bracket(*this);
    if (!deviceOffersTextureFormat()) return false;
    TextureSurface_ = CreateSurfaceFromStdPicture(stdPictureRef);
    setStageTexture(TextureSurface_);
    return true;
}

bool MainControl_ID7::DrawOnTextureFromPictureBoxActual(const automation::Variant &picBoxRef,
                                                        const RECTANGLE &sizeRectangle) {
    MouseBracket bracket(*this);
    const std::shared_ptr<render::Surface> picture = CreateSurfaceFromPictureBox(picBoxRef);
    if (!device_ || !device_->texture()) throwNoGraphicsObject();
    render::Surface &texture = *device_->texture();
    const QRect from(0, 0, sizeRectangle.Width, sizeRectangle.Height);
    const QRect to(sizeRectangle.x, sizeRectangle.y, sizeRectangle.Width, sizeRectangle.Height);
    // The copy is refused, as a blit with a rectangle outside its surface is.
    if (from.isEmpty() || !picture->rect().contains(from) || !texture.rect().contains(to))
        throwGraphicsRefused();
    texture.blt(to, picture->image(), from);
    sceneChanged();
    return true;
}

bool MainControl_ID7::LoadTextureFromFile(const QString &fileName) {
    MouseBracket bracket(*this);
    forms::setScreenPointer(forms::ScreenPointer::Hourglass);
    // Back to the default pointer on every way out, a failed load included.
    const auto restorePointer = qScopeGuard([] { forms::setScreenPointer(forms::ScreenPointer::Default); });
    if (!deviceOffersTextureFormat()) return false;
    const QImage image(sys::resolveExisting(fileName));
    auto surface = render::Surface::fromImage(image);
    if (!surface) throwGraphicsRefused();
    TextureSurface_ = std::make_shared<render::Surface>(std::move(*surface));
    setStageTexture(TextureSurface_);
    return true;
}

bool MainControl_ID7::LoadTexture(const QString &fileName) {
    if (!deviceOffersTextureFormat()) return false;
    const QString real = sys::resolveExisting(fileName);
    if (sys::isFileLargerThan(real, sys::kLargestPictureFileBytes)) return false;
    auto surface = render::Surface::fromImage(QImage(real));
    if (!surface) return false;
    TextureSurface_ = std::make_shared<render::Surface>(std::move(*surface));
    if (!device_) return false;
    device_->setTexture(TextureSurface_);
    sceneChanged();
    return true;
}

int32_t MainControl_ID7::AVIGetNumberOfFrames(const QString &fileName) const {
    const QString path = sys::resolveExisting(fileName);
    if (path.isEmpty()) return 0;
    const std::optional<uint32_t> frames = aviFileFrameCount(path);
    if (!frames || *frames > uint32_t(std::numeric_limits<int32_t>::max())) return 0;
    return int32_t(*frames);
}

QImage MainControl_ID7::textureImage() const {
    return TextureSurface_ ? TextureSurface_->image() : QImage();
}

} // namespace panorama
