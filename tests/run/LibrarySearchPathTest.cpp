// Where the shipped program and libraries look for the libraries they need,
// read from their dynamic sections: a game folder is copied into any folder,
// so nothing may be looked for around it, and a copy of the build folder's
// files must not lead back into the build tree.
#include <elf.h>

#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

// The run-time search path entries (DT_RUNPATH and DT_RPATH) of a 64-bit ELF
// file, as written; nothing when the file cannot be read as one.
struct SearchPaths {
    std::vector<std::string> runpath;
    std::vector<std::string> rpath;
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
        if (entry->d_tag == DT_RUNPATH || entry->d_tag == DT_RPATH)
            pathEntries.push_back({entry->d_tag, entry->d_un.d_val});
    }
    SearchPaths paths;
    for (const auto &[tag, offset] : pathEntries) {
        if (!strings || *strings + offset >= static_cast<uint64_t>(image.size())) return std::nullopt;
        const std::string text(image.constData() + *strings + offset);
        (tag == DT_RUNPATH ? paths.runpath : paths.rpath).push_back(text);
    }
    return paths;
}

struct Shipped {
    const char *file;
    const char *searchPath;
};

TEST(LibrarySearchPathTest, ShippedFilesLookInTheirOwnFolderOnly) {
    // `run` and the runtime libraries lie in the game folder; the control
    // library in its RADuzi folder, one below them.
    const Shipped shipped[] = {{PLAYER_PROGRAM, "$ORIGIN"}, {RUNTIME_CORE, "$ORIGIN"},
                               {RUNTIME_FORMS, "$ORIGIN"},  {RUNTIME_MEDIA, "$ORIGIN"},
                               {RUNTIME_RENDER, "$ORIGIN"}, {CONTROL_LIBRARY, "$ORIGIN/.."}};
    for (const Shipped &s : shipped) {
        const std::optional<SearchPaths> paths = searchPathsOf(QString::fromUtf8(s.file));
        ASSERT_TRUE(paths) << s.file;
        EXPECT_EQ(paths->runpath, std::vector<std::string>{s.searchPath}) << s.file;
        EXPECT_TRUE(paths->rpath.empty()) << s.file;
    }
}

} // namespace
