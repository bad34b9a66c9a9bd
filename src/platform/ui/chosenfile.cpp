#include "platform/ui/chosenfile.h"

#include <QFileInfo>

#include "platform/textfile.h"
#include "platform/ui/dialogs.h"

std::optional<QStringList> ReadChosenTextFile(const QString& path, qint64 maxBytes,
                                              const std::function<void()>& reportTooLarge)
{
    if (!QFileInfo::exists(path)) {
        ShowMessage(QStringLiteral("Filen ") + path + QStringLiteral(" finns ej."));
        return std::nullopt;
    }
    const FileRead file = ReadBoundedFile(path, maxBytes);
    switch (file.outcome) {
        case FileRead::Outcome::TooLarge:
            reportTooLarge();
            return std::nullopt;
        case FileRead::Outcome::Unreadable:
            ShowErrorMessage(QStringLiteral("Filen ") + path + QStringLiteral(" kunde inte läsas."));
            return std::nullopt;
        case FileRead::Outcome::Read:
            break;
    }
    return TextFileLines(file.bytes);
}
