// A fixture game with the panorama control library in its RADuzi folder and
// a plug-in whose frame action shows a panorama: the frame's on-load script
// adds the control, points it at a picture and starts it; a click on the
// panorama's hotspot reaches the plug-in's script through the host timer and
// changes frame.
#include "EngineTestGame.h"
#include "EventPump.h"
#include "PluginFileBuilder.h"

#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/PictureBoxObject.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "render/PointerInput.h"
#include "scripting/ControlLibraryRegistration.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

// The offscreen platform has no pointer to hold.
class NoPointer final : public render::PointerBackend {
public:
    void confine(QWidget *, const QRect &) override {}
    void releaseConfinement() override {}
    QPoint readMotion() override { return {}; }
};

const char *const kPanoramaProcedures =
    "Sub ShowPanorama(picture)\r\n"
    "  Action.AddComponent ~QZPanoramaControl.MainControl_ID7~, ~Pano~\r\n"
    "  Set pano = Action.Component(~Pano~)\r\n"
    "  pano.Move 0, 0, 4800, 3600\r\n"
    "  pano.Visible = True\r\n"
    "  Action.LoadControl PictureBoxObject(1)\r\n"
    "  Action.LoadAPicture PictureBoxObject(1), picture\r\n"
    // One hotspot over the whole picture (512 by 128 pixels in twips).
    "  Action.LoadControl ImageBoxObject(1)\r\n"
    "  ImageBoxObject(1).Left = 0 : ImageBoxObject(1).Top = 0 : ImageBoxObject(1).Width = 7680 : "
    "ImageBoxObject(1).Height = 1920\r\n"
    "  ImageBoxObject(1).Visible = True\r\n"
    "  Action.LoadControl TimerObject(1)\r\n"
    "  TimerObject(1).Interval = 0\r\n"
    "  TimerObject(1).Enabled = True\r\n"
    "  pano.Object.PassHotspotsReference ImageBoxObject\r\n"
    "  pano.Object.PassTimedEventReference TimerObject(1)\r\n"
    "  pano.Object.PassActionObjectReference Action\r\n"
    "  pano.Object.LoadPictureFromPictureBox PictureBoxObject(1)\r\n"
    // Looking at the middle of the picture.
    "  pano.Object.SetHorizontalAngle 180\r\n"
    "  pano.Object.StartEngine\r\n"
    "End Sub\r\n"
    // The host timer: a click on the panorama's hotspot leaves the frame.
    "Sub TimerObject1()\r\n"
    "  TimerObject(1).Interval = 0\r\n"
    "  Set pano = Action.Component(~Pano~)\r\n"
    "  If pano.Object.GetClickedHotspot = 1 Then\r\n"
    "    pano.Object.ResetClickedHotspot\r\n"
    "    pano.Object.StopEngine\r\n"
    "    Action.RemoveComponent ~Pano~\r\n"
    "    Action.GoToFrame ~Beach~\r\n"
    "  End If\r\n"
    "End Sub";

// A frame of a black background whose only content is its plug-in actions.
fixture::FrameFile FrameWithPluginActions(const QString &actions) {
    fixture::FrameFile frame;
    frame.BackgroundKind = fixture::variant(0);
    frame.Background = fixture::variant("0");
    frame.groups = fixture::kFramePluginActionsGroup;
    frame.PluginActions = actions;
    return frame;
}

class PanoramaEndToEndTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        previousPointer = render::setPointerBackend(std::make_unique<NoPointer>());
    }
    void TearDown() override {
        game().ResetComponents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        render::setPointerBackend(std::move(previousPointer));
        EngineTest::TearDown();
    }

    // The player clicks the panorama "Pano" until it reports the hotspot in
    // front (a click before the first frame has taken in the picture reports
    // nothing) and the plug-in's host-timer procedure leaves for `frame`.
    // Everything runs inside the panorama's frame loop, as in a game: the
    // player looks until `seen` holds before the first click.
    ::testing::AssertionResult clickHotspotUntilFrame(const QString &frame,
                                                      const std::function<bool()> &seen = {}) {
        const automation::ObjectRef pano = game().GetComponentRef("Pano");
        if (!pano) return ::testing::AssertionFailure() << "no panorama";
        const automation::ObjectRef control = pano->get("Object").toObject();
        const auto view = control->call("GetPictureBoxRef").toObject().dynamicCast<forms::PictureBoxObject>();
        if (!view) return ::testing::AssertionFailure() << "no panorama picture box";

        // The script timers' tick stands in here for the game window's own:
        // it runs the procedure named after the timer and carries out its
        // requests.
        forms::Timer &hostTimer = game().TimerObject().at(1);
        hostTimer.onTimer([this] { game().ExecuteVBScriptAndConsequences("TimerObject1", true); });

        QObject timers; // ends the timers below with this call
        std::function<void()> clickWhenRunning = [&] {
            if (game().CurrentFrameName == frame || hostTimer.Interval() > 0) return;
            try {
                if (control->call("IsEngineRunning").toBool() && (!seen || seen()))
                    QTest::mouseClick(view->box(), Qt::LeftButton, {}, QPoint(10, 10));
            } catch (const std::exception &) {
                return; // the control is gone
            }
            QTimer::singleShot(20, &timers, clickWhenRunning);
        };
        QTimer::singleShot(1, &timers, clickWhenRunning);
        // A failing test must not keep the loop running.
        QTimer::singleShot(20000, &timers, [&] {
            try {
                control->call("StopEngine");
            } catch (const std::exception &) {
                // The control is gone already.
            }
        });
        if (!pumpUntil([&] { return game().CurrentFrameName == frame; }, 30000))
            return ::testing::AssertionFailure() << errorSentences().join("|").toStdString();
        // A removed control goes once its frame loop lets the messages run.
        const auto stopped = [&] {
            try {
                return !control->call("IsEngineRunning").toBool();
            } catch (const automation::VbError &error) {
                return error.number() == automation::errc::kObjectRequired;
            }
        };
        if (!pumpUntil(stopped, 30000)) return ::testing::AssertionFailure() << "the engine still runs";
        return ::testing::AssertionSuccess();
    }

    // Whether the panorama "Pano" shows a pixel of this colour.
    bool panoramaShows(QRgb colour) {
        const automation::ObjectRef pano = game().GetComponentRef("Pano");
        if (!pano) return false;
        const automation::ObjectRef control = pano->get("Object").toObject();
        const auto view = control->call("GetPictureBoxRef").toObject().dynamicCast<forms::PictureBoxObject>();
        if (!view) return false;
        const QImage shown = view->box()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == colour) return true;
        return false;
    }

    // A game whose frame "View" shows a panorama through the plug-in with
    // these procedures; its hotspot leads to the frame "Beach".
    void writePanoramaGame(const QString &procedures) {
        QFile library(PANORAMA_LIBRARY);
        ASSERT_TRUE(library.open(QIODevice::ReadOnly));
        builder->writeBytes("RADuzi\\QZPanoramaPlugin_ID7.ocx", library.readAll());
        builder->linkPlayerLibraries();
        RegisterGameControlLibraries();
        ASSERT_TRUE(game().DoesProgIDExist("QZPanoramaControl.MainControl_ID7"));

        QImage picture(512, 128, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        builder->writePicture("Areas\\pano.bmp", picture);
        fixture::PluginFileValues plugin;
        plugin.internalName = "Panorama";
        plugin.proceduresCode = procedures;
        plugin.frameProcedure = "ShowPanorama";
        fixture::writePluginFile(*builder, plugin);
        fixture::writePluginList(*builder, {"Panorama"});
        builder->writeFrame("View", FrameWithPluginActions("{Panorama}pano.bmp"));
        writeColourFrame("Beach");
        resetGame();
        game().show();
    }

public:
    std::unique_ptr<render::PointerBackend> previousPointer;
};

TEST_F(PanoramaEndToEndTest, AHotspotClickOnThePanoramaChangesFrame) {
    writePanoramaGame(kPanoramaProcedures);
    game().OpenFrame("View", false, 0, 0);
    ASSERT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
    const automation::ObjectRef pano = game().GetComponentRef("Pano");
    ASSERT_TRUE(pano);
    EXPECT_TRUE(pano->get("Visible").toBool());
    EXPECT_TRUE(clickHotspotUntilFrame("Beach"));
    EXPECT_FALSE(game().VBScriptAction.DoesComponentExist("Pano"));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

// Removed while its frame loop runs, without being stopped first: the
// control goes from the loop's own message pump, after the script returned.
TEST_F(PanoramaEndToEndTest, APanoramaRemovedWhileItRunsEndsItsLoop) {
    QString procedures = QString::fromLatin1(kPanoramaProcedures);
    ASSERT_EQ(procedures.count("    pano.Object.StopEngine\r\n"), 1);
    procedures.remove("    pano.Object.StopEngine\r\n");
    writePanoramaGame(procedures);
    game().OpenFrame("View", false, 0, 0);
    EXPECT_TRUE(clickHotspotUntilFrame("Beach"));
    EXPECT_FALSE(game().VBScriptAction.DoesComponentExist("Pano"));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

// The sample game: the lighthouse's stairs light the lantern through a
// plug-in action and lead up to the panorama; its door leads to the shore.
TEST_F(PanoramaEndToEndTest, TheSampleGamesPanoramaLeadsBackToTheShore) {
    useSampleGame(QStringLiteral(SAMPLE_GAME_DIR));
    RegisterGameControlLibraries();
    resetGame();
    game().show();
    game().OpenFrame("Lighthouse", false, 0, 0);
    boxes->clear();

    const int16_t stairs = 2;
    game().AreaClick(stairs, forms::vbLeftButton);
    EXPECT_EQ(game().GetVariableValue("LanternLit"), 1);
    ASSERT_EQ(game().CurrentFrameName, "Panorama");
    ASSERT_TRUE(game().VBScriptAction.DoesComponentExist("Pano"));
    // The keeper's plaque, painted on a box that holds no picture, is drawn
    // onto the wall and shows on the door straight ahead.
    bool plaqueShown = false;
    EXPECT_TRUE(clickHotspotUntilFrame(
        "Shore", [&] { return plaqueShown = plaqueShown || panoramaShows(qRgb(181, 140, 60)); }));
    EXPECT_TRUE(plaqueShown);
    EXPECT_FALSE(game().VBScriptAction.DoesComponentExist("Pano"));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace
