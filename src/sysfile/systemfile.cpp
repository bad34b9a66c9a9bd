#include "sysfile/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <array>

#include "model/notify.h"
#include "model/variabl.h"
#include "platform/filenames.h"
#include "platform/textfile.h"
#include "reduction/percentdisplays.h"
#include "sysfile/sysload.h"
#include "sysfile/systemfileformat.h"

namespace {

const QString SystemFileExtension = QStringLiteral(".SV6");
const QString ErasedExtension = QStringLiteral(".V75");
// Far above the largest file the program writes (99 999 single rows give about 3.5 MB).
constexpr qint64 LargestSystemFile = 64LL * 1024 * 1024;

// The windows hear of the whole load once, from the tables it leaves.
void ApplyLoadedSystem(const StagedSystem& system)
{
    const EventBatch batch;
    ResetSystemBeforeLoad();
    ApplyStagedSystem(system);
    RefreshTablesAfterLoad();
    if (SingleRowsBuilt == 1) {
        ShowReducedPercentages();
        ChanceSystemRows = SingleRowCount;
        Events::ChanceSystemRowsChanged.Emit();
    }
    ShowLoadedCounts();
    Events::SystemLoaded.Emit();
}

// "Hämta system" would take the file whole: within the size a system file can have, and
// accepted by the parse (ParseAcceptsWrittenSystem gives its verdict without reading the lines).
bool LoadWouldAccept(const StagedSystem& system, const QByteArray& bytes)
{
    return bytes.size() <= LargestSystemFile && ParseAcceptsWrittenSystem(system);
}

// What the user is told of a path that names no file to read: what stands there instead, if
// anything does.
QString MissingSystemFileMessage(const QString& path)
{
    const QString refusal = RefusalToRead(path);
    if (refusal.isEmpty())
        return MissingFileMessage(QDir::toNativeSeparators(path));
    return refusal;
}

// A file the user chose by a name of another kind (a bet file "*.xml"), not the system file
// that the name with ".SV6" would give.
QString NotASystemFileMessage(const QString& chosenPath)
{
    return QStringLiteral("Filen ") + QDir::toNativeSeparators(chosenPath) +
           QStringLiteral(" är ingen systemfil. Ett system sparas i en fil som slutar på .SV6.");
}

bool ChosenFileOfAnotherKind(const QString& chosenPath, const QString& path)
{
    return path != chosenPath && QFileInfo(chosenPath).isFile();
}

}  // namespace

namespace {

// The file's length and a 64-bit hash of its bytes: two different files give one digest only by
// a chance far below that of any other way work is lost, and it costs a small part of what a
// cryptographic hash of a large file does.
QByteArray DigestOf(const QByteArray& bytes)
{
    const std::array<quint64, 2> parts{quint64(bytes.size()),
                                       quint64(qHashBits(bytes.constData(), std::size_t(bytes.size())))};
    return QByteArray(reinterpret_cast<const char*>(parts.data()), sizeof parts);
}

}  // namespace

QByteArray SystemDigest()
{
    return DigestOf(SystemFileBytes(StageCurrentSystem(false)));
}

void KeepSystemAsSaved()
{
    SavedSystemDigest = SystemDigest();
}

QString SystemFilePath(const QString& chosenPath)
{
    return WithExtension(chosenPath, SystemFileExtension);
}

SystemFileOutcome SaveSystemFile(const QString& chosenPath, const OverwriteQuestion& askOverwrite,
                                 GradedRound round)
{
    if (CouponsBuilt == 0)
        CouponCount = 0;
    const QString path = SystemFilePath(chosenPath);
    const QString refusal = RefusalToReplace(path);
    if (!refusal.isEmpty())
        return {false, refusal};
    const bool withRound = round == GradedRound::AsFlagged && SaveRoundInFile == 1;
    const StagedSystem system = StageCurrentSystem(withRound);
    const QByteArray bytes = SystemFileBytes(system);
    if (!LoadWouldAccept(system, bytes))
        return {false, QStringLiteral("Systemet kunde inte sparas i filen ") +
                           QDir::toNativeSeparators(path) +
                           QStringLiteral(": det innehåller uppgifter som inte går att hämta in igen. "
                                          "Ingen fil har skrivits.")};
    if (QFileInfo::exists(path) &&
        !askOverwrite(QStringLiteral("Ska systemet ") + FileNameOf(path) + QStringLiteral(" skrivas över?")))
        return {};
    if (!WriteFileBytes(path, bytes))
        return {false, QStringLiteral("Systemet kunde inte sparas i filen ") +
                           QDir::toNativeSeparators(path) + QStringLiteral(".")};
    CouponsSaved = 1;
    // Written without the graded round, these are the very bytes of the digest.
    SavedSystemDigest = withRound ? SystemDigest() : DigestOf(bytes);
    return {true, QString()};
}

SystemLoadOutcome LoadSystemFile(const QString& chosenPath, const std::function<void()>& reading)
{
    SystemLoadOutcome outcome;
    const QString path = SystemFilePath(chosenPath);
    if (ChosenFileOfAnotherKind(chosenPath, path)) {
        outcome.file.message = NotASystemFileMessage(chosenPath);
        return outcome;
    }
    if (!QFileInfo(path).isFile()) {
        outcome.file.message = MissingSystemFileMessage(path);
        return outcome;
    }
    outcome.found = true;
    if (reading)
        reading();
    const FileRead file = ReadBoundedFile(path, LargestSystemFile);
    if (file.outcome == FileRead::Outcome::TooLarge) {
        outcome.file.message = TooLargeFileMessage(QDir::toNativeSeparators(path),
                                                   QStringLiteral("systemfil"), LargestSystemFile);
        return outcome;
    }
    const std::optional<StagedSystem> system =
        file.outcome == FileRead::Outcome::Read ? ParseSystemFile(file.bytes) : std::nullopt;
    if (!system) {
        outcome.file.message = SystemFileRefusedMessage;
        return outcome;
    }
    ApplyLoadedSystem(*system);
    outcome.file.done = true;
    outcome.rowCountDiffers = LoadedRowCountDiffers();
    outcome.rebuild = LoadedSystemNeedsRebuild();
    if (!outcome.rebuild)
        KeepSystemAsSaved();
    return outcome;
}

ErasableFile FileToErase(const QString& folder, const QString& typedName)
{
    const QString typed = typedName.trimmed();
    const QDir in(folder);
    ErasableFile file;
    file.named = !typed.isEmpty() && !typed.contains(QLatin1Char('*')) && !typed.contains(QLatin1Char('?'));
    file.typedExists = file.named && QFileInfo(in.filePath(typed)).isFile();
    file.shownName = WithExtension(typed, ErasedExtension);
    file.path = in.filePath(file.shownName);
    return file;
}

bool EraseFile(const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return false;
    file.close();
    return QFile::remove(path);
}
