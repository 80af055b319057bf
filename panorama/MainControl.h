#pragma once

#include "automation/Object.h"
#include "forms/PictureBoxObject.h"
#include "forms/Timer.h"
#include "panorama/Camera.h"
#include "panorama/Cylinder.h"
#include "panorama/PanoramaView.h"
#include "render/Device.h"
#include "render/PointerInput.h"
#include "render/Surface.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace panorama {

// The rectangle argument of DrawOnTextureFromPictureBoxActual, in texture
// pixels.
struct RECTANGLE {
    int32_t x = 0;
    int32_t y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The object a host reference holds; null for Nothing and for values that
// are no objects.
inline automation::ObjectRef heldObject(const automation::Variant &reference) {
    return reference.isObject() ? reference.toObject() : automation::ObjectRef();
}

// The cylinder's height limits and its height after creation.
inline constexpr int32_t InitialCylinderHeight = 700;
inline constexpr int32_t MinimumCylinderHeight = 10;
inline constexpr int32_t MaximumCylinderHeight = 12000;

// The panorama control: shows one picture as the inside of a cylinder seen
// from its centre, turns the view with the mouse while the pointer is held in
// its middle, and reports clicks on the hotspots the host lays over the
// picture. Its frame loop runs on the host's thread inside a timer tick and
// lets the host's events run between frames, so host calls that would change
// the graphics objects only leave requests for the next frame.
//
// Host references (HotspotImages, HostTimer, HostActionObject) are kept as
// the Variants the host passed and called late-bound by name only.
class MainControl_ID7 : public QWidget {
    Q_OBJECT
public:
    explicit MainControl_ID7(QWidget *parent = nullptr);
    ~MainControl_ID7() override;

    // Lifecycle and host references.
    bool EndNow() const { return endNow_; }
    void setEndNow(bool endNow);
    int16_t GetClickedHotspot() const { return ClickedHotspot; }
    automation::Variant ResetClickedHotspot();
    void PassHotspotsReference(const automation::Variant &imgRef) { HotspotImages = imgRef; }
    void PassTimedEventReference(const automation::Variant &timerRef) { HostTimer = timerRef; }
    void PassActionObjectReference(const automation::Variant &actionObjRef) {
        HostActionObject = actionObjRef;
    }
    bool IsEngineRunning() const { return EngineRunning; }
    void Pause(double seconds, bool noDoEvents = false);
    void StartEngine();
    void DoEngineSingleLoop();
    void StopEngine() { endNow_ = true; }
    void PauseComponent();
    void ResumeComponent();
    PanoramaView *picMain() const { return picMain_; }
    int32_t GetPictureWidthInTwips() const { return PictureWidthTwips; }
    int32_t GetPictureHeightInTwips() const { return PictureHeightTwips; }

    // Renderer.
    bool Init(int32_t windowHandle);
    // False when the control was destroyed while the loop let the host run.
    bool MainLoop(bool doNotLoop = false);
    void CleanUp();
    void SetHorizontalAngle(float request) { HorizontalAngleRequest = request; }
    void SetVerticalAngle(float request) { VerticalAngleRequest = request; }
    void SetCylinderHeight(int32_t height);
    void BltToPicBox(const automation::Variant &newPicBoxForBlt);
    void DoBltToPicMain() { BltToPicMainRequest = true; }
    double CalculateMaximumVerticalAngle() const;
    double GetHorizontalCameraAngle() const { return Camera.yaw; }
    double GetVerticalCameraAngle() const { return verticalCameraAngle(Camera.pitch); }
    int32_t CylinderHeight() const { return cylinderHeight_; }

    // Textures.
    void LoadPictureFromSTDPicture(const automation::Variant &stdPictureRef, const QString &tempFolder);
    void LoadPictureFromPictureBox(const automation::Variant &picBoxRef, bool skipDebugVar = false);
    void DrawOnTextureFromPictureBox(const automation::Variant &picBoxRef, int32_t x, int32_t y,
                                     int32_t width, int32_t height);
    void ResetDrawOnTexture();
    bool LoadTextureFromSTDPicture(const automation::Variant &stdPictureRef);
    bool LoadTextureFromPictureBox(const automation::Variant &picBoxRef, bool skipSomeSteps = false);
    bool DrawOnTextureFromPictureBoxActual(const automation::Variant &picBoxRef,
                                           const RECTANGLE &sizeRectangle);
    bool LoadTextureFromFile(const QString &fileName);
    bool LoadTexture(const QString &fileName);
    int32_t AVIGetNumberOfFrames(const QString &fileName) const;
    // The current texture's pixels; null when there is none.
    QImage textureImage() const;

    // Mouse look and hotspots.
    void LockMouse();
    void UnlockMouse();
    bool isMouseLocked() const { return MouseLocked; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Engine.
    void RunEngine(bool single);
    bool renderFrame();
    void carryOutTextureRequests();
    void carryOutAngleRequests();
    void drawScene();
    void copyFrameToRequestedBoxes();
    void setCamera(const CameraAngles &angles);
    QRect windowRect() const;
    QWidget *windowOf(int32_t windowHandle) const;
    // A message box of the control: the pointer is let go first.
    void showError(const QString &text);

    // Textures.
    std::shared_ptr<render::Surface> CreateSurfaceFromPictureBox(const automation::Variant &picBoxRef) const;
    std::shared_ptr<render::Surface>
    CreateSurfaceFromStdPicture(const automation::Variant &stdPictureRef) const;
    void setStageTexture(std::shared_ptr<render::Surface> texture);
    class MouseBracket;

    // Mouse look.
    void InitDirectInputMouse();
    void ReleaseDirectInputMouse();
    void acquireMouse();
    void unacquireMouse();
    void mouseLook();
    int pickAtCamera();
    void showHoverPointer(int hotspot);
    void picMain_MouseDown(int button);
    void callHost(const automation::Variant &host, const char *member);

    PanoramaView *picMain_;
    forms::Timer *timerStartEngine_;
    int32_t picMainWindow_;

    bool endNow_ = false;
    int32_t cylinderHeight_ = InitialCylinderHeight;
    bool MouseLocked = false;
    bool EngineRunning = false;
    bool ComponentPaused = false;
    bool NewPictureRequest = false;
    float HorizontalAngleRequest = 0;
    float VerticalAngleRequest = 0;
    automation::Ref<forms::PictureBoxObject> PanoramaPictureBox;
    int32_t PictureWidthTwips = 0;
    int32_t PictureHeightTwips = 0;
    int16_t ClickedHotspot = 0;
    automation::Variant HotspotImages;
    automation::Variant HostTimer;
    automation::Variant HostActionObject;
    automation::Ref<forms::PictureBoxObject> BltTarget;
    bool BltToPicMainRequest = false;
    std::vector<automation::Variant> DrawQueuePictures;
    std::vector<RECTANGLE> DrawQueueRectangles;

    // Graphics objects, from Init to CleanUp.
    QPointer<QWidget> primaryWindow_;
    std::optional<render::Surface> backBuffer_;
    std::unique_ptr<render::Device> device_;
    std::shared_ptr<render::Surface> TextureSurface;
    QRect WindowRect;
    QRect BackBufferRect;
    std::vector<Strip> Strips;
    CameraAngles Camera;

    // The relative mouse, from engine set-up to its end.
    std::unique_ptr<render::RelativeMouse> mouseDevice_;
};

} // namespace panorama
