#include "panorama/MainControlObject.h"

#include "automation/SafeArray.h"

namespace panorama {

namespace {

using automation::Variant;
using Self = MainControlObject;

// The rectangle argument as a script can give it: an object with the members
// x, y, Width and Height, or an array of those four numbers.
RECTANGLE rectangleOf(const Variant &value) {
    if (value.isArray()) {
        const automation::SafeArray &array = value.arrayValue();
        if (array.dimensions() != 1 || array.size() != 4)
            throw automation::VbError(automation::errc::kTypeMismatch);
        return {array.atFlat(0).toInt32(), array.atFlat(1).toInt32(), array.atFlat(2).toInt32(),
                array.atFlat(3).toInt32()};
    }
    const automation::ObjectRef object = value.toObject();
    if (!object) throw automation::VbError(automation::errc::kObjectVariableNotSet);
    return {object->get(QStringLiteral("x")).toInt32(), object->get(QStringLiteral("y")).toInt32(),
            object->get(QStringLiteral("Width")).toInt32(), object->get(QStringLiteral("Height")).toInt32()};
}

} // namespace

MainControl_ID7 &MainControlObject::live() const {
    if (!control_) throw automation::VbError(automation::errc::kObjectRequired);
    return *control_;
}

const automation::MemberTable<MainControlObject> &MainControlObject::members() {
    static const auto table =
        automation::MemberTable<Self>(QStringLiteral("MainControl_ID7"))
            .property(
                "EndNow", [](Self &s) { return s.live().EndNow(); },
                [](Self &s, bool endNow) { s.live().setEndNow(endNow); })
            .id(0x40030029)
            .method("GetClickedHotspot", [](Self &s) { return s.live().GetClickedHotspot(); })
            .id(0x60030003)
            .method("ResetClickedHotspot", [](Self &s) { return s.live().ResetClickedHotspot(); })
            .id(0x60030004)
            .method("PassHotspotsReference",
                    [](Self &s, Variant &imgRef) { s.live().PassHotspotsReference(imgRef); })
            .id(0x60030005)
            .method("PassTimedEventReference",
                    [](Self &s, Variant &timerRef) { s.live().PassTimedEventReference(timerRef); })
            .id(0x60030006)
            .method("PassActionObjectReference",
                    [](Self &s, Variant &actionObjRef) { s.live().PassActionObjectReference(actionObjRef); })
            .id(0x60030007)
            .method("IsEngineRunning", [](Self &s) { return s.live().IsEngineRunning(); })
            .id(0x60030008)
            .method("Pause",
                    [](Self &s, double interval, std::optional<bool> noDoEvents) {
                        s.live().Pause(interval, noDoEvents.value_or(false));
                    })
            .id(0x6003000B)
            .method("StartEngine", [](Self &s) { s.live().StartEngine(); })
            .id(0x6003000C)
            .method("DoEngineSingleLoop", [](Self &s) { s.live().DoEngineSingleLoop(); })
            .id(0x6003000D)
            .method("StopEngine", [](Self &s) { s.live().StopEngine(); })
            .id(0x60030010)
            .method("LoadPictureFromSTDPicture",
                    [](Self &s, Variant &stdPictureRef, const QString &tempFolder) {
                        s.live().LoadPictureFromSTDPicture(stdPictureRef, tempFolder);
                    })
            .id(0x60030011)
            .method("LoadPictureFromPictureBox",
                    [](Self &s, Variant &picBoxRef, std::optional<bool> skipDebugVar) {
                        s.live().LoadPictureFromPictureBox(picBoxRef, skipDebugVar.value_or(false));
                    })
            .id(0x60030012)
            .method("DrawOnTextureFromPictureBox",
                    [](Self &s, Variant &picBoxRef, int32_t x, int32_t y, int32_t width, int32_t height) {
                        s.live().DrawOnTextureFromPictureBox(picBoxRef, x, y, width, height);
                    })
            .id(0x60030013)
            .method("ResetDrawOnTexture", [](Self &s) { s.live().ResetDrawOnTexture(); })
            .id(0x60030014)
            .method("LockMouse", [](Self &s) { s.live().LockMouse(); })
            .id(0x60030015)
            .method("UnlockMouse", [](Self &s) { s.live().UnlockMouse(); })
            .id(0x60030016)
            .method("SetHorizontalAngle", [](Self &s, float angle) { s.live().SetHorizontalAngle(angle); })
            .id(0x60030017)
            .method("SetVerticalAngle", [](Self &s, float angle) { s.live().SetVerticalAngle(angle); })
            .id(0x60030018)
            .method("SetCylinderHeight", [](Self &s, int32_t height) { s.live().SetCylinderHeight(height); })
            .id(0x60030019)
            .method("BltToPicBox",
                    [](Self &s, Variant &newPicBoxForBlt) { s.live().BltToPicBox(newPicBoxForBlt); })
            .id(0x6003001A)
            .method("DoBltToPicMain", [](Self &s) { s.live().DoBltToPicMain(); })
            .id(0x6003001B)
            .method(
                "MainLoop",
                [](Self &s, std::optional<bool> doNotLoop) { s.live().MainLoop(doNotLoop.value_or(false)); })
            .id(0x6003001D)
            .method("Init", [](Self &s, int32_t windowHandle) { return s.live().Init(windowHandle); })
            .id(0x6003001F)
            .method("LoadTextureFromSTDPicture",
                    [](Self &s, Variant &stdPictureRef) {
                        return s.live().LoadTextureFromSTDPicture(stdPictureRef);
                    })
            .id(0x60030022)
            .method("LoadTextureFromPictureBox",
                    [](Self &s, Variant &picBoxRef, std::optional<bool> skipSomeSteps) {
                        return s.live().LoadTextureFromPictureBox(picBoxRef, skipSomeSteps.value_or(false));
                    })
            .id(0x60030023)
            .method("DrawOnTextureFromPictureBoxActual",
                    [](Self &s, Variant &picBoxRef, Variant &sizeRectangle) {
                        return s.live().DrawOnTextureFromPictureBoxActual(picBoxRef,
                                                                          rectangleOf(sizeRectangle));
                    })
            .id(0x60030024)
            .method(
                "LoadTextureFromFile",
                [](Self &s, Variant &fileName) { return s.live().LoadTextureFromFile(fileName.toString()); })
            .id(0x60030025)
            .method("CleanUp", [](Self &s) { s.live().CleanUp(); })
            .id(0x6003002A)
            .method("LoadTexture",
                    [](Self &s, Variant &fileName) { return s.live().LoadTexture(fileName.toString()); })
            .id(0x60030030)
            .method("PauseComponent", [](Self &s) { s.live().PauseComponent(); })
            .id(0x60030031)
            .method("ResumeComponent", [](Self &s) { s.live().ResumeComponent(); })
            .id(0x60030032)
            .method("GetPictureBoxRef",
                    [](Self &s) {
                        return Variant::fromObject(
                            automation::makeRef<forms::PictureBoxObject>(s.live().picMain()));
                    })
            .id(0x60030033)
            .method("AVIGetNumberOfFrames",
                    [](Self &s, const QString &fileName) { return s.live().AVIGetNumberOfFrames(fileName); })
            .id(0x60030035)
            .method("CalculateMaximumVerticalAngle",
                    [](Self &s) { return s.live().CalculateMaximumVerticalAngle(); })
            .id(0x60030036)
            .method("GetHorizontalCameraAngle", [](Self &s) { return s.live().GetHorizontalCameraAngle(); })
            .id(0x60030037)
            .method("GetVerticalCameraAngle", [](Self &s) { return s.live().GetVerticalCameraAngle(); })
            .id(0x60030038)
            .method("GetPictureWidthInTwips", [](Self &s) { return s.live().GetPictureWidthInTwips(); })
            .id(0x60030039)
            .method("GetPictureHeightInTwips", [](Self &s) { return s.live().GetPictureHeightInTwips(); })
            .id(0x6003003A);
    return table;
}

} // namespace panorama
