#include "StartupFixture.h"

#include "project/MultiCD.h"

namespace {

class MultiCDTest : public StartupTest {
protected:
    MultiCDTest() {
        ProjectInformation.ProjectName = "CDGame";
        ProjectInformation.ProjectTitle = "Disc Quest";
    }
    ~MultiCDTest() override { CDIndex.clear(); }

    void writeIndex() {
        game.writeValues("Config\\CDContents", {"CD index", 1, 0, 2, "", "",
                                                // file, CD, kind
                                                "intro.avi", 1, 1, "hall.bmp", 2, 1, "key.bmp", 2, 2,
                                                // dropped: CD 0, CD above the total, kind 0, no name
                                                "a.bmp", 0, 1, "b.bmp", 3, 1, "c.bmp", 1, 0, "", 1, 1});
    }
    QStringList indexNames() const {
        QStringList names;
        for (const auto &record : CDIndex)
            names << record.FileName + "/" + QString::number(record.CDNumber) + "/" + record.Kind;
        return names;
    }
};

TEST_F(MultiCDTest, IndexIsReadOnlyForAMultiCDGame) {
    writeIndex();
    LoadCDIndex();
    EXPECT_TRUE(CDIndex.empty()); // no RunFromCD.dat
    EXPECT_EQ(LocateOnCD(ProjectFolders.FramesFolder + "hall.bmp"), ProjectFolders.FramesFolder + "hall.bmp");

    game.writeText("RunFromCD.dat", "");
    LoadCDIndex();
    EXPECT_EQ(indexNames(), (QStringList{"intro.avi/1/1", "hall.bmp/2/1", "key.bmp/2/2"}));
    EXPECT_EQ(boxes.count(), 0);

    game.writeValues("Config\\CDContents", {"CD index", 1, 0, 2, "", "", "x.bmp", "two", 1});
    LoadCDIndex();
    EXPECT_TRUE(CDIndex.empty());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().prompt, errorBoxText(" Error loading CD index."));
}

} // namespace
