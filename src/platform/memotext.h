#pragma once
// Text that a window reads from a file into a memo. Qt breaks a paragraph between words in time
// that grows with the square of its longest run of characters without a blank, and lays a
// paragraph out whole, so such a memo takes at most a number of characters that it lays out in a
// few milliseconds, refuses a longer file with a message before anything changes, and breaks
// its lines anywhere while its text holds a run too long to break between words.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The largest file that can hold a text of maxLength characters (every character a line break,
// CR LF, and the last line's): a larger file is refused before it is read.
constexpr qint64 MemoFileMaxBytes(qsizetype maxLength)
{
    return 2 * static_cast<qint64>(maxLength) + 2;
}

// The lines of a file's bytes (Windows-1252, lines ended by CR, LF or CR LF) when they hold at
// most maxLength characters, the lines joined by line breaks (one character each); nothing when
// they hold more.
std::optional<QStringList> MemoTextLines(const QByteArray& bytes, qsizetype maxLength);

// What reading a file for a memo of at most maxLength characters gives.
struct MemoFileRead {
    enum class Outcome { Read, TooLong, Unreadable };
    Outcome outcome = Outcome::Unreadable;
    QStringList lines;  // when Read
};
MemoFileRead ReadMemoFile(const QString& path, qsizetype maxLength);

// "Filen <fileName> har mer än <maxLength> tecken<what>. Den lästes inte in; texten är
// oförändrad.", the number with blanks between its thousands; what (" och är ingen egen text")
// may say what such a file is not.
QString MemoFileTooLongMessage(const QString& fileName, qsizetype maxLength, const QString& what = QString());

// Whether a memo breaks the text's lines anywhere rather than between words: so it does once a
// run of characters without a blank is longer than a line could ever be.
bool MemoTextBreaksAnywhere(const QString& text);
