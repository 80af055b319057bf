#pragma once

#include "EngineTestGame.h"

#include "common/DriveTable.h"
#include "common/UserSettings.h"
#include "game/Game.h"
#include "project/MultiCD.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A multi-CD game whose CD drive is a folder of the test, listed as an
// iso9660 mount in a mount table of the test's own. "Inserting" a disc
// writes that disc's files into the folder.
class DiscTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        fixture::GeneralFile project;
        project.ProjectName = "CDGame";
        project.ProjectTitle = "Disc Quest";
        useProject(project);
        // Settings outlive a test: each starts without a drive of its own.
        SaveUserSetting("DriveLetter", "");
        SaveUserSetting("DriveD", "");
        savedMountTable = MountTableFile;
        MountTableFile = tables.path() + "/mountinfo";
        writeMountTable({{"/", "ext4"}, {drive.path(), "iso9660"}});
    }
    void TearDown() override {
        MountTableFile = savedMountTable;
        CDIndex.clear();
        game().EverythingStopped = false;
        EngineTest::TearDown();
    }

    // One line per mount, in the kernel's format; blanks in mount points
    // written as \040.
    void writeMountTable(const std::vector<std::pair<QString, QString>> &mounts) {
        QFile table(MountTableFile);
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        int id = 20;
        for (const auto &[mountPoint, type] : mounts) {
            QString point = mountPoint;
            point.replace(" ", "\\040");
            table.write(QStringLiteral("%1 1 8:1 / %2 rw,relatime shared:1 - %3 /dev/sr0 ro\n")
                            .arg(id++)
                            .arg(point, type)
                            .toUtf8());
        }
    }

    // The game's marks and its index: hall.bmp of the frames folder, key.bmp
    // and lamp.bmp of the areas folder, all on CD 2 of 2.
    void makeMultiCDGame() {
        builder->writeText("RunFromCD.dat", "");
        builder->writeValues("Config\\CDContents", {"CD index", 1, 0, 2, "", "", "hall.bmp", 2, 1, "key.bmp",
                                                    2, 2, "lamp.bmp", 2, 2});
        LoadCDIndex();
    }

    // Empties the drive and puts the files of a disc in, each relative to the
    // disc's root.
    void insertDisc(const QStringList &files) {
        QDir root(drive.path());
        root.removeRecursively();
        QDir().mkpath(drive.path());
        for (const QString &file : files) {
            const QString path = drive.path() + "/" + file;
            QDir().mkpath(QFileInfo(path).path());
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            picture.save(path, "BMP");
        }
    }

    QString onDisc(const QString &relative) const { return drive.path() + "/" + relative; }

    QTemporaryDir drive;
    QTemporaryDir tables;
    QString savedMountTable;
};
