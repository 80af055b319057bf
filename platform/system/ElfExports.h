#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>

namespace sys {

// One symbol a shared library exports: a function, or data together with the
// bytes it starts with in the file (at most 16; none for data that the file
// does not hold, such as zero-filled data).
struct ElfExport {
    bool function = false;
    QByteArray initialBytes;
};

// The symbols a shared library exports (defined, global or weak, default or
// protected visibility), by name, read from the file's dynamic symbol table
// without loading it, so that none of its code runs. Nothing when the file is
// not a shared library for this machine (another word size, byte order or
// processor, a program, an object file, a Windows library), when its tables
// lie outside the file, or when it is far larger than any control library:
// above 256 MiB, more than 4096 sections, more than one dynamic symbol table
// or more than 65536 dynamic symbols. Names longer than 1024 characters are
// left out.
std::optional<std::map<std::string, ElfExport>> readElfExports(const QString &file);

// The same on a file's contents.
std::optional<std::map<std::string, ElfExport>> readElfExports(const QByteArray &image);

} // namespace sys
