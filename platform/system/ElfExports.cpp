#include "system/ElfExports.h"

#include <QFile>

#include <elf.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <span>

namespace sys {

namespace {

#if defined(__x86_64__)
constexpr unsigned kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kThisMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr unsigned kThisMachine = EM_386;
#elif defined(__arm__)
constexpr unsigned kThisMachine = EM_ARM;
#elif defined(__riscv)
constexpr unsigned kThisMachine = EM_RISCV;
#else
#error "Unknown processor: name its ELF machine number here"
#endif

#if __SIZEOF_POINTER__ == 8
using Ehdr = Elf64_Ehdr;
using Shdr = Elf64_Shdr;
using Sym = Elf64_Sym;
constexpr unsigned char kThisClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Shdr = Elf32_Shdr;
using Sym = Elf32_Sym;
constexpr unsigned char kThisClass = ELFCLASS32;
#endif

// A symbol's type, binding and visibility sit in the same bits of st_info and
// st_other in both classes of file, so one reading serves both.
inline unsigned char symbolType(unsigned char info) {
    return ELF32_ST_TYPE(info);
}
inline unsigned char symbolBinding(unsigned char info) {
    return ELF32_ST_BIND(info);
}
inline unsigned char symbolVisibility(unsigned char other) {
    return ELF32_ST_VISIBILITY(other);
}

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kThisByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kThisByteOrder = ELFDATA2MSB;
#endif

constexpr qsizetype kMaxInitialBytes = 16;

// Limits far beyond any control library, so that a crafted file costs its
// reading no more than a real one: a linked library has a few dozen
// sections, one dynamic symbol table and at most some thousands of exports.
// A file beyond them is refused as not built for this player.
constexpr std::uint64_t kMaxFileSize = std::uint64_t(256) << 20;
constexpr std::uint64_t kMaxSections = 4096;
constexpr std::uint64_t kMaxDynamicSymbols = 65536;
// Longer names (deeply nested C++ templates) are skipped rather than read:
// the names the player looks for are short.
constexpr std::size_t kMaxNameLength = 1024;

// The file's bytes with every read checked against its end: a table that
// claims to lie beyond the file ends the reading.
class Image {
public:
    explicit Image(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::uint64_t size() const { return bytes_.size(); }
    bool holds(std::uint64_t offset, std::uint64_t size) const {
        return offset <= bytes_.size() && size <= bytes_.size() - offset;
    }
    template <typename T>
    std::optional<T> read(std::uint64_t offset) const {
        if (!holds(offset, sizeof(T))) return std::nullopt;
        T value;
        std::memcpy(&value, bytes_.data() + offset, sizeof(T));
        return value;
    }
    // The zero-ended text at offset within [begin, end), at most kMaxNameLength
    // characters long.
    std::optional<std::string> text(std::uint64_t begin, std::uint64_t end, std::uint64_t offset) const {
        if (end > bytes_.size() || offset >= end - begin) return std::nullopt;
        const auto *first = reinterpret_cast<const char *>(bytes_.data() + begin + offset);
        const std::size_t room = std::min<std::uint64_t>(end - begin - offset, kMaxNameLength + 1);
        const std::size_t length = strnlen(first, room);
        if (length == room) return std::nullopt;
        return std::string(first, length);
    }
    QByteArray slice(std::uint64_t offset, std::uint64_t size) const {
        if (!holds(offset, size)) return {};
        return QByteArray(reinterpret_cast<const char *>(bytes_.data() + offset), qsizetype(size));
    }

private:
    std::span<const unsigned char> bytes_;
};

bool isSharedLibraryForThisMachine(const Ehdr &header) {
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == kThisClass &&
           header.e_ident[EI_DATA] == kThisByteOrder && header.e_ident[EI_VERSION] == EV_CURRENT &&
           header.e_type == ET_DYN && header.e_machine == kThisMachine && header.e_shentsize == sizeof(Shdr);
}

std::optional<Shdr> sectionHeader(const Image &image, const Ehdr &header, std::uint64_t index) {
    if (index >= header.e_shnum) return std::nullopt;
    return image.read<Shdr>(header.e_shoff + index * sizeof(Shdr));
}

bool isExported(const Sym &symbol) {
    const unsigned char binding = symbolBinding(symbol.st_info);
    const unsigned char visibility = symbolVisibility(symbol.st_other);
    return symbol.st_shndx != SHN_UNDEF && symbol.st_shndx < SHN_LORESERVE &&
           (binding == STB_GLOBAL || binding == STB_WEAK) &&
           (visibility == STV_DEFAULT || visibility == STV_PROTECTED);
}

// The first bytes of a data symbol as the file holds them: the symbol's
// address maps into the file through the section that contains it.
QByteArray initialBytes(const Image &image, const Ehdr &header, const Sym &symbol) {
    const std::optional<Shdr> section = sectionHeader(image, header, symbol.st_shndx);
    if (!section || section->sh_type == SHT_NOBITS || symbol.st_value < section->sh_addr) return {};
    const std::uint64_t within = symbol.st_value - section->sh_addr;
    const std::uint64_t size = std::min<std::uint64_t>(symbol.st_size, kMaxInitialBytes);
    if (within > section->sh_size || size > section->sh_size - within) return {};
    if (section->sh_offset > std::numeric_limits<std::uint64_t>::max() - within) return {};
    return image.slice(section->sh_offset + within, size);
}

} // namespace

std::optional<std::map<std::string, ElfExport>> readElfExports(const QByteArray &bytes) {
    const Image image(std::span(reinterpret_cast<const unsigned char *>(bytes.constData()), bytes.size()));
    const std::optional<Ehdr> header = image.read<Ehdr>(0);
    if (!header || !isSharedLibraryForThisMachine(*header)) return std::nullopt;
    if (image.size() > kMaxFileSize || header->e_shnum > kMaxSections) return std::nullopt;
    if (!image.holds(header->e_shoff, std::uint64_t(header->e_shnum) * sizeof(Shdr))) return std::nullopt;

    // The one dynamic symbol table a linked library has; a second one is a
    // crafted file.
    std::optional<Shdr> table;
    for (std::uint64_t i = 0; i < header->e_shnum; ++i) {
        const std::optional<Shdr> section = sectionHeader(image, *header, i);
        if (!section || section->sh_type != SHT_DYNSYM) continue;
        if (table) return std::nullopt;
        table = section;
    }
    std::map<std::string, ElfExport> exports;
    if (!table) return exports;
    const std::optional<Shdr> names = sectionHeader(image, *header, table->sh_link);
    if (table->sh_entsize != sizeof(Sym) || table->sh_size / sizeof(Sym) > kMaxDynamicSymbols || !names ||
        names->sh_type != SHT_STRTAB || !image.holds(table->sh_offset, table->sh_size) ||
        !image.holds(names->sh_offset, names->sh_size))
        return std::nullopt;
    const std::uint64_t namesEnd = names->sh_offset + names->sh_size;
    for (std::uint64_t at = 0; at + sizeof(Sym) <= table->sh_size; at += sizeof(Sym)) {
        const Sym symbol = *image.read<Sym>(table->sh_offset + at);
        if (!isExported(symbol)) continue;
        const std::optional<std::string> name = image.text(names->sh_offset, namesEnd, symbol.st_name);
        if (!name || name->empty()) continue;
        const unsigned char type = symbolType(symbol.st_info);
        if (type == STT_FUNC || type == STT_GNU_IFUNC)
            exports[*name] = ElfExport{true, {}};
        else if (type == STT_OBJECT)
            exports[*name] = ElfExport{false, initialBytes(image, *header, symbol)};
    }
    return exports;
}

std::optional<std::map<std::string, ElfExport>> readElfExports(const QString &fileName) {
    // Only a regular file is opened: a pipe or a device could block the reading
    // or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(QFile::encodeName(fileName).toStdString(), error))
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() < qint64(sizeof(Ehdr)) ||
        std::uint64_t(file.size()) > kMaxFileSize)
        return std::nullopt;
    // Mapped rather than read, so that a large library costs no copy; only the
    // pages of its headers and tables are touched.
    uchar *mapped = file.map(0, file.size());
    if (!mapped) return std::nullopt;
    const auto exports = readElfExports(
        QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size())));
    file.unmap(mapped);
    return exports;
}

} // namespace sys
