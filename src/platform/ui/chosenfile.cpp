#include "platform/ui/chosenfile.h"

#include <QFileInfo>

#include "platform/textfile.h"
#include "platform/ui/dialogs.h"

namespace {

// What stands at path in place of a regular file (RefusalToRead), else that the file could not
// be read.
QString UnreadableMessage(const QString& path)
{
    const QString refusal = RefusalToRead(path);
    return refusal.isEmpty() ? QStringLiteral("Filen ") + path + QStringLiteral(" kunde inte läsas.")
                             : refusal;
}

}  // namespace

void ShowFileRefusal(const QString& text)
{
    ShowMessage(text);
}

std::optional<QByteArray> ReadChosenFile(const QString& path, qint64 maxBytes,
                                         const ChosenFileRefusals& refusals)
{
    // A symbolic link in a loop leads to nothing, yet is something that stands at the name.
    if (!QFileInfo::exists(path) && NotAFileAt(path).isEmpty()) {
        ShowFileRefusal(MissingFileMessage(path));
        if (!refusals.missing.isEmpty())
            ShowFileRefusal(refusals.missing);
        return std::nullopt;
    }
    FileRead file = ReadBoundedFile(path, maxBytes);
    switch (file.outcome) {
        case FileRead::Outcome::TooLarge:
            ShowFileRefusal(refusals.tooLarge);
            return std::nullopt;
        case FileRead::Outcome::Unreadable:
            ShowFileRefusal(UnreadableMessage(path));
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
