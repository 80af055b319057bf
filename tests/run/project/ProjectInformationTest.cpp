#include "StartupFixture.h"

#include "forms/MessageBox.h"

using fixture::GeneralFile;
using fixture::Value;

namespace {

const QString kLoadError = QStringLiteral(" Error loading project information.");

// The box names the file, with "/" throughout, and what is wrong with it.
QString loadErrorText(const fixture::GameFolderBuilder &game, const QString &description) {
    return errorBoxText(kLoadError + " File '" + game.path("Config/General") + "': " + description);
}

class ProjectInformationTest : public StartupTest {};

TEST_F(ProjectInformationTest, CompleteFileFillsEveryField) {
    GeneralFile general;
    general.WelcomeSchemeName = "Blue";
    general.HideLoadGame = true;
    general.InventorySpacingX = 70000;
    general.CustomInventoryGraphics = true;
    general.ProjectResolutionIndex = 2;
    general.WindowedMode = false;
    general.SkipWelcomeScreen = true;
    general.DisableMenus = true;
    general.UseGameStartScript = true;
    general.GameStartScript = "MsgBox \"Hello\"";
    general.EveryFrameScript = "x = \"a\" & \"b\"";
    general.CustomMenuScript = "ShowMenu \"m\"";
    general.InventoryMenuButtonImage = "menu.bmp";
    general.VideosNotSkippable = true;
    game.writeGeneral(general);

    LoadProjectInformation();

    const auto &p = ProjectInformation;
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(p.ProjectName, "FixtureGame");
    EXPECT_EQ(p.ProjectTitle, "The Fixture Game");
    EXPECT_EQ(p.StartFrameName, "Start");
    EXPECT_EQ(p.ProjectVersion, "1.0");
    EXPECT_EQ(p.ProjectWidth, 640);
    EXPECT_EQ(p.ProjectHeight, 480);
    EXPECT_EQ(p.AuthorHomepage, "https://example.org/");
    EXPECT_EQ(p.OfferResolutionChange, 1);
    EXPECT_EQ(p.WelcomeSchemeName, "Blue");
    EXPECT_TRUE(p.HideLoadGame);
    EXPECT_FALSE(p.HideSaveGame);
    EXPECT_EQ(p.InventorySpacingX, 70000);
    EXPECT_TRUE(p.CustomInventoryGraphics);
    EXPECT_EQ(p.ProjectResolutionIndex, 2);
    EXPECT_FALSE(p.WindowedMode);
    EXPECT_TRUE(p.SkipWelcomeScreen);
    EXPECT_TRUE(p.DisableMenus);
    EXPECT_TRUE(p.UseGameStartScript);
    // Stored scripts hold "|" where the script has a double quote.
    EXPECT_EQ(p.GameStartScript, "MsgBox \"Hello\"");
    EXPECT_EQ(p.EveryFrameScript, "x = \"a\" & \"b\"");
    EXPECT_EQ(p.CustomMenuScript, "ShowMenu \"m\"");
    EXPECT_EQ(p.InventoryMenuButtonImage, "menu.bmp");
    EXPECT_TRUE(p.VideosNotSkippable);
}

// A shorter file leaves the later groups at their defaults; a file that ends
// inside a group keeps what was read and shows the box.
struct ShortFileCase {
    const char *name;
    int valueCount;
    bool errorBox;
    int16_t offer;
    bool lastReadInventoryFlag; // value 30
};

// Cases are named in test output by their label, not by a dump of their bytes.
void PrintTo(const ShortFileCase &c, std::ostream *os) {
    *os << c.name;
}

class ShortGeneralFile : public ProjectInformationTest,
                         public ::testing::WithParamInterface<ShortFileCase> {};

TEST_P(ShortGeneralFile, ReadsWholeGroupsOnly) {
    const ShortFileCase c = GetParam();
    GeneralFile general;
    general.HideInventoryHandleWhenEmpty = false; // value 30
    general.PopUpInventoryOnPickUp = false;       // value 31
    general.InventoryHandleImage = "handle.bmp";  // value 33
    general.DefaultCursorName = "hand.cur";       // value 38
    game.writeGeneral(general, c.valueCount);

    LoadProjectInformation();

    const auto &p = ProjectInformation;
    ASSERT_EQ(boxes.count(), c.errorBox ? 1 : 0);
    if (c.errorBox) {
        EXPECT_EQ(boxes.last().prompt, loadErrorText(game, "Input past end of file"));
        EXPECT_EQ(boxes.last().title, "Error");
        EXPECT_EQ(boxes.last().buttonsAndIcon, forms::vbCritical);
    }
    EXPECT_EQ(p.AuthorHomepage, "https://example.org/");
    EXPECT_EQ(p.OfferResolutionChange, c.offer);
    EXPECT_EQ(p.HideInventoryHandleWhenEmpty, c.lastReadInventoryFlag);
    // Values after the end keep their defaults.
    EXPECT_TRUE(p.PopUpInventoryOnPickUp);
    EXPECT_EQ(p.InventoryHandleImage, "DEFAULT");
    EXPECT_EQ(p.DefaultCursorName, "DEFAULT");
    EXPECT_EQ(p.InventoryMenuButtonImage, "DEFAULT");
    EXPECT_FALSE(p.SkipWelcomeScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortGeneralFile,
                         ::testing::Values(ShortFileCase{"ElevenValues", 11, false, 0, true},
                                           ShortFileCase{"EndsAfterGroupTwo", 12, false, 1, true},
                                           ShortFileCase{"EndsInsideGroupFive", 30, true, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Malformed values: the box, the fields read so far, the rest at defaults.
TEST_F(ProjectInformationTest, MalformedValuesStopTheReading) {
    struct Case {
        const char *name;
        int position; // 1-based value replaced
        Value value;
        int16_t expectedOffer;
        const char *description;
    };
    const Case cases[] = {
        {"width over 16 bits", 7, 40000, 0, "Overflow"},
        {"offer not a number", 12, "yes", 1, "Type mismatch"},
        {"resolution index over 16 bits", 35, 70000, 1, "Overflow"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProjectInformation = ProjectInformationRecord{};
        boxes.clear();
        fixture::Values values = GeneralFile{}.values();
        values[c.position - 1] = c.value;
        game.writeValues("Config\\General", values);

        LoadProjectInformation();

        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().prompt, loadErrorText(game, c.description));
        EXPECT_EQ(ProjectInformation.ProjectName, "FixtureGame");
        EXPECT_EQ(ProjectInformation.OfferResolutionChange, c.expectedOffer);
        EXPECT_EQ(ProjectInformation.DefaultCursorName, "DEFAULT");
    }
}

TEST_F(ProjectInformationTest, TruncatedAndUnreadableFilesNeverCrash) {
    const QByteArray files[] = {"", "\"Name\",\"x\",\"Title", "\"a\"\r\n\"b\"\r\n#TRUE", "\xff\xfe\x00\x01",
                                "\"a\",,,,,,,,,,,#NULL#,#ERROR 5#"};
    for (const QByteArray &bytes : files) {
        boxes.clear();
        game.writeBytes("Config\\General", bytes);
        LoadProjectInformation();
        EXPECT_EQ(boxes.count(), 1) << bytes.toStdString();
    }
}

// A game area no screen can show (none at all, or gigabytes of picture) is
// one failure of the file: its box, and the game plays at 640 x 480.
TEST_F(ProjectInformationTest, AGameAreaNoScreenCanShowIsReplacedWithABox) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{0, 480}, {-640, 480}, {640, 0}, {640, -1}, {32767, 32767}, {8193, 600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        boxes.clear();
        GeneralFile general;
        general.ProjectWidth = c.width;
        general.ProjectHeight = c.height;
        game.writeGeneral(general);

        EXPECT_FALSE(LoadProjectInformation());

        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(
            boxes.last().prompt,
            loadErrorText(game, QStringLiteral("The game area of %1 x %2 pixels cannot be shown (1 to 8192 "
                                               "pixels each way); the game plays at 640 x 480.")
                                    .arg(c.width)
                                    .arg(c.height)));
        EXPECT_EQ(ProjectInformation.ProjectWidth, 640);
        EXPECT_EQ(ProjectInformation.ProjectHeight, 480);
        EXPECT_EQ(ProjectInformation.AuthorHomepage, "https://example.org/");
    }
    boxes.clear();
    GeneralFile largest;
    largest.ProjectWidth = 8192;
    largest.ProjectHeight = 1;
    game.writeGeneral(largest);
    EXPECT_TRUE(LoadProjectInformation());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ProjectInformation.ProjectWidth, 8192);
}

} // namespace
