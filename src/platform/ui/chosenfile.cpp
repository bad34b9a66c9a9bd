#include "platform/ui/chosenfile.h"

#include <QFileInfo>

#include "platform/textfile.h"
#include "platform/ui/dialogs.h"

std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes,
                                         const ChosenFileRefusals& refusals)
{
    if (!QFileInfo::exists(path)) {
        ShowMessage(QStringLiteral("Filen ") + path + QStringLiteral(" finns ej."));
        if (refusals.missing)
            refusals.missing();
        return std::nullopt;
    }
    FileRead file = ReadBoundedFile(path, maxBytes);
    switch (file.outcome) {
        case FileRead::Outcome::TooLarge:
            refusals.tooLarge();
            return std::nullopt;
        case FileRead::Outcome::Unreadable:
            if (refusals.unreadable)
                refusals.unreadable();
            else
                ShowErrorMessage(QStringLiteral("Filen ") + path + QStringLiteral(" kunde inte läsas."));
            return std::nullopt;
        case FileRead::Outcome::Read:
            break;
    }
    return std::move(file.bytes);
}

std::optional<QStringList> ReadChosenTextFile(const QString& path, qint64 maxBytes,
                                              const ChosenFileRefusals& refusals)
{
    const std::optional<QByteArray> bytes = ReadChosenFile(path, maxBytes, refusals);
    if (!bytes)
        return std::nullopt;
    return TextFileLines(*bytes);
}
