// Game files of every kind the player reads whole, each one byte beyond its
// kind's bound (sparse files: they take no room on disk): each is refused with
// the error its reader gives for a file it cannot read, the game goes on, and
// none of them is read into memory.
#include "ScriptProbeTest.h"

#include "forms/PictureBox.h"
#include "forms/PictureObject.h"
#include "project/ProjectInformation.h"
#include "system/FileSizeLimits.h"

#include <QFile>

#include <functional>

namespace {

// The largest this process has been, in bytes, since it was last reset.
qint64 PeakMemory() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

// Starts measuring the peak anew from what the process holds now.
void ResetPeakMemory() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// More than any bounded file would take, far less than the smallest bound.
constexpr qint64 kMemoryBudget = qint64(32) << 20;

class OversizedFilesTest : public ScriptProbeTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        forms::installPictureLoader();
        declareProbe();
    }
    void TearDown() override {
        ProjectInformation.DefaultCursorName = "DEFAULT";
        game().ResetDefaultPointer();
        EngineTest::TearDown();
    }

    // Writes `start` to a game file and stretches the file to one byte more
    // than `bound`.
    void writeOversized(const QString &gamePath, const QByteArray &start, qint64 bound) {
        builder->writeBytes(gamePath, start);
        ASSERT_TRUE(QFile(builder->path(gamePath)).resize(bound + 1));
    }
};

// The start of a Windows bitmap of 1000 x 1000 pixels at 24 bits: a reader
// that trusts it reads on into the file.
QByteArray BitmapStart() {
    QByteArray header(54, '\0');
    header[0] = 'B', header[1] = 'M';
    const auto put32 = [&](int at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            header[at + i] = char((value >> (8 * i)) & 0xFF);
    };
    put32(10, 54), put32(14, 40), put32(18, 1000), put32(22, 1000);
    header[26] = 1, header[28] = 24;
    return header;
}

// The start of a pointer file: a cursor directory of one 32 x 32 picture.
QByteArray CursorStart() {
    QByteArray directory(22, '\0');
    directory[2] = 2, directory[4] = 1, directory[6] = 32, directory[7] = 32, directory[18] = 22;
    return directory;
}

} // namespace

TEST_F(OversizedFilesTest, EachKindIsRefusedWithItsErrorAndNeverRead) {
    const QString frameError = QStringLiteral(" Unable to load the frame called 'Huge'. Out of memory");
    struct Case {
        const char *kind;
        QString gamePath;
        QByteArray start;
        qint64 bound;
        // Uses the file and checks what the player makes of it.
        std::function<void()> play;
    } cases[] = {
        {"a script's picture", "External\\huge.bmp", BitmapStart(), sys::kLargestPictureFileBytes,
         [&] { EXPECT_EQ(errorOf("LoadPicture \"" + builder->path("External\\huge.bmp") + "\""), 481); }},
        {"a frame's background", "Frames\\huge.bmp", BitmapStart(), sys::kLargestPictureFileBytes,
         [&] {
             fixture::FrameFile frame;
             frame.BackgroundKind = fixture::variant(1), frame.Background = fixture::variant("huge.bmp");
             builder->writeFrame("Hall", frame);
             builder->writeHotspotCount("Hall", 0);
             game().OpenFrame("Hall", false, 0, 0);
             EXPECT_TRUE(errorSentences().join('|').contains("Invalid picture"))
                 << errorSentences().join('|').toStdString();
         }},
        {"a hotspot's picture", "Areas\\huge.bmp", BitmapStart(), sys::kLargestPictureFileBytes,
         [&] {
             Hotspot lamp;
             lamp.picture = true, lamp.pictureFile = "huge.bmp";
             writeHotspots("Lamp", {lamp});
             writeColourFrame("Lamp");
             game().OpenFrame("Lamp", false, 0, 0);
             EXPECT_TRUE(errorSentences().join('|').contains("Invalid picture"))
                 << errorSentences().join('|').toStdString();
         }},
        {"the project's pointer", "Icons\\huge.cur", CursorStart(), sys::kLargestPointerFileBytes,
         [&] {
             ProjectInformation.DefaultCursorName = "huge.cur";
             game().ResetDefaultPointer();
             EXPECT_EQ(eval("BackgroundObject.MousePointer").toInt32(), 0) << "the pointer it had";
             EXPECT_TRUE(errorSentences().isEmpty());
         }},
        {"a frame file", "Frames\\Huge.fme", "1,\"\",#FALSE#\r\n", sys::kLargestValueFileBytes,
         [&] {
             game().OpenFrame("Huge", false, 0, 0);
             EXPECT_TRUE(errorSentences().contains(frameError)) << errorSentences().join('|').toStdString();
         }},
        {"a settings file", "External\\huge.ini", "[Game]\r\nLevel=3\r\n", sys::kLargestSettingsFileBytes,
         [&] { EXPECT_EQ(eval("Action.ReadINI(\"huge.ini\", \"Game\", \"Level\")").toString(), ""); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        writeOversized(c.gamePath, c.start, c.bound);
        boxes->clear();
        ResetPeakMemory();
        const qint64 before = PeakMemory();
        c.play();
        EXPECT_LT(PeakMemory() - before, kMemoryBudget);
        // The game goes on.
        EXPECT_EQ(eval("1 + 1").toInt32(), 2);
    }
}
