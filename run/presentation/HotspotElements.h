#pragma once

class AniGifFrame;
class AniGifPicture;
namespace forms {
class ImageControl;
template <typename T>
class ControlArray;
} // namespace forms

// The hotspot elements of the frame on screen, kept by the frame engine:
// element i of each array belongs to hotspot i, element 0 is the template.
// An animated hotspot's `Area` element names its animation by WhatsThisHelpID.
struct HotspotElements {
    forms::ControlArray<forms::ImageControl> &Area;
    forms::ControlArray<AniGifFrame> &AniGifBox;
    forms::ControlArray<AniGifPicture> &AniGif;
};
