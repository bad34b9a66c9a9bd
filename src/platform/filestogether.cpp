#include "platform/filestogether.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>

#include "platform/textfile.h"

namespace {

// How much of a file a copy holds in memory at once.
constexpr qint64 CopyChunkBytes = qint64{1} << 20;

// A copy of the regular file at source, opened as every reader opens one, with its mode (only
// its owner can read it until then), read and written a chunk at a time whatever its size.
bool CopyRegularFile(const QString& source, const QString& copy)
{
    QFile from;
    if (!OpenRegularFile(from, source))
        return false;
    struct stat node {};
    const int fd = open(QFile::encodeName(copy).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    QFile to;
    if (fstat(from.handle(), &node) != 0 || fchmod(fd, node.st_mode & 07777) != 0 ||
        !to.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    QByteArray chunk(CopyChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = from.read(chunk.data(), CopyChunkBytes);
        if (read < 0)
            return false;
        // On disk before the record that lets the copy be put back is written.
        if (read == 0)
            return to.flush() && fsync(to.handle()) == 0;
        if (to.write(chunk.constData(), read) != read)
            return false;
    }
}

// The fingerprint of a file's bytes given their SHA-256, by which the last of files written
// together is known: half of it, in hex.
QByteArray Fingerprint(const QByteArray& sha256)
{
    return sha256.first(16).toHex();
}

// The fingerprint of the regular file at path, read a chunk at a time; empty when none is there.
QByteArray FileFingerprint(const QString& path)
{
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!OpenRegularFile(file, path) || !hash.addData(&file))
        return QByteArray();
    return Fingerprint(hash.result());
}

// A file replaced among files written together is kept in a hidden folder beside it until all
// are renamed, so that it can be put back: "gammal" there is the file (a second link, a copy
// where the file system has no links), and "klar", made once all is kept, the record of the
// write: the fingerprint of what the last file is to hold, and whether a file was kept (where
// none was, putting back removes the new one). A folder without the record is of a write cut
// off before any rename.
const QString KeptFolderPrefix = QStringLiteral(".vimsta-");
const QString KeptFileName = QStringLiteral("gammal");
const QString RecordName = QStringLiteral("klar");
const QByteArray FileWasKept = "gammal";
const QByteArray NoFileWasKept = "ingen";

// Whether the node at path, not followed where it is a symbolic link, is of the given type.
bool NodeIs(const QString& path, mode_t type)
{
    struct stat node {};
    return lstat(QFile::encodeName(path).constData(), &node) == 0 && (node.st_mode & S_IFMT) == type;
}

// Whether path is a folder as a write of files together makes and leaves it: a folder, not a
// link to one, of the user's own, holding nothing but the kept file and the record, each a
// regular file. Anything else of the name is left as it is.
bool IsKeptFolder(const QString& path)
{
    struct stat node {};
    if (lstat(QFile::encodeName(path).constData(), &node) != 0 || !S_ISDIR(node.st_mode) ||
        node.st_uid != geteuid())
        return false;
    const QStringList entries =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::all_of(entries.cbegin(), entries.cend(), [&](const QString& entry) {
        return (entry == KeptFileName || entry == RecordName) &&
               NodeIs(path + QLatin1Char('/') + entry, S_IFREG);
    });
}

// The hidden folders of target's kept files, each "<prefix><name>-" and six characters.
QStringList KeptFolders(const QString& target)
{
    const QFileInfo file(target);
    const QString start = KeptFolderPrefix + file.fileName() + QLatin1Char('-');
    QStringList folders;
    for (const QString& entry :
         QDir(file.absolutePath())
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString folder = file.absolutePath() + QLatin1Char('/') + entry;
        if (entry.startsWith(start) && entry.size() == start.size() + 6 && IsKeptFolder(folder))
            folders.append(folder);
    }
    return folders;
}

// Removes a kept folder (IsKeptFolder) entry by entry, the record first: no link is followed.
void RemoveKeptFolder(const QString& folder)
{
    for (const QString& entry : {RecordName, KeptFileName})
        unlink(QFile::encodeName(folder + QLatin1Char('/') + entry).constData());
    rmdir(QFile::encodeName(folder).constData());
}

// The file at target, kept while the files written together are renamed.
struct KeptFile {
    std::unique_ptr<QTemporaryDir> folder;
    bool keptFile = false;  // false: no file was at target
    QString Path() const { return folder->filePath(KeptFileName); }
};

// Puts the file kept at the path kept back at target, or removes target where none was kept
// (keptFile false); false when it could not.
bool PutBack(const QString& target, const QString& kept, bool keptFile)
{
    if (!keptFile)
        return QFile::remove(target) || !QFileInfo::exists(target);
    return rename(QFile::encodeName(kept).constData(), QFile::encodeName(target).constData()) == 0;
}

// A second name for the regular file at source: a link, or a copy where the file system has no
// links (or withoutLinks says to act as there).
bool SecondName(const QString& source, const QString& name, bool withoutLinks)
{
    if (!withoutLinks &&
        link(QFile::encodeName(source).constData(), QFile::encodeName(name).constData()) == 0)
        return true;
    return CopyRegularFile(source, name);
}

// Keeps the file at target, where there is one, with the record of the write whose last file is
// to hold what lastFingerprint tells; false when it could not be kept.
bool KeepAside(const QString& target, const QByteArray& lastFingerprint, bool withoutLinks, KeptFile& kept)
{
    const QFileInfo file(target);
    kept.folder = std::make_unique<QTemporaryDir>(file.absolutePath() + QLatin1Char('/') + KeptFolderPrefix +
                                                  file.fileName() + QStringLiteral("-XXXXXX"));
    if (!kept.folder->isValid())
        return false;
    kept.keptFile = file.exists();
    if (kept.keptFile && !SecondName(target, kept.Path(), withoutLinks))
        return false;
    QSaveFile record(kept.folder->filePath(RecordName));
    return WriteWholeBeside(record, lastFingerprint + '\n' + (kept.keptFile ? FileWasKept : NoFileWasKept)) &&
           record.commit();
}

// Puts back the file kept in folder (IsKeptFolder) beside target when the write was cut off
// between its renames: the record is there and the last file does not hold what the write gave it
// (lastNow is its fingerprint). Then removes the folder. A folder whose record cannot be read, or
// whose file could not be put back, stays for the next try, as it may hold the only old file:
// false then.
bool RepairKeptFolder(const QString& target, const QString& folder, const QByteArray& lastNow)
{
    const QString recordPath = folder + QLatin1Char('/') + RecordName;
    if (NodeIs(recordPath, S_IFREG)) {
        const std::optional<QByteArray> record = ReadFileBytes(recordPath, 256);
        const QList<QByteArray> lines = record ? record->split('\n') : QList<QByteArray>();
        if (lines.size() != 2 || (lines[1] != FileWasKept && lines[1] != NoFileWasKept))
            return false;
        if (lines[0] != lastNow &&
            !PutBack(target, folder + QLatin1Char('/') + KeptFileName, lines[1] == FileWasKept))
            return false;
    }
    RemoveKeptFolder(folder);
    return true;
}

// How long a write of files together waits for another copy of the program to end its write of them.
constexpr int OtherWriteWaitMs = 10000;

// The lock that a write of files together and a repair of them hold, beside the first file: a
// second copy of the program then neither writes them at the same time nor takes a write in
// progress for one that was cut off.
QString LockPath(const QString& firstPath)
{
    const QFileInfo file(FileBehindLinks(firstPath));
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
}

// Takes the lock at LockPath, waiting at most waitMs for another copy of the program to let it
// go. Only the lock of a program that has ended is taken over, not one that is merely old: a
// slow write keeps its lock however long it takes.
bool TakeLock(QLockFile& lock, int waitMs)
{
    lock.setStaleLockTime(0);
    return lock.tryLock(waitMs);
}

// RepairFilesWrittenTogether with the lock held.
QStringList RepairLocked(const QStringList& paths)
{
    // The last file is read only where a write left a folder to repair.
    std::optional<QByteArray> lastNow;
    QStringList oldFilesKept;
    for (qsizetype i = 0; i + 1 < paths.size(); ++i) {
        const QString target = FileBehindLinks(paths[i]);
        for (const QString& folder : KeptFolders(target)) {
            if (!lastNow)
                lastNow = FileFingerprint(FileBehindLinks(paths.last()));
            if (!RepairKeptFolder(target, folder, *lastNow) &&
                NodeIs(folder + QLatin1Char('/') + KeptFileName, S_IFREG))
                oldFilesKept.append(folder + QLatin1Char('/') + KeptFileName);
        }
    }
    return oldFilesKept;
}

// Writes the files as WriteFilesTogether does, its lock held where they are more than one;
// lastFingerprint, of the last file's bytes, goes into the record of each kept file (a single
// file keeps none, and needs none).
FilesWritten ReplaceFiles(const std::vector<FileContent>& files, const QByteArray& lastFingerprint,
                          const WriteTogetherSeam& seam)
{
    // A file written beside its own that is not committed is removed with its QSaveFile, a
    // kept file with its folder.
    std::deque<QSaveFile> written;
    std::vector<KeptFile> kept(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileContent& content = files[i];
        if (!NotAFileAt(content.path).isEmpty())
            return {content.path, {}};
        const QString target = FileBehindLinks(content.path);
        if (!WriteWholeBeside(written.emplace_back(target), content.bytes))
            return {content.path, {}};
        // The last file is renamed after every other: it is never put back.
        if (i + 1 < files.size() && !KeepAside(target, lastFingerprint, seam.withoutLinks, kept[i]))
            return {content.path, {}};
    }
    for (std::size_t i = 0; i <= files.size(); ++i) {
        if (seam.renaming)
            seam.renaming(i);
        if (i == files.size() || written[i].commit())
            continue;
        FilesWritten failed{files[i].path, {}};
        for (std::size_t j = 0; j < i; ++j)
            if (!PutBack(written[j].fileName(), kept[j].Path(), kept[j].keptFile)) {
                failed.changed.append(files[j].path);
                kept[j].folder->setAutoRemove(false);  // the only old file: the next repair puts it back
            }
        return failed;
    }
    return {};
}

}  // namespace

FilesWritten WriteFilesTogether(const std::vector<FileContent>& files, const WriteTogetherSeam& seam)
{
    if (files.size() < 2)
        return ReplaceFiles(files, QByteArray(), seam);
    QLockFile lock(LockPath(files.front().path));
    if (!TakeLock(lock, OtherWriteWaitMs))
        return {files.front().path, {}};
    QStringList paths;
    for (const FileContent& content : files)
        paths.append(content.path);
    RepairLocked(paths);
    return ReplaceFiles(
        files, Fingerprint(QCryptographicHash::hash(files.back().bytes, QCryptographicHash::Sha256)), seam);
}

QStringList RepairFilesWrittenTogether(const QStringList& paths)
{
    if (paths.size() < 2)
        return {};
    // A write that holds the lock is in progress, not cut off: what it leaves is its own to mend.
    QLockFile lock(LockPath(paths.first()));
    if (!TakeLock(lock, 0))
        return {};
    return RepairLocked(paths);
}
