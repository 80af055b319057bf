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
// processor, a program, an object file, a Windows library) or when its tables
// lie outside the file.
std::optional<std::map<std::string, ElfExport>> readElfExports(const QString &file);

// The same on a file's contents.
std::optional<std::map<std::string, ElfExport>> readElfExports(const QByteArray &image);

} // namespace sys
