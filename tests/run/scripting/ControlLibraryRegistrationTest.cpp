#include "ManualClock.h"
#include "StartupFixture.h"

#include "scripting/ControlLibraryRegistration.h"
#include "startup/ProjectInitialization.h"

#include "automation/ComponentRegistry.h"
#include "system/ElfExports.h"
#include "system/PathResolver.h"

#include <QCoreApplication>
#include <QFile>

#include <elf.h>

#include <cstring>

namespace {

using namespace std::chrono_literals;

// The fixture libraries are built in a RADuzi folder below the test program,
// as a game has its control libraries below `run`.
QString fixtureLibrary(const char *kind) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/RADuzi/FixtureControl_%1.ocx").arg(kind);
}

const QString kProgId = QStringLiteral("FixtureControl.Registered");
const QString kUnmarkedProgId = QStringLiteral("FixtureControl.Unmarked");

QByteArray fixtureBytes(const char *kind) {
    QFile library(fixtureLibrary(kind));
    return library.open(QIODevice::ReadOnly) ? library.readAll() : QByteArray();
}

template <typename T>
T readAt(const QByteArray &bytes, qsizetype offset) {
    T value;
    std::memcpy(&value, bytes.constData() + offset, sizeof value);
    return value;
}

template <typename T>
void writeAt(QByteArray &bytes, qsizetype offset, const T &value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// The fixture library (a 64-bit one, built for this machine) with its table
// of section headers copied to the end of the file and grown to `count`
// headers: its own, then copies of `filler`.
QByteArray withSectionHeaders(const QByteArray &library, int count, const Elf64_Shdr &filler) {
    QByteArray grown = library;
    auto header = readAt<Elf64_Ehdr>(library, 0);
    for (int i = 0; i < header.e_shnum; ++i)
        grown.append(library.mid(qsizetype(header.e_shoff + i * sizeof(Elf64_Shdr)), sizeof(Elf64_Shdr)));
    for (int i = header.e_shnum; i < count; ++i)
        grown.append(reinterpret_cast<const char *>(&filler), sizeof filler);
    header.e_shoff = Elf64_Off(library.size());
    header.e_shnum = Elf64_Half(count);
    writeAt(grown, 0, header);
    return grown;
}

int sectionCount(const QByteArray &library) {
    return readAt<Elf64_Ehdr>(library, 0).e_shnum;
}

// The index of the library's dynamic symbol table among its sections.
int dynamicSymbolTable(const QByteArray &library) {
    const auto header = readAt<Elf64_Ehdr>(library, 0);
    for (int i = 0; i < header.e_shnum; ++i)
        if (readAt<Elf64_Shdr>(library, qsizetype(header.e_shoff + i * sizeof(Elf64_Shdr))).sh_type ==
            SHT_DYNSYM)
            return i;
    return -1;
}

// The fixture library whose dynamic symbol table is replaced by `count`
// empty symbols appended to the file.
QByteArray withEmptySymbols(const QByteArray &library, qsizetype count) {
    QByteArray grown = library + QByteArray(count * qsizetype(sizeof(Elf64_Sym)), '\0');
    const auto header = readAt<Elf64_Ehdr>(library, 0);
    const qsizetype at = qsizetype(header.e_shoff + dynamicSymbolTable(library) * sizeof(Elf64_Shdr));
    auto table = readAt<Elf64_Shdr>(library, at);
    table.sh_offset = Elf64_Off(library.size());
    table.sh_size = Elf64_Xword(count * qsizetype(sizeof(Elf64_Sym)));
    writeAt(grown, at, table);
    return grown;
}

// Section headers that claim one dynamic symbol table each, all the
// library's own table: read in turn, each would walk every symbol again.
QByteArray withRepeatedSymbolTables(const QByteArray &library, int count) {
    const auto header = readAt<Elf64_Ehdr>(library, 0);
    const auto table = readAt<Elf64_Shdr>(
        library, qsizetype(header.e_shoff + dynamicSymbolTable(library) * sizeof(Elf64_Shdr)));
    return withSectionHeaders(library, count, table);
}

class ControlLibraryRegistrationTest : public StartupTest {};

TEST_F(ControlLibraryRegistrationTest, RegistersLibrariesBuiltForThisPlayer) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    ASSERT_TRUE(QFile::exists(fixtureLibrary("registers")));
    EXPECT_TRUE(RegisterComponentFile(fixtureLibrary("registers")));
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered(kProgId));
}

TEST_F(ControlLibraryRegistrationTest, AnythingElseIsRefusedQuietly) {
    game.writeBytes("RADuzi\\Windows.ocx", QByteArray("MZ\x90\x00", 4) + QByteArray(500, '\x01'));
    game.writeText("RADuzi\\Text.ocx", "not a library");
    struct Case {
        const char *name;
        QString file;
    };
    const Case cases[] = {
        {"missing file", game.path("RADuzi\\Missing.ocx")},
        {"a Windows library", game.path("RADuzi\\Windows.ocx")},
        {"a text file", game.path("RADuzi\\Text.ocx")},
        {"no registration entry", fixtureLibrary("no_entry")},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(RegisterComponentFile(c.file)) << c.name;
    EXPECT_EQ(boxes.count(), 0);
}

// A file crafted to make the reading long or large is refused, as not built
// for this player, before anything of it is loaded; the reading starts before
// any time limit does.
TEST_F(ControlLibraryRegistrationTest, FilesFarBeyondAnyControlLibraryAreRefused) {
    const QByteArray library = fixtureBytes("registers");
    ASSERT_GE(dynamicSymbolTable(library), 0);
    game.writeBytes("RADuzi\\Tables.ocx", withRepeatedSymbolTables(library, 65535));
    game.writeBytes("RADuzi\\Large.ocx", library);
    // Sparse: the size costs no disk.
    ASSERT_TRUE(QFile::resize(game.path("RADuzi\\Large.ocx"), qint64(257) << 20));
    for (const char *name : {"RADuzi\\Tables.ocx", "RADuzi\\Large.ocx"}) {
        automation::ComponentRegistry::unregisterClass(kProgId);
        EXPECT_FALSE(RegisterComponentFile(game.path(name))) << name;
        EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kProgId)) << name;
    }
    EXPECT_EQ(boxes.count(), 0);
}

// The limit is kept on the player's clock, which here moves a tenth of a
// second at every reading: the fixture's registration, which never ends in
// the real time that takes, is given up, and not before the limit.
TEST_F(ControlLibraryRegistrationTest, ARegistrationThatHangsIsGivenUp) {
    ManualClock clock;
    clock.advanceOnEveryReading(100ms);
    const sys::Clock::Duration start = clock.now();
    EXPECT_FALSE(RegisterComponentFile(fixtureLibrary("hangs"), 300ms));
    EXPECT_GE(clock.now() - start, 300ms);
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpRegistersEveryOcxOfTheGame) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    QFile library(fixtureLibrary("registers"));
    ASSERT_TRUE(library.open(QIODevice::ReadOnly));
    game.linkPlayerLibraries();
    game.writeBytes("RADuzi\\Panorama.ocx", library.readAll());
    game.writeBytes("RADuzi\\Broken.ocx", "MZ");
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_TRUE(automation::ComponentRegistry::isRegistered(kProgId));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(ProjectInformation.ProjectTitle, "The Fixture Game");
}

TEST_F(ControlLibraryRegistrationTest, ALibraryWithoutThePlayersMarkIsNeverLoaded) {
    automation::ComponentRegistry::unregisterClass(kUnmarkedProgId);
    ASSERT_TRUE(QFile::exists(fixtureLibrary("unmarked")));
    EXPECT_FALSE(RegisterComponentFile(fixtureLibrary("unmarked")));
    // Its load-time initialiser would have registered the class.
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kUnmarkedProgId));
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpSkipsLinksOutOfTheFolderAndAnythingButFiles) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    game.linkPlayerLibraries();
    game.makeFolder("RADuzi\\Folder.ocx");
    game.makeFolder("RADuzi");
    ASSERT_TRUE(QFile::link(fixtureLibrary("registers"), game.path("RADuzi\\Outside.ocx")));
    sys::invalidatePathCache(game.path("RADuzi\\Outside.ocx"));
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kProgId));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ControlLibraryRegistrationTest, TheStartUpSkipsARADuziFolderThatLeadsOutOfTheGame) {
    automation::ComponentRegistry::unregisterClass(kProgId);
    fixture::GameFolderBuilder elsewhere;
    elsewhere.linkPlayerLibraries();
    elsewhere.writeBytes("Libraries\\Panorama.ocx", fixtureBytes("registers"));
    ASSERT_TRUE(QFile::link(elsewhere.path("Libraries"), game.path("RADuzi")));
    sys::invalidatePathCache(game.path("RADuzi"));
    game.writeGeneral();

    EXPECT_TRUE(InitializeProject());
    EXPECT_FALSE(automation::ComponentRegistry::isRegistered(kProgId));
}

// The reader finds what the fixture's source exports: the entry as a function
// and the mark as an int of value 1.
TEST(ElfExportsTest, ReadsTheEntryAndTheMarkOfALibrary) {
    const auto exports = sys::readElfExports(fixtureLibrary("registers"));
    ASSERT_TRUE(exports.has_value());
    ASSERT_TRUE(exports->contains("DllRegisterServer"));
    EXPECT_TRUE(exports->at("DllRegisterServer").function);
    ASSERT_TRUE(exports->contains("player_control_library"));
    const sys::ElfExport &mark = exports->at("player_control_library");
    EXPECT_FALSE(mark.function);
    const int one = 1;
    EXPECT_EQ(mark.initialBytes.left(sizeof one),
              QByteArray(reinterpret_cast<const char *>(&one), sizeof one));
    EXPECT_FALSE(sys::readElfExports(fixtureLibrary("unmarked"))->contains("player_control_library"));
}

TEST(ElfExportsTest, RefusesFilesThatAreNoLibraryForThisMachine) {
    const QByteArray library = fixtureBytes("registers");
    ASSERT_GT(library.size(), 64);
    auto changedAt = [&](qsizetype offset, char value) {
        QByteArray copy = library;
        copy[offset] = value;
        return copy;
    };
    struct Case {
        const char *name;
        QByteArray image;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"a Windows library", QByteArray("MZ\x90\x00", 4) + QByteArray(500, '\x01')},
        {"header cut short", library.left(40)},
        {"another word size", changedAt(4, 1)},                         // EI_CLASS: 32-bit
        {"another byte order", changedAt(5, 2)},                        // EI_DATA: big-endian
        {"a program, not a library", changedAt(16, 2)},                 // e_type: ET_EXEC
        {"another processor", changedAt(18, char(library[18] ^ 0x7f))}, // e_machine
    };
    for (const Case &c : cases)
        EXPECT_FALSE(sys::readElfExports(c.image).has_value()) << c.name;
}

// Counts and sizes far beyond any control library: refused, where the same
// library within them is read.
TEST(ElfExportsTest, RefusesTablesBeyondTheLimits) {
    const QByteArray library = fixtureBytes("registers");
    ASSERT_GE(dynamicSymbolTable(library), 0);
    const Elf64_Shdr emptySection{};
    struct Case {
        const char *name;
        QByteArray image;
        bool read;
    };
    const Case cases[] = {
        {"4096 sections", withSectionHeaders(library, 4096, emptySection), true},
        {"4097 sections", withSectionHeaders(library, 4097, emptySection), false},
        {"65,535 sections", withSectionHeaders(library, 65535, emptySection), false},
        {"two dynamic symbol tables", withRepeatedSymbolTables(library, sectionCount(library) + 1), false},
        {"65,535 dynamic symbol tables", withRepeatedSymbolTables(library, 65535), false},
        {"65,536 dynamic symbols", withEmptySymbols(library, 65536), true},
        {"65,537 dynamic symbols", withEmptySymbols(library, 65537), false},
    };
    for (const Case &c : cases) {
        const auto exports = sys::readElfExports(c.image);
        ASSERT_EQ(exports.has_value(), c.read) << c.name;
    }
    EXPECT_TRUE(
        sys::readElfExports(withSectionHeaders(library, 4096, emptySection))->contains("DllRegisterServer"));
}

// Any cut of a library is read without reading past its end: nothing, or
// fewer exports, and never the mark from bytes the file does not hold.
TEST(ElfExportsTest, TruncatedLibrariesAreReadSafely) {
    const QByteArray library = fixtureBytes("registers");
    for (qsizetype size = 0; size < library.size(); size += 61) {
        const QByteArray cut = library.left(size);
        const auto exports = sys::readElfExports(cut);
        if (exports && exports->contains("player_control_library"))
            EXPECT_GE(exports->at("player_control_library").initialBytes.size(), qsizetype(sizeof(int)))
                << size;
    }
}

} // namespace
