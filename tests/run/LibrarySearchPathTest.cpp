// Where the shipped program and libraries look for the libraries they need,
// read from their dynamic sections. The game folder they lie in is not
// trusted: no file carries a search path, so the system's libraries come from
// the system alone, and the player's own libraries are named by their place
// beside the file that needs them. A copy of the build folder's files must
// not lead back into the build tree either.
#include <elf.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// The run-time search path entries (DT_RUNPATH and DT_RPATH) and the needed
// libraries (DT_NEEDED) of a 64-bit ELF file, as written; nothing when the
// file cannot be read as one.
struct SearchPaths {
    std::vector<std::string> runpath;
    std::vector<std::string> rpath;
    std::vector<std::string> needed;
};

template <typename T>
std::optional<T> readAt(const QByteArray &image, uint64_t offset) {
    if (offset > static_cast<uint64_t>(image.size()) || image.size() - offset < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, image.constData() + offset, sizeof(T));
    return value;
}

std::optional<SearchPaths> searchPathsOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray image = file.readAll();
    const auto header = readAt<Elf64_Ehdr>(image, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
        header->e_ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    std::vector<Elf64_Phdr> loads;
    std::optional<Elf64_Phdr> dynamic;
    for (int i = 0; i < header->e_phnum; ++i) {
        const auto segment = readAt<Elf64_Phdr>(image, header->e_phoff + uint64_t(i) * header->e_phentsize);
        if (!segment) return std::nullopt;
        if (segment->p_type == PT_LOAD) loads.push_back(*segment);
        if (segment->p_type == PT_DYNAMIC) dynamic = segment;
    }
    if (!dynamic) return SearchPaths{};
    const auto fileOffset = [&](uint64_t address) -> std::optional<uint64_t> {
        for (const Elf64_Phdr &load : loads)
            if (address >= load.p_vaddr && address < load.p_vaddr + load.p_filesz)
                return address - load.p_vaddr + load.p_offset;
        return std::nullopt;
    };
    std::optional<uint64_t> strings;
    std::vector<std::pair<int64_t, uint64_t>> pathEntries;
    for (uint64_t at = dynamic->p_offset; at + sizeof(Elf64_Dyn) <= dynamic->p_offset + dynamic->p_filesz;
         at += sizeof(Elf64_Dyn)) {
        const auto entry = readAt<Elf64_Dyn>(image, at);
        if (!entry || entry->d_tag == DT_NULL) break;
        if (entry->d_tag == DT_STRTAB) strings = fileOffset(entry->d_un.d_ptr);
        if (entry->d_tag == DT_RUNPATH || entry->d_tag == DT_RPATH || entry->d_tag == DT_NEEDED)
            pathEntries.push_back({entry->d_tag, entry->d_un.d_val});
    }
    SearchPaths paths;
    for (const auto &[tag, offset] : pathEntries) {
        if (!strings || *strings + offset >= static_cast<uint64_t>(image.size())) return std::nullopt;
        const std::string text(image.constData() + *strings + offset);
        (tag == DT_RUNPATH ? paths.runpath : tag == DT_RPATH ? paths.rpath : paths.needed).push_back(text);
    }
    return paths;
}

// Whether `library` is one of the player's own libraries.
bool isPlayersOwn(const std::string &library) {
    const std::string name = library.substr(library.rfind('/') + 1);
    return name.rfind("libplatform_", 0) == 0 || name == "libplayer_printing.so";
}

TEST(LibrarySearchPathTest, NoBuiltFileCarriesASearchPath) {
    const QDir built = QFileInfo(QStringLiteral(PLAYER_PROGRAM)).dir();
    int read = 0;
    for (const QString &file : built.entryList(QDir::Files)) {
        const std::optional<SearchPaths> paths = searchPathsOf(built.filePath(file));
        if (!paths) continue;
        ++read;
        EXPECT_TRUE(paths->runpath.empty()) << file.toStdString();
        EXPECT_TRUE(paths->rpath.empty()) << file.toStdString();
    }
    EXPECT_GE(read, 8);
}

struct Shipped {
    const char *file;
    // Where the player's own libraries it needs lie, from its own folder.
    const char *place;
};

TEST(LibrarySearchPathTest, ThePlayersOwnLibrariesAreNamedByTheirPlace) {
    // `run` and the runtime libraries lie in the game folder; the control
    // library in its RADuzi folder, one below them.
    const Shipped shipped[] = {{PLAYER_PROGRAM, "$ORIGIN/"},    {RUNTIME_CORE, "$ORIGIN/"},
                               {RUNTIME_FORMS, "$ORIGIN/"},     {RUNTIME_MEDIA, "$ORIGIN/"},
                               {RUNTIME_RENDER, "$ORIGIN/"},    {PRINTING_LIBRARY, "$ORIGIN/"},
                               {CONTROL_LIBRARY, "$ORIGIN/../"}};
    for (const Shipped &s : shipped) {
        const std::optional<SearchPaths> paths = searchPathsOf(QString::fromUtf8(s.file));
        ASSERT_TRUE(paths) << s.file;
        for (const std::string &library : paths->needed)
            if (isPlayersOwn(library))
                EXPECT_EQ(library, s.place + library.substr(library.rfind('/') + 1)) << s.file;
    }
    // The program and the control library do need them.
    for (const char *file : {PLAYER_PROGRAM, CONTROL_LIBRARY}) {
        const std::vector<std::string> needed = searchPathsOf(QString::fromUtf8(file))->needed;
        EXPECT_TRUE(std::any_of(needed.begin(), needed.end(), isPlayersOwn)) << file;
    }
}

} // namespace
