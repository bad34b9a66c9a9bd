#pragma once
// Reading a text file the user chose to open, telling the user why nothing was read.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The lines of the file at path when it holds at most maxBytes; otherwise nothing, after the
// notice "Filen <path> finns ej.", reportTooLarge for a larger file, or an error message that it
// could not be read.
std::optional<QStringList> ReadChosenTextFile(const QString& path, qint64 maxBytes,
                                              const std::function<void()>& reportTooLarge);
