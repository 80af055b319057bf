#include "panorama/Camera.h"

#include <cmath>

namespace panorama {

namespace {
constexpr double kCylinderRadius = 100.0;
constexpr double kVerticalMargin = 0.54;

// One correction each way, as the camera keeps its angles within a turn.
float wrapOnce(float angle) {
    if (angle > kFullTurn) angle -= kFullTurn;
    if (angle < 0.0f) angle += kFullTurn;
    return angle;
}
} // namespace

double CalculateMaximumVerticalAngle(int32_t cylinderHeight) {
    return std::atan(cylinderHeight / 2.0 / kCylinderRadius) - kVerticalMargin;
}

CameraAngles RotateCamera(CameraAngles angles, CameraAngles delta, int32_t cylinderHeight) {
    float pitch = angles.pitch + delta.pitch;
    if (pitch > kFullTurn) pitch -= kFullTurn;
    if (pitch < 0.0f) pitch += kFullTurn;
    const float maximum = static_cast<float>(CalculateMaximumVerticalAngle(cylinderHeight));
    const double lowestUp = kFullTurnDouble - static_cast<double>(maximum);
    if (pitch >= maximum && pitch <= kHalfTurn)
        pitch = maximum;
    else if (pitch > kHalfTurn && pitch <= lowestUp)
        pitch = static_cast<float>(lowestUp);
    angles.pitch = pitch;
    angles.yaw = wrapOnce(angles.yaw + delta.yaw);
    angles.roll = wrapOnce(angles.roll + delta.roll);
    return angles;
}

CameraAngles SetCameraAngle(CameraAngles angles, float value, HORIZONTAL_VERTICAL kind,
                            int32_t cylinderHeight) {
    if (kind == HORIZONTAL) {
        angles.yaw = static_cast<float>(value * 2 * 3.141592 / 360);
    } else {
        double pitch = 6.283184 - value * CalculateMaximumVerticalAngle(cylinderHeight);
        if (pitch > 6.283184) pitch -= 6.283184;
        angles.pitch = static_cast<float>(pitch);
    }
    return angles;
}

double verticalCameraAngle(float storedPitch) {
    const double pitch = storedPitch;
    if (pitch >= 0.0 && pitch <= kHalfTurn) return -pitch;
    if (pitch > kHalfTurn && pitch <= kFullTurnDouble) return kFullTurnDouble - pitch;
    return pitch;
}

render::Matrix viewMatrix(const CameraAngles &angles) {
    // The view turns the world against the camera: first back by the yaw
    // about the vertical axis, then back by the pitch about the horizontal one.
    const render::Matrix turned =
        render::multiply(render::rotateYMatrix(-angles.yaw), render::rotateXMatrix(-angles.pitch));
    return render::multiply(turned, render::rotateZMatrix(-angles.roll));
}

} // namespace panorama
