#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>

class QFileDevice;

namespace automation {
class Variant;
}

namespace sys {

// The sequential value file that game data and saved games are written in
// (the runtime's Input #, Line Input # and Write #). Values are separated by commas or line breaks; texts
// stand in double quotes with nothing escaped inside (line breaks allowed);
// numbers are bare with "."; #TRUE#, #FALSE#, #NULL#, #yyyy-mm-dd hh:mm:ss#
// and #ERROR n# carry the other types; a value left empty between commas,
// or an empty line, reads as Empty. Text is Windows-1252.
//
// Failures are automation::VbError with the runtime's numbers: 53 "File not
// found" and 75 "Path/File access error" on open, 7 "Out of memory" for a
// file larger than kLargestValueFileBytes, 62 "Input past end of
// file", 13 "Type mismatch", 6 "Overflow", and 52 "Bad file name or
// number" once the file was closed under the reader by closeAllValueFiles().
class ValueFileReader {
public:
    // Reads the whole file named by a game path.
    explicit ValueFileReader(const QString &gamePath);
    // A reader over bytes already in memory.
    static ValueFileReader fromBytes(const QByteArray &bytes);

    ValueFileReader(ValueFileReader &&other) noexcept;
    ValueFileReader &operator=(ValueFileReader &&other) noexcept;
    ValueFileReader(const ValueFileReader &) = delete;
    ValueFileReader &operator=(const ValueFileReader &) = delete;
    ~ValueFileReader();

    // EOF: nothing is left to read.
    bool atEnd() const;

    // Input # into a Variant: quoted -> String; bare numbers -> Integer when
    // they fit 16 bits, else Long when they fit 32 bits, else Double; a bare
    // text that is no number -> String; the #...# forms -> Boolean, Null,
    // Date, Error; empty -> Empty.
    automation::Variant readValue();
    // Input # into nothing: reads `count` values and drops them, raising what
    // reading them raises (62 past the end of the file, 6 for a bare number
    // too large for a Double).
    void skipValues(int count);

    // Input # into typed variables, with the runtime's conversions and errors
    // (a bare text keeps its exact spelling in readString).
    QString readString();
    int16_t readInteger();
    int32_t readLong();
    float readSingle();
    double readDouble();
    bool readBoolean();
    uint8_t readByte();

    // Line Input #: the rest of the current line, without its line break.
    QString lineInput();

    // Byte offset from the start of the file (0 = first byte).
    qint64 position() const;
    void seek(qint64 offset);

    // Marks the reader closed; later reads raise 52.
    void close();

    struct State; // the bytes and the read position

private:
    ValueFileReader();
    std::unique_ptr<State> d_;
};

// Write # and Print # to a file named by a game path. Output mode replaces
// the file only when the writer is closed normally (the old file survives a
// failure part way); append mode adds to its end. Opening raises 76 "Path not
// found" when the folder is missing and 75 "Path/File access error" when the
// file cannot be created.
class ValueFileWriter {
public:
    enum class Mode { Output, Append };
    explicit ValueFileWriter(const QString &gamePath, Mode mode = Mode::Output);
    ~ValueFileWriter();
    ValueFileWriter(const ValueFileWriter &) = delete;
    ValueFileWriter &operator=(const ValueFileWriter &) = delete;

    // Write #: the values comma-separated in their written forms, then CRLF.
    // Texts in quotes, numbers bare with ".", Booleans #TRUE#/#FALSE#, dates
    // #yyyy-mm-dd hh:mm:ss# (only the date or only the time when the other part
    // is zero), Null #NULL#, errors #ERROR n#, Empty as nothing.
    void writeLine(std::initializer_list<automation::Variant> values);
    // Print #: the text as it stands, then CRLF.
    void printLine(const QString &text);

    // Finishes the file; raises 75 when it cannot be written. Without a call,
    // the destructor finishes it too, except while an exception unwinds.
    void close();

    // The written form of one value (also what the tests compare).
    static QByteArray formatValue(const automation::Variant &value);

private:
    void write(const QByteArray &bytes);
    void finish(bool keep);
    std::unique_ptr<QFileDevice> file_;
    QString realPath_;
    bool open_ = false;
    int exceptionsAtOpen_ = 0;

    friend void closeAllValueFiles();
};

// Closes every value file that is open, readers and writers alike: what was
// written is kept, and a reader still in use fails its next read with 52.
void closeAllValueFiles();

} // namespace sys
