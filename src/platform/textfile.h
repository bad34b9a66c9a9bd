#pragma once
// Text files of the program: lists of lines in the Windows-1252 code page. Every line is
// written with CR LF after it, the last one included, and no byte-order mark; a reader takes
// CR LF, LF or a lone CR as the end of a line, and nothing else (LineEnds::OfFile of
// platform/linebreaks.h): a vertical tab or a form feed that a line holds stays in it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class QFile;

// Characters outside the code page become "?".
QByteArray EncodeWindows1252(const QString& text);
QString DecodeWindows1252(const QByteArray& bytes);
// The text as the code page holds it: characters outside it become "?".
QString AsWindows1252(const QString& text);

// The lines of a file's bytes; a line end after the last line adds no empty line.
QStringList TextFileLines(const QByteArray& bytes);
// The bytes of a file of the lines, each ended by CR LF.
QByteArray TextFileBytes(const QStringList& lines);

// What stands at path in place of a regular file, symbolic links followed: "en mapp",
// "en namngiven pipe", "en socket", "en enhet" or "en symbolisk länk i en slinga"; empty when
// a regular file or nothing is there (a link that leads to nothing names the file it would be).
QString NotAFileAt(const QString& path);
// Why a writer leaves path as it is: "<path> är en namngiven pipe, ingen fil som programmet kan
// skriva över. Den lämnas som den är." and so on; empty when a regular file or nothing is there.
QString RefusalToReplace(const QString& path);
// Why a reader reads nothing at path: "<path> är en namngiven pipe, ingen fil som programmet kan
// läsa." and so on; empty when a regular file or nothing is there.
QString RefusalToRead(const QString& path);

// Opens the file at path for reading as every reader and the erase of a file do: without
// waiting, so that a named pipe put at the name cannot hold the program (it would wait for a
// writer), and judging what was opened by its descriptor, which no later change of the name
// reaches. False, and file left closed, unless a regular file was opened.
bool OpenRegularFile(QFile& file, const QString& path);

// What reading a file of at most a given size gives: a larger file is refused before anything of
// it is read, so that a file of any size costs neither the time nor the memory to read it. What
// is not a regular file (a named pipe, a device, a folder) is refused before anything is read
// from it: a named pipe is opened without waiting for a writer, and a device can give bytes
// without end. Every read has a limit: the program reads no file whole whatever its size.
struct FileRead {
    enum class Outcome { Read, TooLarge, Unreadable };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes;  // when Read
};
FileRead ReadBoundedFile(const QString& path, qint64 maxBytes);
// The file's bytes when it holds at most maxBytes; nothing when it is larger or unreadable.
std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 maxBytes);
// The file's lines when it holds at most maxBytes; nothing when it is larger, refused or
// unreadable.
std::optional<QStringList> ReadTextLines(const QString& path, qint64 maxBytes);
// Writes the lines, replacing the file only when the whole text was written; false when the
// file could not be written (an existing file is then left as it was).
bool WriteTextLines(const QString& path, const QStringList& lines);
// Writes the bytes as they are, in the same way: beside the file first, then renamed over it (a
// symbolic link is followed and its file replaced, or made where the link leads to nothing). False,
// and nothing written, where RefusalToReplace names what is there.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// The file that a write into path replaces or makes: the one that path's symbolic links lead
// to, also where it does not exist yet, so that every writer keeps the links; path itself where
// no link is or the links run in a loop.
QString FileBehindLinks(const QString& path);

// What the user is told of a file that could not be written: "Filen <name> kunde inte skrivas."
QString NotWrittenMessage(const QString& name);
// What the user is told of a name at which no file stands: "Filen <name> finns ej."
QString MissingFileMessage(const QString& name);
// What every reader tells of a file larger than a file of its kind can be, which it refuses
// unread: "Filen <path> är ingen <kind>: den har mer än <maxBytes> byte." (kind "systemfil").
QString TooLargeFileMessage(const QString& path, const QString& kind, qint64 maxBytes);
