// The scripting object's interface as scripts see it: the request variables,
// then the 81 methods in their order.
#include "game/VBScriptActionModule.h"

#include "automation/Variant.h"
#include "common/DisplayMessage.h"
#include "common/ErrorBox.h"
#include "common/LeadingNumber.h"
#include "common/PlayerVersion.h"
#include "common/StopRoutines.h"
#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "core/FrameTexts.h"
#include "core/LoadPicture.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "engine/FrameHotspots.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "presentation/FrameTransitions.h"
#include "project/MediaFiles.h"
#include "project/ProjectFolders.h"
#include "project/ProjectInformation.h"
#include "scripting/ControlObjects.h"
#include "system/PathResolver.h"
#include "timers/TimedEvents.h"
#include "window/DisplayModes.h"

#include <QImageWriter>

using automation::ObjectRef;
using automation::Ref;
using automation::Variant;
using A = VBScriptActionModule;

namespace {

Game &GameOf(A &action);

// The control a script passed by reference.
QObject &ControlArgument(Variant &reference) {
    const ObjectRef object = reference.toObject();
    auto control = object.dynamicCast<ControlObject>();
    if (!control)
        throw automation::VbError(object ? automation::errc::kTypeMismatch
                                         : automation::errc::kObjectRequired);
    return control->control();
}

// The picture of a game media file, with the missing-file rules of pictures:
// the media lookup warns, and a file that exists nowhere gives no picture.
std::optional<QImage> LoadAreasPicture(const QString &sFileName, QString *resolved) {
    if (sFileName.isEmpty()) return QImage();
    *resolved = ResolveMediaFile(ScriptFileInFolder(ProjectFolders.AreasFolder, sFileName));
    if (!sys::fileExists(*resolved)) return std::nullopt;
    return LoadPicture(*resolved);
}

QString PictureSentence(const QString &start, const QString &path, const std::exception &error) {
    return start + QStringLiteral("\r\n") + path + QStringLiteral("'.\r\n\r\n") + ErrorDescription(error);
}

void LoadAPicture(Variant &refControl, const QString &sFileName) {
    QString resolved;
    try {
        const std::optional<QImage> picture = LoadAreasPicture(sFileName, &resolved);
        if (!picture) return;
        refControl.toObject()->set(QStringLiteral("Picture"),
                                   Variant::fromObject(automation::makeRef<forms::PictureObject>(*picture)));
    } catch (const std::exception &error) {
        ShowErrorBox(
            PictureSentence(QStringLiteral(" Error loading the following picture:'"), resolved, error));
    }
}

ObjectRef LoadGraphicFile(const QString &sFileName) {
    QString resolved;
    try {
        const std::optional<QImage> picture = LoadAreasPicture(sFileName, &resolved);
        if (!picture) return {};
        return automation::makeRef<forms::PictureObject>(*picture);
    } catch (const std::exception &error) {
        ShowErrorBox(
            PictureSentence(QStringLiteral(" Error loading the following graphic file:'"), resolved, error));
        return {};
    }
}

// The platform's load or unload of a control-array element: True when it
// worked, and no error ever reaches the script.
bool LoadOrUnload(Variant &reference, bool load) {
    try {
        auto control = reference.toObject().dynamicCast<ControlObject>();
        if (!control) return false;
        load ? control->Load() : control->Unload();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

ObjectRef GetVariableReferenceFromName(Game &game, const QString &sVariableName) {
    const QString name = sVariableName.toLower();
    VariantCollection &variants = game.VariablesVariant();
    for (int n = 1; n <= variants.Count(); ++n)
        if (variants.Item(n).Name.toLower() == name) return ObjectRef(&variants.Item(n));
    VariablesCollection &integers = game.Variables();
    for (int n = 1; n <= integers.Count(); ++n)
        if (integers.Item(n).Name.toLower() == name) return ObjectRef(&integers.Item(n));
    return {};
}

void SaveAPicture(Variant &PictureBoxRef, const QString &sFileName) {
    const QImage picture = ControlPicture(ControlArgument(PictureBoxRef));
    if (picture.isNull()) throw automation::VbError(automation::errc::kInvalidProcedureCall);
    // A name that leads out of the game's folders names no file it may write.
    const QString path = sys::resolveForWrite(sFileName);
    if (path.isEmpty()) throw automation::VbError(automation::errc::kFileNotFound);
    QImageWriter writer(path, "bmp");
    if (!writer.write(picture)) throw automation::VbError(automation::errc::kPathFileAccessError);
    sys::invalidatePathCache(path);
}

} // namespace

const automation::MemberTable<A> &A::members() {
    static const auto table =
        automation::MemberTable<A>(QStringLiteral("VBScriptActionModule"))
            // Request variables.
            .property(
                "sFrameToLoad", [](A &a) { return a.sFrameToLoad; },
                [](A &a, const QString &v) { a.sFrameToLoad = v; })
            .property(
                "iHotspotNumber", [](A &a) { return a.iHotspotNumber; },
                [](A &a, int16_t v) { a.iHotspotNumber = v; })
            .property(
                "dTransitionDuration", [](A &a) { return a.dTransitionDuration; },
                [](A &a, double v) { a.dTransitionDuration = v; })
            .property(
                "iTransitionNumber", [](A &a) { return a.iTransitionNumber; },
                [](A &a, int16_t v) { a.iTransitionNumber = v; })
            .property(
                "bStopGame", [](A &a) { return a.bStopGame; }, [](A &a, bool v) { a.bStopGame = v; })
            .property(
                "bPopupLoadGame", [](A &a) { return a.bPopupLoadGame; },
                [](A &a, bool v) { a.bPopupLoadGame = v; })
            .property(
                "bPopupSaveGame", [](A &a) { return a.bPopupSaveGame; },
                [](A &a, bool v) { a.bPopupSaveGame = v; })
            // Methods 1 to 28.
            .method("PopupSaveGame", [](A &a) { a.bPopupSaveGame = true; })
            .method("PopupLoadGame", [](A &a) { a.bPopupLoadGame = true; })
            .method(
                "GoToFrame",
                [](A &a, const QString &name, std::optional<double> duration, std::optional<int16_t> number) {
                    a.GoToFrame(name, duration.value_or(0), number.value_or(0));
                })
            .method("ResetRemovedHotspots", [](A &a) { a.ResetRemovedHotspots(); })
            .method("ResetModule", [](A &a) { a.ResetModule(); })
            .method("StopEverything", [](A &a) { HaltGame(GameOf(a)); })
            .method("Message", [](A &, const QString &text) { DisplayMessage(text, true, false); })
            .method("AddItem",
                    [](A &a, const QString &text, std::optional<bool> doNotPopup) {
                        GameOf(a).AddPickedObject(text, doNotPopup.value_or(false));
                    })
            .method("SendEmail", [](A &a, const QString &address) { a.SendEmail(address); })
            .method("OpenURL", [](A &a, const QString &url) { a.OpenURL(url); })
            .method("OpenFile", [](A &a, const QString &title) { a.OpenFile(title); })
            .method("OpenExeFileAndWait", [](A &a, const QString &title) { a.OpenExeFileAndWait(title); })
            .method("LoadAPicture",
                    [](A &, Variant &control, const QString &file) { LoadAPicture(control, file); })
            .method("LoadGraphicFile", [](A &, const QString &file) { return LoadGraphicFile(file); })
            .method("GetHotspotNumber", [](A &a) { return Variant::fromInt16(a.iHotspotNumber); })
            .method("GetPath", [](A &a, std::optional<int16_t> path) { return a.GetPath(path.value_or(0)); })
            .method("HideInventoryButton", [](A &a) { a.HideInventoryButton(); })
            .method("ShowInventoryButton", [](A &a) { a.ShowInventoryButton(); })
            .method("GetClickPositionX",
                    [](A &a) { return Variant::fromInt16(GameParts::input(GameOf(a)).LastClickX); })
            .method("GetClickPositionY",
                    [](A &a) { return Variant::fromInt16(GameParts::input(GameOf(a)).LastClickY); })
            .method("GetTransitionsStatus",
                    [](A &a) { return !GameParts::transitions(GameOf(a)).TransitionsDisabled; })
            .method("GetEffectsStatus", [](A &a) { return !GameParts::rippling(GameOf(a)).EffectsDisabled; })
            .method("GetFullScreenStatus", [](A &) { return !ProjectInformation.WindowedMode; })
            .method("InvertTransitionsStatus", [](A &a) { GameOf(a).EnableOrDisableTransitions(); })
            .method("InvertEffectsStatus", [](A &a) { GameOf(a).EnableOrDisableEffects(); })
            .method("InvertFullScreenStatus", [](A &a) { GameOf(a).ToggleFullScreen(); })
            .method("DisableRightClick", [](A &a) { GameOf(a).RightClickWasDisabledViaVBScript = true; })
            .method("EnableRightClick", [](A &a) { GameOf(a).RightClickWasDisabledViaVBScript = false; })
            // Methods 29 to 55.
            .method("RemoveAllItems", [](A &a) { a.RemoveAllItems(); })
            .method("RemoveItem",
                    [](A &a, const QString &name, std::optional<bool> duplicates) {
                        a.RemoveItem(name, duplicates.value_or(false));
                    })
            .method("CreateObject", [](A &a, Variant &vArgument) { return a.CreateObject(vArgument); })
            .method("LoadControl", [](A &, Variant &object) { return LoadOrUnload(object, true); })
            .method("UnloadControl", [](A &, Variant &object) { return LoadOrUnload(object, false); })
            .method("GetQZVersion", [](A &) { return QString(PlayerVersionText); })
            .method("ChangeDisplayResolution",
                    [](A &, int16_t index) {
                        try {
                            ChangeResolutionByIndex(index);
                        } catch (const std::exception &error) {
                            ShowErrorBox(QStringLiteral(" Error changing display resolution. ") +
                                         ErrorDescription(error));
                        }
                    })
            .method("ChangeDisplayResolutionOnLoadGame",
                    [](A &a, Variant &index) { GameOf(a).LoadGameResolutionIndex = index.toInt16(); })
            .method("GetDisplayResolutionX", [](A &) { return Variant::fromInt32(GetDesktopWidth()); })
            .method("GetDisplayResolutionY", [](A &) { return Variant::fromInt32(GetDesktopHeight()); })
            .method("GetProjectWidth",
                    [](A &) { return Variant::fromInt16(ProjectInformation.ProjectWidth); })
            .method("GetProjectHeight",
                    [](A &) { return Variant::fromInt16(ProjectInformation.ProjectHeight); })
            .method("GetProjectName", [](A &) { return ProjectInformation.ProjectName; })
            .method("GetProjectTitle", [](A &) { return ProjectInformation.ProjectTitle; })
            .method("GetNumberOfFrames", [](A &) { return int16_t(0); })
            .method("IsRunningFromEditor", [](A &) { return false; })
            .method("AllowControlsReferencesNextTime",
                    [](A &a) {
                        GameParts::frameOpening(GameOf(a)).ControlReferencesMode =
                            ControlReferences::EveryControlByBareName;
                    })
            .method("DoNotAllowControlsReferencesNextTime",
                    [](A &a) {
                        GameParts::frameOpening(GameOf(a)).ControlReferencesMode =
                            ControlReferences::EachControlByItsObject;
                    })
            .method("GetCurrentFrameName", [](A &a) { return GameOf(a).CurrentFrameName; })
            .method("GetMergedHotspotIndex",
                    [](A &a) {
                        return Variant::fromInt16(GameParts::hotspots(GameOf(a)).FirstMergedHotspotIndex);
                    })
            .method("GetMergedTextIndex",
                    [](A &a) {
                        return Variant::fromInt16(GameParts::frameTexts(GameOf(a)).FirstMergedTextIndex);
                    })
            .method("Quit",
                    [](A &a) {
                        a.bStopGame = true;
                        return Variant();
                    })
            .method("CreateTimedEvent",
                    [](A &a, Variant duration, const QString &code, std::optional<bool> repeat) {
                        return GameParts::timedEvents(GameOf(a)).CreateTimedEvent(duration, code,
                                                                                  repeat.value_or(false));
                    })
            .method("RemoveTimedEvent",
                    [](A &a, int16_t index) { GameParts::timedEvents(GameOf(a)).RemoveTimedEvent(index); })
            .method("SaveParameter",
                    [](A &a, const QString &name, Variant value) { a.SaveParameter(name, value); })
            .method("LoadParameter", [](A &a, const QString &name,
                                        Variant fallback) { return a.LoadParameter(name, fallback); })
            .method("ChangeDefaultCursor", [](A &a, const QString &file) { a.ChangeDefaultCursor(file); })
            // Methods 56 to 81.
            .method("ReadINI", [](A &a, const QString &file, const QString &section,
                                  const QString &key) { return a.ReadINI(file, section, key); })
            .method("WriteINI",
                    [](A &a, const QString &file, const QString &section, const QString &key, Variant value) {
                        return a.WriteINI(file, section, key, value.toString());
                    })
            .method("DDir",
                    [](A &a, std::optional<QString> path, std::optional<int16_t> attributes) {
                        return a.DDir(path.value_or(QString()), attributes.value_or(0));
                    })
            .method("AddComponent",
                    [](A &a, const QString &progId, const QString &name,
                       std::optional<bool> duringTransitions, std::optional<bool> beforeAlphablending) {
                        GameOf(a).AddAdditionalComponent(progId, name, duringTransitions.value_or(false),
                                                         beforeAlphablending.value_or(false));
                    })
            .method("RemoveComponent",
                    [](A &a, const QString &name) { GameOf(a).RemoveAdditionalComponent(name); })
            .method("Component", [](A &a, const QString &name) { return GameOf(a).GetComponentRef(name); })
            .method("DoesComponentExist",
                    [](A &a, const QString &name) { return a.DoesComponentExist(name); })
            .method("InterceptComponentEvents", [](A &, const QString &) {})
            .method("IsComponentInstalled",
                    [](A &a, const QString &progId) { return GameOf(a).DoesProgIDExist(progId); })
            .method("NO_FILE_SELECTED", [](A &) { return QString(); })
            .method("GetVariableReferenceFromName",
                    [](A &a, const QString &name) { return GetVariableReferenceFromName(GameOf(a), name); })
            .method("DOUBLEQUOTES", [](A &) { return QStringLiteral("\""); })
            .method("NEWLINE", [](A &) { return QStringLiteral("\r\n"); })
            .method("ConvertQuotesIntoDoubleQuotes",
                    [](A &, Variant &text) { return text.toString().replace(u'"', QStringLiteral("\"\"")); })
            .method("ConvertToNumber",
                    [](A &, Variant value) { return Variant::fromDouble(LeadingNumber(value.toString())); })
            .method("GetEncryptedFileName",
                    [](A &a, const QString &name) { return a.GetEncryptedFileName(name); })
            .method("RefreshWindow", [](A &a) { GameOf(a).repaint(); })
            .method("QuitDialogue", [](A &a) { GameParts::dialogues(GameOf(a)).CloseDialogue(); })
            .method("UpdateHotspotsState", [](A &a) { GameOf(a).ShowOrNotShowAreas(); })
            .method("DoComponentsEvents", [](A &a) { a.DoComponentsEvents(); })
            .method("CaptureFrame",
                    [](A &a, Variant &box, std::optional<bool> withoutScreenCapture) {
                        auto *target = qobject_cast<forms::PictureBox *>(&ControlArgument(box));
                        if (!target) throw automation::VbError(automation::errc::kTypeMismatch);
                        if (withoutScreenCapture.value_or(false))
                            GameOf(a).CaptureCurrentFrame(target);
                        else
                            GameOf(a).CaptureActualFrame(target);
                    })
            .method("SaveAPicture", [](A &, Variant &box, const QString &file) { SaveAPicture(box, file); })
            .method("SimulateHotspotClick", [](A &a, int16_t index) { a.SimulateHotspotClick(index); })
            .method("ShowMenu", [](A &a) { GameOf(a).ShowMenus(false); })
            .method("HideMenu", [](A &a) { GameOf(a).HideMenus(); })
            .method("SetTransitionDestination", [](A &a, Variant &box) {
                auto *target = qobject_cast<forms::PictureBox *>(&ControlArgument(box));
                if (!target) throw automation::VbError(automation::errc::kTypeMismatch);
                GameParts::transitions(GameOf(a)).TransitionDestination = target;
            });
    return table;
}

namespace {
Game &GameOf(A &action) {
    return action.game();
}
} // namespace
