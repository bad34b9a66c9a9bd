/*
 * Reads memo text from files within two bounds. The byte size is checked against MemoFileMaxBytes
 * during the read and again before lines are made. Then the characters, each line break counted as
 * one, are checked against maxLength. ReadMemoFile turns a file that is too large and a text with
 * too many characters both into TooLong.
 */
#include "platform/memotext.h"

#include "platform/numbers.h"
#include "platform/textfile.h"

namespace {

// A run of characters without a blank longer than this breaks anywhere: no memo is wide
// enough to show so many characters on one line.
constexpr qsizetype LongestRunBrokenBetweenWords = 500;

}  // namespace

std::optional<QStringList> MemoTextLines(const QByteArray& bytes, qsizetype maxLength)
{
    if (bytes.size() > MemoFileMaxBytes(maxLength))
        return std::nullopt;
    QStringList lines = TextFileLines(bytes);
    // n lines were joined by n - 1 breaks of one character each, so lines "ab" and "c" count 2 + 1
    // + 1 = 4.
    qsizetype length = lines.isEmpty() ? 0 : lines.size() - 1;
    for (const QString& line : lines)
        length += line.size();
    if (length > maxLength)
        return std::nullopt;
    return lines;
}

MemoFileRead ReadMemoFile(const QString& path, qsizetype maxLength)
{
    const FileRead file = ReadBoundedFile(path, MemoFileMaxBytes(maxLength));
    if (file.outcome == FileRead::Outcome::TooLarge)
        return {MemoFileRead::Outcome::TooLong, {}};
    if (file.outcome == FileRead::Outcome::Unreadable)
        return {MemoFileRead::Outcome::Unreadable, {}};
    std::optional<QStringList> lines = MemoTextLines(file.bytes, maxLength);
    if (!lines)
        return {MemoFileRead::Outcome::TooLong, {}};
    return {MemoFileRead::Outcome::Read, std::move(*lines)};
}

QString MemoFileTooLongMessage(const QString& fileName, qsizetype maxLength, const QString& what)
{
    return QStringLiteral("Filen %1 har mer än %2 tecken%3. Den lästes inte in; texten är oförändrad.")
        .arg(fileName, WithThousandsBlanks(maxLength), what);
}

bool MemoTextBreaksAnywhere(const QString& text)
{
    qsizetype run = 0;
    for (const QChar c : text) {
        // Any whitespace character ends a run, so only 501 non-blank characters in a row make the
        // memo break anywhere.
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestRunBrokenBetweenWords)
            return true;
    }
    return false;
}
