#pragma once
// Reading a file the user chose to open, and how every reader tells the user why nothing was read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// How every window tells why it took nothing from a file (a reader, the delete window): that
// nothing stands at the name, that what stands there is no file it can read, that the file is too
// large or not of its kind.
// A plain notice with only an OK button, in every window and for every file (a file that could not
// be written is an error message: ShowSaveOrPrintError).
void ShowFileRefusal(const QString& text);

// What a window tells, besides the shared words, of a file the user chose that was not read: the
// refusal of a file larger than it takes, and what it adds to the notice that nothing is there
// (nothing when empty). A file that could not be read is told with the words that name what
// stands there in place of a file (RefusalToRead), else "Filen <path> kunde inte läsas.".
struct ChosenFileRefusals {
    QString tooLarge;
    QString missing = {};
};

// The bytes of the file at path when it holds at most maxBytes; otherwise nothing, after the
// refusal (ShowFileRefusal): "Filen <path> finns ej." and refusals.missing, refusals.tooLarge or
// why the file could not be read.
std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes,
                                         const ChosenFileRefusals& refusals);
// The same file's lines.
std::optional<QStringList> ReadChosenTextFile(const QString& path, qint64 maxBytes,
                                              const ChosenFileRefusals& refusals);
