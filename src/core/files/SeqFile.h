#pragma once
// Sequential 8-bit text files of records: the form of every settings file and of
// most data files. Values are separated by commas, records end in CR LF, strings
// stand in double quotes, numbers follow the number-text rule. Text passes through
// the reversible Windows-1252 table, so files round-trip byte for byte.
//
// Failures raise RunTimeError with the run-time numbers: 53 file not found,
// 76 path not found, 70 permission denied, 75 path/file access error,
// 62 input past end of file, 61 disk full, 57 device I/O error.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

// The header of every settings file: format number and program version.
constexpr int32_t kFileFormat = 20000;
constexpr int32_t kFileVersion = 20033;

// The header of a file as read: its readers branch on the version, and the
// readers of settings files refuse a file whose format is not kFileFormat.
struct SeqHeader {
    int32_t format = 0;
    int32_t version = 0;
};

// Writes a file of records. The file is written beside its target and moved over
// it by Close(), so a failed write never leaves a half-written settings file; a
// failed or abandoned write removes its work file, and the work files of a save that
// was killed are removed by the next save of the file. Only a regular file standing
// in its own place is replaced (error 75 otherwise, as the reader answers): a
// symbolic link, a pipe or a device there is left alone and nothing is written.
class SeqWriter {
public:
    SeqWriter();
    ~SeqWriter();  // discards an unclosed file (the target stays as it was)
    SeqWriter(const SeqWriter&) = delete;
    SeqWriter& operator=(const SeqWriter&) = delete;

    // Whether Open asks itself that the file stays inside its user's folder
    // (WriteStaysInUsersFolder), or its caller asked that for this same path in this
    // same save just before and made no link on the way since (the user file's save
    // asks it before it makes the user's folders and keeps a backup copy).
    enum class UsersFolderCheck { InOpen, DoneByCaller };
    void Open(const QString& path, UsersFolderCheck check = UsersFolderCheck::InOpen);  // path in file-system form
    // Values of the current record; each call adds one value (comma separated).
    // Quoted, written as it stands (callers escape first). A double quote or
    // character 26 cannot stand inside a quoted value, so they raise error 5
    // rather than write a file that reads back wrong.
    void Str(const QString& value);
    void Int(int32_t value);    // Integer or Long
    void Sng(float value);      // number-text rule, 7 digits
    void Dbl(double value);     // number-text rule, 15 digits
    void Bool(bool value);      // -1 or 0
    void BoolOne(bool value);   // 1 or 0, for the files that keep flags so
    void BoolWord(bool value);  // #TRUE# or #FALSE#, for the files that keep flags so
    void EndRecord();           // CR LF
    void Header();              // the record 20000,20033
    // Writes a whole line as it stands, followed by CR LF (Print # form).
    void Line(const QString& text);
    void Close();  // ends the last record if open, flushes, moves the file into place

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Removes the work files of the program's jobs that were killed (names of the
// program's work-file form, WorkFileName.h: those of saves, copies, downloads,
// recordings and pictures; and the engine's work files) from a folder and its
// subfolders, unless a running job holds them locked; links are not followed, and
// no other name is ever removed. Used at the start for the public vocabulary, index
// and media folders and at sign-in for the user's folder (its Training and Temp
// folders included).
void ClearStaleWorkFiles(const QString& folder);
// The same for the system's temporary folder, where jobs run with nobody signed in
// put their work files and the player its copies of recordings: only those, in that
// folder itself, never other programs' files.
void ClearStaleTempWorkFiles(const QString& folder);

// Reads a file of records value by value: a value ends at a comma or at the end
// of a line, so the line structure does not matter; blanks around a value and
// empty lines before it are skipped; a quoted value ends at its closing quote
// (it may hold commas and line breaks); "#TRUE#" and "#FALSE#" read as -1 and 0;
// a text where a number is expected reads by the leading-number rule. Lines end
// in CR LF, CR or LF. Character 26 ends the data, as it did for the original
// reader (the escape of settings strings keeps it out of every value).
// The whole file is read at Open, so the file itself is closed at once. Only a
// regular file of at most kMaxSettingsFileSize standing in its own place is read
// (error 75 otherwise): a pipe or a device in the file's place never makes the
// program wait or read without end, and a link planted there is not followed.
class SeqReader {
public:
    SeqReader();
    ~SeqReader();
    SeqReader(const SeqReader&) = delete;
    SeqReader& operator=(const SeqReader&) = delete;

    void Open(const QString& path);             // path in file-system form
    void OpenBytes(const QByteArray& content);  // reads from memory (tests, packed data)
    bool AtEnd() const;                         // nothing is left to read (EOF in the original)
    // The bytes not yet read: a count read from the file can be checked against
    // what really follows it.
    qint64 BytesLeft() const;
    // True when every record has been read and closed as the writer closes it:
    // only blanks and line ends are left, and the last value ends with its line end
    // (without it the value may have been cut, "-" of "-1").
    bool AtWholeEnd() const;

    QString Str();  // a value as text (quoted or not)
    int16_t Int();  // leading-number rule, whole-number rule
    int32_t Long();
    float Sng();
    double Dbl();
    bool Bool();  // any non-zero number is True
    // Reads the header: two numbers, the format and the version.
    SeqHeader Header();
    // Reads the header into the given variables.
    void Header(int32_t& format, int32_t& version);
    // The rest of the current line as it stands (Line Input #).
    QString Line();
    // The number of values on the line where the next value starts (empty lines
    // skipped; 0 at the end): lets a reader check a count read from the file
    // against the lines that really follow it.
    int ValuesOnLine() const;

private:
    QString RawValue(bool* quoted);
    struct Impl;
    std::unique_ptr<Impl> d;
};
