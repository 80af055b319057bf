#include "StartupFixture.h"

#include "common/VariablesCollection.h"
#include "common/VariantCollection.h"
#include "project/ProjectVariables.h"

#include "automation/Variant.h"

namespace {

const QString kLoadError = QStringLiteral(
    " Unable to load the list of variables. There may be a variable that has un unsupported name, or "
    "there may be two variables that have the same name (check also the global variables that are "
    "declared in the enabled plugins).");

QString changeError(const QString &name) {
    return QStringLiteral(" Unable to change the value of the following variable: '") + name +
           QStringLiteral("'. The variable may have been removed during the project creation.");
}

class ProjectVariablesTest : public StartupTest {
public:
    QStringList integerNames() {
        QStringList names;
        for (int i = 1; i <= Variables.Count(); ++i)
            names << Variables.Item(i).Name;
        return names;
    }
    QStringList variantNames() {
        QStringList names;
        for (int i = 1; i <= VariablesVariant.Count(); ++i)
            names << VariablesVariant.Item(i).Name;
        return names;
    }

    VariablesCollection Variables;
    VariantCollection VariablesVariant;
};

TEST_F(ProjectVariablesTest, LoadsDeclarationsFromFileAndPlugins) {
    struct Case {
        const char *name;
        fixture::Values file;
        std::vector<PluginVariableNames> plugins;
        QStringList integers, variants;
        bool errorBox;
    };
    const Case cases[] = {
        {"header only", {"Variables"}, {}, {}, {}, false},
        {"integers only", {"Variables", "Door", "Key"}, {}, {"Door", "Key"}, {}, false},
        {"marker",
         {"Variables", "Door", "***", "Name", "***", "Other"},
         {},
         {"Door"},
         {"Name", "Other"},
         false},
        {"duplicate in other case",
         {"Variables", "Door", "door", "Key"},
         {{{"Lamp"}, {}}},
         {"Door"},
         {},
         true},
        {"plugin names",
         {"Variables", "Door", "***", "Name"},
         {{{"DOOR", "Lamp"}, {"name", "Score"}}, {{"lamp", "Fuel"}, {}}},
         {"Door", "Lamp", "Fuel"},
         {"Name", "Score"},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // Whatever the collections held before is replaced.
        Variables.Add("Stale", 3, "Stale");
        game.writeValues("Config\\Variables", c.file);

        LoadVariables(Variables, VariablesVariant, c.plugins);

        EXPECT_EQ(integerNames(), c.integers);
        EXPECT_EQ(variantNames(), c.variants);
        ASSERT_EQ(boxes.count(), c.errorBox ? 1 : 0);
        if (c.errorBox) EXPECT_EQ(boxes.last().prompt, errorBoxText(kLoadError));
    }
    // Every variable starts at 0; a variant one as the 16-bit integer 0.
    EXPECT_EQ(Variables.Item("Fuel").Value, 0);
    EXPECT_EQ(VariablesVariant.Item("Score").Value.type(), automation::VarType::Integer);
}

// A missing or empty file is no bad name: its box names the file and what is
// wrong with it, once.
TEST_F(ProjectVariablesTest, MissingOrEmptyFileShowsABoxNamingTheFile) {
    const QString box =
        errorBoxText(" Unable to load the list of variables. File '" + game.path("Config/Variables") + "': ");
    LoadVariables(Variables, VariablesVariant, {{{"Lamp"}, {}}});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, box + "File not found");
    EXPECT_EQ(Variables.Count(), 0);

    boxes.clear();
    game.writeBytes("Config\\Variables", "");
    LoadVariables(Variables, VariablesVariant, {{{"Lamp"}, {}}});
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, box + "Input past end of file");
    EXPECT_EQ(Variables.Count(), 0);
}

TEST_F(ProjectVariablesTest, ChangeAndReadIntegerVariables) {
    game.writeVariables({"Door", "Count"}, {"Name"});
    LoadVariables(Variables, VariablesVariant, {});

    struct Case {
        int16_t start, newValue;
        bool neverInvert;
        int16_t expected;
    };
    const Case cases[] = {{0, -1, false, 1}, {1, -1, false, 0}, {2, -1, false, 3},
                          {5, -1, false, 4}, {0, -1, true, -1}, {7, 12, false, 12}};
    for (const Case &c : cases) {
        Variables.Item("Door").Value = c.start;
        ChangeVariableValue(Variables, "DOOR", c.newValue, c.neverInvert); // keys ignore case
        EXPECT_EQ(GetVariableValue(Variables, "Door"), c.expected) << c.start << " " << c.newValue;
    }
    EXPECT_EQ(boxes.count(), 0);

    // The exact comparison of GetVariableValue.
    EXPECT_EQ(GetVariableValue(Variables, "door"), -32000);
    EXPECT_EQ(GetVariableValue(Variables, "Missing"), -32000);
    EXPECT_TRUE(DoesIntergerVariableExist(Variables, "DOOR"));
    EXPECT_FALSE(DoesIntergerVariableExist(Variables, "Name"));
    EXPECT_TRUE(DoesVariantVariableExist(VariablesVariant, "nAmE"));

    ChangeVariableValue(Variables, "Window", 1, false);
    ChangeVariableVariantValue(VariablesVariant, "Door", automation::Variant::fromString("x"));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, errorBoxText(changeError("Window")));
    EXPECT_EQ(boxes.boxes()[1].prompt, errorBoxText(changeError("Door")));
    EXPECT_EQ(Variables.Count(), 2);

    ChangeVariableVariantValue(VariablesVariant, "name", automation::Variant::fromString("Ann"));
    EXPECT_EQ(VariablesVariant.Item("Name").Value.toString(), "Ann");
}

} // namespace
