#pragma once
// Reading a file the user chose to open, telling the user why nothing was read.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// How a window tells why a file the user chose was not read: a file larger than it takes, a file
// that could not be read (when none is given, the error message that names what stands there in
// place of a file, RefusalToRead, else "Filen <path> kunde inte läsas."), and what it adds to the
// notice that nothing is there.
struct ChosenFileRefusals {
    std::function<void()> tooLarge;
    std::function<void()> unreadable = {};
    std::function<void()> missing = {};
};

// The bytes of the file at path when it holds at most maxBytes; otherwise nothing, after the
// notice "Filen <path> finns ej." and refusals.missing, refusals.tooLarge or refusals.unreadable.
std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes,
                                         const ChosenFileRefusals& refusals);
// The same file's lines.
std::optional<QStringList> ReadChosenTextFile(const QString& path, qint64 maxBytes,
                                              const ChosenFileRefusals& refusals);
