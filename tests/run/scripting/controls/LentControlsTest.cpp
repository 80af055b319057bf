// The window's own controls that a script puts into a picture box of its own
// (their Container) are only lent to it: when the box goes, they go back to
// where they were and keep working, while the controls the script loaded go
// with the box.
#include "../../components/TestComponent.h"
#include "../../dialogues/DialogueFixtures.h"
#include "ActionFixtures.h"
#include "EngineTestGame.h"

#include "core/AniGifElements.h"
#include "core/MessageStrip.h"
#include "dialogues/Dialogues.h"
#include "effects/RipplingWater.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/LabelControl.h"
#include "forms/PictureBox.h"
#include "forms/TextBoxControl.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "inventory/Inventory.h"
#include "presentation/FrameTransitions.h"
#include "scripting/ScriptControlArrays.h"
#include "video/OneTimeVideo.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

constexpr int kBlue = 0xFF0000;
const QString kLend = QStringLiteral("Action.LoadControl PictureBoxObject(1)\r\n"
                                     "PictureBoxObject(1).Visible = True\r\n"
                                     "%1.Container = PictureBoxObject(1)\r\n"
                                     "Action.UnloadControl PictureBoxObject(1)");

class LentControlsTest : public EngineTest {
public:
    using EngineTest::game;
    using EngineTest::resetGame;

    void SetUp() override {
        EngineTest::SetUp();
        RegisterTestComponents();
        writeColourFrame("Room", kBlue);
        builder->writePicture("Areas\\spin.gif", QSize(20, 20), Qt::green);
        Hotspot door;
        door.left = door.top = 1500, door.width = door.height = 900;
        Hotspot spin;
        spin.left = 298 * 15, spin.top = 198 * 15, spin.animated = true, spin.picture = true;
        spin.pictureFile = "spin.gif";
        writeHotspots("Room", {door, spin});
        fixture::ActionRecordValues says;
        says.showMessage = 1, says.messageText = "A locked door.", says.inStrip = true;
        fixture::writeHotspotActions(*builder, "Room", {says, {}});
        writeColourFrame("Talk", kBlue);
        fixture::QuestionValues question;
        question.question = "Who are you?";
        question.id = 1;
        fixture::writeDialogue(*builder, "Talk", {question});
        game().OpenFrame("Room", false, 0, 0);
        game().show();
    }
    void TearDown() override {
        UnregisterTestComponents();
        EngineTest::TearDown();
    }

    void run(const QString &script) {
        EXPECT_FALSE(game().ExecuteVBScript(script)) << errorSentences().join("\n").toStdString();
    }
    // The error a statement raises, as the script sees it.
    QString errorOfStatement(const QString &statement) {
        game().VBScriptAction.ResetModule();
        run("On Error Resume Next\r\n" + statement + "\r\nAction.sFrameToLoad = Err.Number");
        return game().VBScriptAction.sFrameToLoad;
    }
    // Deletes what was unloaded, as the event loop does when the script's
    // handler returns.
    static void deleteUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void clickDoor() { QTest::mousePress(&game().Area().at(1), Qt::LeftButton, {}, QPoint(10, 10)); }
    MessageStrip &strip() { return GameParts::messageStrip(game()); }
    // The strip shows its caption on the bottom of the game area: text of
    // the caption's colour (whatever earlier scripts made it) in the band.
    bool stripShowsMessage() {
        const forms::LabelControl &caption = *strip().LabelMessageBox;
        if (!caption.isVisible() || caption.Caption() != "A locked door.") return false;
        const QImage shot = game().PictureBox->grab().toImage();
        const QRect band = strip().FrameMessageBox->geometry();
        int text = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                if (shot.pixelColor(x, y) == caption.ForeColor()) ++text;
        return band.bottom() == game().PictureBox->height() - 1 && text > 20;
    }
};

// One control of the window a script can reach: how the script names it,
// the widget, what the game then does with it and what the player sees (for
// a control the game shows only now and then, that it is still there as it
// was).
struct LentCase {
    const char *name;
    const char *control;
    std::function<QWidget *(Game &)> widget;
    std::function<void(LentControlsTest &)> use;
    std::function<bool(LentControlsTest &)> shows;
};

void PrintTo(const LentCase &c, std::ostream *os) {
    *os << c.name;
}

class LentControlCases : public LentControlsTest, public ::testing::WithParamInterface<LentCase> {};

TEST_P(LentControlCases, GoesBackToTheWindowWhenTheScriptsBoxIsUnloaded) {
    const LentCase &c = GetParam();
    QPointer<QWidget> control = c.widget(game());
    ASSERT_TRUE(control);
    QPointer<QWidget> home = control->parentWidget();
    const QPoint position = control->pos();
    const bool hidden = control->isHidden();

    run(kLend.arg(QString::fromLatin1(c.control)));
    EXPECT_EQ(control->parentWidget(), home.data()) << "back at once, before the box is deleted";
    deleteUnloaded();

    ASSERT_TRUE(control) << "the window's control was freed with the script's box";
    EXPECT_EQ(control->parentWidget(), home.data());
    EXPECT_EQ(control->pos(), position);
    EXPECT_EQ(control->isHidden(), hidden);
    if (c.use) c.use(*this);
    if (c.shows) EXPECT_TRUE(c.shows(*this));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

const LentCase kLentCases[] = {
    {"MessageStrip", "MessageObject", [](Game &g) { return GameParts::messageStrip(g).LabelMessageBox; },
     [](LentControlsTest &t) { t.clickDoor(); }, [](LentControlsTest &t) { return t.stripShowsMessage(); }},
    {"MessageCanvas", "MessageCanvasObject",
     [](Game &g) { return GameParts::messageStrip(g).FrameMessageBox; },
     [](LentControlsTest &t) { t.clickDoor(); }, [](LentControlsTest &t) { return t.stripShowsMessage(); }},
    {"InventoryCanvas", "InventoryCanvasObject", [](Game &g) { return GameParts::inventory(g).Inventory1; },
     [](LentControlsTest &t) { t.game().ShowInventory(); },
     [](LentControlsTest &t) {
         const Inventory &bar = GameParts::inventory(t.game());
         return bar.InventoryShown && bar.Inventory1->isVisible() && bar.Inventory1->y() == 0;
     }},
    {"InventoryBackground", "InventoryBackgroundObject",
     [](Game &g) { return GameParts::inventory(g).Inventory_Background; },
     [](LentControlsTest &t) { t.game().ShowInventory(); }, nullptr},
    {"DialogueCanvas", "DialogueCanvasObject", [](Game &g) { return GameParts::dialogues(g).fmeDialogue; },
     [](LentControlsTest &t) { t.game().OpenFrame("Talk", false, 0, 0); },
     [](LentControlsTest &t) {
         Dialogues &talk = GameParts::dialogues(t.game());
         return talk.DialogueActive && talk.fmeDialogue->isVisible() &&
                talk.lblDialogue().at(1).isVisible() && talk.lblDialogue().at(1).Caption() == "Who are you?";
     }},
    {"RipplingWater", "RipplingWaterObject", [](Game &g) { return GameParts::rippling(g).PicRipplingWater; },
     [](LentControlsTest &t) { t.game().OpenFrame("Talk", false, 0, 0); }, nullptr},
    {"VideoCanvas", "WindowObject.fmeVideoContainer",
     [](Game &g) { return GameParts::oneTimeVideo(g).fmeVideoContainer; }, nullptr, nullptr},
    {"TransitionPicture", "WindowObject.picWhere", [](Game &g) { return GameParts::transitions(g).picWhere; },
     [](LentControlsTest &t) { t.game().OpenFrame("Talk", false, 0, 0); }, nullptr},
    {"Hotspot", "Hotspot(1)", [](Game &g) { return &g.Area().at(1); },
     [](LentControlsTest &t) { t.clickDoor(); },
     [](LentControlsTest &t) { return t.game().Area().at(1).isVisible() && t.stripShowsMessage(); }},
    {"AnimatedPictureCanvas", "AnimatedGifCanvasObject(2)", [](Game &g) { return &g.AniGifBox().at(2); },
     nullptr, [](LentControlsTest &t) { return t.game().AniGifBox().at(2).isVisible(); }},
    {"BackgroundHotspot", "BackgroundHotspotObject", [](Game &g) { return g.BackImage; }, nullptr, nullptr},
    // A template stays the template: a new game unloads what scripts
    // loaded, and scripts load from it again.
    {"TextBoxTemplate", "TextBoxObject(0)",
     [](Game &g) { return &GameParts::scriptControlArrays(g).TextBox->at(0); },
     [](LentControlsTest &t) {
         t.resetGame();
         t.run("Action.LoadControl TextBoxObject(1) : TextBoxObject(1).Visible = True");
     },
     [](LentControlsTest &t) { return !GameParts::scriptControlArrays(t.game()).TextBox->at(1).isHidden(); }},
    // A run-time component belongs to the window, which removes it.
    {"Component", "Action.Component(\"Knocker\")",
     [](Game &g) {
         g.AddAdditionalComponent(kKnockerClass, "Knocker", false, false);
         return LastKnocker()->widget.data();
     },
     [](LentControlsTest &t) { t.run("Action.Component(\"Knocker\").Visible = True"); },
     [](LentControlsTest &) { return LastKnocker()->widget && LastKnocker()->widget->isVisible(); }},
};

INSTANTIATE_TEST_SUITE_P(WindowControls, LentControlCases, ::testing::ValuesIn(kLentCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Boxes in boxes: the strip lent to an inner box comes back when the outer
// one goes, and the inner box, the script's own, goes with it.
TEST_F(LentControlsTest, ALentControlComesBackFromABoxInsideTheUnloadedOne) {
    run("Action.LoadControl PictureBoxObject(1) : Action.LoadControl PictureBoxObject(2)\r\n"
        "PictureBoxObject(2).Container = PictureBoxObject(1)\r\n"
        "MessageObject.Container = PictureBoxObject(2)\r\n"
        "Action.UnloadControl PictureBoxObject(1)");
    deleteUnloaded();
    EXPECT_FALSE(GameParts::scriptControlArrays(game()).PicBox->exists(2));
    EXPECT_EQ(strip().LabelMessageBox->parentWidget(), strip().FrameMessageBox);
    clickDoor();
    EXPECT_TRUE(stripShowsMessage());
}

// What the script loaded goes with the box, as on the desktop toolkit.
TEST_F(LentControlsTest, TheScriptsOwnControlsGoWithTheBox) {
    run("Action.LoadControl PictureBoxObject(1) : Action.LoadControl TextBoxObject(1)\r\n"
        "TextBoxObject(1).Container = PictureBoxObject(1)\r\n"
        "Action.UnloadControl PictureBoxObject(1)");
    deleteUnloaded();
    EXPECT_FALSE(GameParts::scriptControlArrays(game()).TextBox->exists(1));
    EXPECT_EQ(errorOfStatement("x = TextBoxObject(1).Text"), "340");
}

// An animated picture's canvas is no picture box, and menus are no controls
// at all: neither takes the strip, which stays where it is.
TEST_F(LentControlsTest, OnlyPictureBoxesTakeControls) {
    EXPECT_EQ(errorOfStatement("MessageObject.Container = AnimatedGifCanvasObject(2)"), "380");
    EXPECT_EQ(errorOfStatement("Action.LoadControl PictureBoxObject(1)\r\n"
                               "ExitMenuObject.Container = PictureBoxObject(1)"),
              "438");
    EXPECT_EQ(strip().LabelMessageBox->parentWidget(), strip().FrameMessageBox);
}

} // namespace
