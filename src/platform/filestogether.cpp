#include "platform/filestogether.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <thread>

#include "platform/textfile.h"

namespace {

// How much of a file a copy holds in memory at once.
constexpr qint64 CopyChunkBytes = qint64{1} << 20;

// Makes a new file at path, none being there, open for writing: with the given mode, and only its
// owner can read it until then; or, without one, with the mode that new files get.
bool OpenNewFile(QFile& file, const QString& path, std::optional<mode_t> mode)
{
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        mode ? 0600 : 0666);
    if (fd < 0)
        return false;
    if ((mode && fchmod(fd, *mode) != 0) ||
        !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    return true;
}

// A copy of the regular file at source, opened as every reader opens one, with its mode, read and
// written a chunk at a time whatever its size.
bool CopyRegularFile(const QString& source, const QString& copy)
{
    QFile from;
    QFile to;
    struct stat node {};
    if (!OpenRegularFile(from, source) || fstat(from.handle(), &node) != 0 ||
        !OpenNewFile(to, copy, node.st_mode & 07777))
        return false;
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

// Each file written together goes through a hidden folder beside it, "<prefix><name>-" and six
// characters, that holds what the write needs until all its files are renamed: "ny", the new file
// written whole, until it is renamed over its own; "gammal", the file it replaces, kept by a second
// link (a copy where the file system has no links) so that it can be put back; and "klar", the
// record of the write, written as "klar.ny" and renamed once all is kept. The record ties the kept
// file to its write: what the last file and this one hold once the write has renamed them (each
// its size and fingerprint), and whether a file was kept (where none was, putting back removes the
// new one). The last file, which is renamed after every other, is never put back: its folder holds
// only "ny". Every name in a folder is fixed, so that a write cut off anywhere leaves nothing the
// repair does not know.
const QString KeptFolderPrefix = QStringLiteral(".vimsta-");
const QString NewFileName = QStringLiteral("ny");
const QString KeptFileName = QStringLiteral("gammal");
const QString RecordName = QStringLiteral("klar");
const QString RecordBeingWrittenName = QStringLiteral("klar.ny");
const QByteArray FileWasKept = "gammal";
const QByteArray NoFileWasKept = "ingen";

QString Entry(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

// What a file holds as a record keeps it: its size and the first half of its SHA-256 in hex.
QByteArray Footprint(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + ' ' +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).first(16).toHex();
}

// Whether the regular file at path holds what footprint tells. Only a file of the size it gives is
// read, so that a file of any other size costs nothing to judge.
bool Holds(const QString& path, const QByteArray& footprint)
{
    bool sized = false;
    const qint64 size = footprint.left(footprint.indexOf(' ')).toLongLong(&sized);
    if (!sized)
        return false;
    const std::optional<QByteArray> bytes = ReadFileBytes(path, size);
    return bytes && Footprint(*bytes) == footprint;
}

// Whether the node at path, not followed where it is a symbolic link, is of the given type.
bool NodeIs(const QString& path, mode_t type)
{
    struct stat node {};
    return lstat(QFile::encodeName(path).constData(), &node) == 0 && (node.st_mode & S_IFMT) == type;
}

// Whether path is a folder as a write of files together makes and leaves it: a folder, not a
// link to one, of the user's own, holding nothing but the entries a write puts there, each a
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
        return (entry == NewFileName || entry == KeptFileName || entry == RecordName ||
                entry == RecordBeingWrittenName) &&
               NodeIs(Entry(path, entry), S_IFREG);
    });
}

// The hidden folders of target's writes together (IsKeptFolder).
QStringList KeptFolders(const QString& target)
{
    const QFileInfo file(target);
    const QString start = KeptFolderPrefix + file.fileName() + QLatin1Char('-');
    QStringList folders;
    for (const QString& entry :
         QDir(file.absolutePath())
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString folder = Entry(file.absolutePath(), entry);
        if (entry.startsWith(start) && entry.size() == start.size() + 6 && IsKeptFolder(folder))
            folders.append(folder);
    }
    return folders;
}

// Removes a folder of a write (IsKeptFolder) entry by entry, the record first, so that a folder
// left half removed is one of a write cut off before its renames: no link is followed.
void RemoveKeptFolder(const QString& folder)
{
    for (const QString& entry : {RecordName, RecordBeingWrittenName, NewFileName, KeptFileName})
        unlink(QFile::encodeName(Entry(folder, entry)).constData());
    rmdir(QFile::encodeName(folder).constData());
}

// Renames from over to; false when it could not.
bool Rename(const QString& from, const QString& to)
{
    return rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts the file kept at the path kept back at target, or removes target where none was kept
// (keptFile false); false when it could not.
bool PutBack(const QString& target, const QString& kept, bool keptFile)
{
    if (!keptFile)
        return QFile::remove(target) || !QFileInfo::exists(target);
    return Rename(kept, target);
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

// Writes bytes whole into a new file at path, with the given mode, on disk before it returns;
// false when it could not.
bool WriteNewFile(const QString& path, const QByteArray& bytes, std::optional<mode_t> mode)
{
    QFile file;
    return OpenNewFile(file, path, mode) && file.write(bytes) == bytes.size() && file.flush() &&
           fsync(file.handle()) == 0;
}

// The folder of one file of a write, made beside target; removed with all it holds unless the
// write leaves it (Keep), as where its kept file could not be put back.
class WriteFolder {
public:
    explicit WriteFolder(const QString& target)
    {
        const QFileInfo file(target);
        QByteArray pattern = QFile::encodeName(
            Entry(file.absolutePath(), KeptFolderPrefix + file.fileName() + QStringLiteral("-XXXXXX")));
        if (mkdtemp(pattern.data()))
            path_ = QFile::decodeName(pattern);
    }
    WriteFolder(const WriteFolder&) = delete;
    WriteFolder& operator=(const WriteFolder&) = delete;
    ~WriteFolder()
    {
        if (!path_.isEmpty() && !kept_)
            RemoveKeptFolder(path_);
    }
    bool Made() const { return !path_.isEmpty(); }
    QString operator[](const QString& entry) const { return Entry(path_, entry); }
    void Keep() { kept_ = true; }

private:
    QString path_;
    bool kept_ = false;
};

// One file of a write together: its folder, and whether a file stood at its place.
struct FileOfWrite {
    QString target;
    std::unique_ptr<WriteFolder> folder;
    bool keptFile = false;
};

// Prepares the file of content for its rename: writes it whole into its folder with the mode of
// the file it replaces, and, unless it is the last (lastFootprint empty), keeps that file with
// the record of the write; false when it could not.
bool PrepareFile(const FileContent& content, const QByteArray& lastFootprint, bool withoutLinks,
                 FileOfWrite& file)
{
    file.target = FileBehindLinks(content.path);
    file.folder = std::make_unique<WriteFolder>(file.target);
    if (!file.folder->Made())
        return false;
    struct stat node {};
    file.keptFile = stat(QFile::encodeName(file.target).constData(), &node) == 0;
    const std::optional<mode_t> mode =
        file.keptFile ? std::optional<mode_t>(node.st_mode & 07777) : std::nullopt;
    if (!WriteNewFile((*file.folder)[NewFileName], content.bytes, mode))
        return false;
    if (lastFootprint.isEmpty())
        return true;
    if (file.keptFile && !SecondName(file.target, (*file.folder)[KeptFileName], withoutLinks))
        return false;
    const QByteArray record = lastFootprint + '\n' + Footprint(content.bytes) + '\n' +
                              (file.keptFile ? FileWasKept : NoFileWasKept);
    return WriteNewFile((*file.folder)[RecordBeingWrittenName], record, std::nullopt) &&
           Rename((*file.folder)[RecordBeingWrittenName], (*file.folder)[RecordName]);
}

// The record of a write in a folder: what the last file and the folder's own file hold once the
// write has renamed them, and whether a file was kept.
struct Record {
    QByteArray last;
    QByteArray own;
    bool keptFile = false;
};

std::optional<Record> ReadRecord(const QString& folder)
{
    const std::optional<QByteArray> bytes = ReadFileBytes(Entry(folder, RecordName), 256);
    const QList<QByteArray> lines = bytes ? bytes->split('\n') : QList<QByteArray>();
    if (lines.size() != 3 || (lines[2] != FileWasKept && lines[2] != NoFileWasKept))
        return std::nullopt;
    return Record{lines[0], lines[1], lines[2] == FileWasKept};
}

// Whether folder keeps an old file whose record cannot be read: whether it should be put back is
// not known, so it is the user's (HandOver), and no write removes it.
bool KeepsAnOldFileOfUnknownFate(const QString& folder)
{
    return NodeIs(Entry(folder, KeptFileName), S_IFREG) && NodeIs(Entry(folder, RecordName), S_IFREG) &&
           !ReadRecord(folder);
}

// Gives the old file of a folder whose record cannot be read to the user: renamed to a visible
// name beside target, "<name>.gammal-" and the folder's six characters, where no file stands, and
// the folder removed. Where it cannot, the folder stays as it is. Returns where the file is.
QString HandOver(const QString& target, const QString& folder)
{
    const QString kept = Entry(folder, KeptFileName);
    const QString visible = target + QStringLiteral(".gammal-") + folder.right(6);
    if (renameat2(AT_FDCWD, QFile::encodeName(kept).constData(), AT_FDCWD,
                  QFile::encodeName(visible).constData(), RENAME_NOREPLACE) != 0)
        return kept;
    RemoveKeptFolder(folder);
    return visible;
}

// Whether the file that a write cut off between its renames kept goes back at target: over the
// write's own file, or, where a file was kept, where no file stands (a name taken by something
// other than a file makes the put back fail, and the old file stays for later). A file that
// another write gave since stays.
bool GoesBack(const QString& target, const Record& record, bool keptThere)
{
    if (record.keptFile && !keptThere)
        return false;
    struct stat node {};
    if (stat(QFile::encodeName(target).constData(), &node) == 0 && S_ISREG(node.st_mode))
        return Holds(target, record.own);
    return record.keptFile;
}

// Repairs what the write of folder (IsKeptFolder) left beside target, given the last file of the
// write. A write cut off before its renames, one that renamed all its files and one whose file a
// later write replaced leave nothing to put back; a write cut off between its renames has its file
// put back (GoesBack), or removed where none was kept. The folder is then removed; where a put
// back fails it stays for the next repair. An old file whose record cannot be read, so that it is
// not known whether it should be put back, is given to the user (HandOver).
std::optional<OldFileKept> RepairFolder(const QString& target, const QString& folder, const QString& last)
{
    const QString kept = Entry(folder, KeptFileName);
    const bool keptThere = NodeIs(kept, S_IFREG);
    if (KeepsAnOldFileOfUnknownFate(folder))
        return OldFileKept{target, HandOver(target, folder), false};
    if (NodeIs(Entry(folder, RecordName), S_IFREG)) {
        const std::optional<Record> record = ReadRecord(folder);
        if (record && !Holds(last, record->last) && GoesBack(target, *record, keptThere) &&
            !PutBack(target, kept, record->keptFile))
            return OldFileKept{target, kept, true};
    }
    RemoveKeptFolder(folder);
    return std::nullopt;
}

// RepairFilesWrittenTogether with the lock held.
std::vector<OldFileKept> RepairLocked(const QStringList& paths)
{
    std::vector<OldFileKept> kept;
    const QString last = FileBehindLinks(paths.last());
    for (const QString& path : paths) {
        const QString target = FileBehindLinks(path);
        for (const QString& folder : KeptFolders(target))
            if (std::optional<OldFileKept> old = RepairFolder(target, folder, last))
                kept.push_back(*old);
    }
    return kept;
}

// How long a write of files together waits for another copy of the program to end its write of them.
constexpr std::chrono::milliseconds OtherWriteWait{10000};
// How often the wait looks whether the lock was let go.
constexpr std::chrono::milliseconds LockPoll{20};

// What became of an attempt to take the lock of files written together.
enum class LockOutcome {
    Taken,
    Busy,        // another copy of the program held it all the wait
    NotALock,    // what stands at its name is no file a lock can be taken on
    Unopenable,  // no lock file can be made or locked there (a folder the user cannot write to,
                 // none, or a file system without such locks)
};

// The lock that a write of files together, a read of them and a repair hold: the lock file beside
// the first file, locked (flock) while held, and removed before it is let go. The kernel lets go
// of the lock when its holder ends, however it ends: a lock file that a program left behind, in
// whatever state, empty or not, is taken as any other (on a network file system as far as it
// gives such locks). A lock taken on a file that its holder removed meanwhile is no lock: the file
// at the name is locked instead.
class FilesLock {
public:
    explicit FilesLock(const QString& firstPath)
    {
        const QFileInfo file(FileBehindLinks(firstPath));
        path_ = file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".lock");
    }
    FilesLock(const FilesLock&) = delete;
    FilesLock& operator=(const FilesLock&) = delete;
    ~FilesLock()
    {
        if (held_)
            unlink(QFile::encodeName(path_).constData());
        if (fd_ >= 0)
            close(fd_);
    }

    // Takes the lock, waiting at most wait for another copy of the program to let it go.
    LockOutcome Take(std::chrono::milliseconds wait)
    {
        const auto end = std::chrono::steady_clock::now() + wait;
        for (;;) {
            if (fd_ < 0) {
                if (const std::optional<LockOutcome> failed = Open())
                    return *failed;
            }
            if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                if (StillAtItsName()) {
                    held_ = true;
                    return LockOutcome::Taken;
                }
                Close();
                continue;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                Close();
                return LockOutcome::Unopenable;
            }
            if (std::chrono::steady_clock::now() >= end)
                return LockOutcome::Busy;
            std::this_thread::sleep_for(LockPoll);
        }
    }

    // Why the lock was not taken (Take's outcome other than Taken).
    QString Refusal(LockOutcome outcome) const
    {
        if (outcome == LockOutcome::Busy)
            return QStringLiteral(
                       "Låsfilen %1 hölls av en annan kopia av programmet, som kan hålla på att spara samma "
                       "filer.")
                .arg(path_);
        const QString kind = NodeIs(path_, S_IFLNK) ? QStringLiteral("en symbolisk länk") : NotAFileAt(path_);
        if (outcome == LockOutcome::NotALock && !kind.isEmpty())
            return QStringLiteral(
                       "%1 är %2, ingen låsfil som programmet kan använda. Ta bort den, så gör "
                       "programmet en ny.")
                .arg(path_, kind);
        return QStringLiteral("Låsfilen %1 kunde inte göras eller låsas.").arg(path_);
    }

private:
    // Opens the file at the lock's name, made where none is: never through a symbolic link, and
    // without waiting at a named pipe. Nothing when it did; otherwise why not.
    std::optional<LockOutcome> Open()
    {
        fd_ = open(QFile::encodeName(path_).constData(),
                   O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return errno == ELOOP || errno == EISDIR ? LockOutcome::NotALock : LockOutcome::Unopenable;
        struct stat node {};
        if (fstat(fd_, &node) != 0 || !S_ISREG(node.st_mode)) {
            Close();
            return LockOutcome::NotALock;
        }
        return std::nullopt;
    }

    bool StillAtItsName() const
    {
        struct stat opened {};
        struct stat atName {};
        return fstat(fd_, &opened) == 0 && lstat(QFile::encodeName(path_).constData(), &atName) == 0 &&
               opened.st_dev == atName.st_dev && opened.st_ino == atName.st_ino;
    }

    void Close()
    {
        close(fd_);
        fd_ = -1;
    }

    QString path_;
    int fd_ = -1;
    bool held_ = false;
};

// Writes the files as WriteFilesTogether does, with its lock held.
FilesWritten ReplaceFiles(const std::vector<FileContent>& files, const WriteTogetherSeam& seam)
{
    const QByteArray lastFootprint = Footprint(files.back().bytes);
    std::vector<FileOfWrite> prepared(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!NotAFileAt(files[i].path).isEmpty() ||
            !PrepareFile(files[i], i + 1 < files.size() ? lastFootprint : QByteArray(), seam.withoutLinks,
                         prepared[i]))
            return {files[i].path, {}, {}};
    }
    for (std::size_t i = 0; i <= files.size(); ++i) {
        if (seam.renaming)
            seam.renaming(i);
        if (i == files.size() || Rename((*prepared[i].folder)[NewFileName], prepared[i].target))
            continue;
        FilesWritten failed{files[i].path, {}, {}};
        for (std::size_t j = 0; j < i; ++j)
            if (!PutBack(prepared[j].target, (*prepared[j].folder)[KeptFileName], prepared[j].keptFile)) {
                failed.changed.append(files[j].path);
                prepared[j].folder->Keep();  // the only old file: the next repair puts it back
            }
        return failed;
    }
    // Every file is the write's: the folders of the write, and any older one of the same files
    // (whose old file a put back failed to give back), keep nothing that is still wanted, but for
    // an old file that could not be given to the user.
    prepared.clear();
    for (const FileContent& content : files)
        for (const QString& folder : KeptFolders(FileBehindLinks(content.path)))
            if (!KeepsAnOldFileOfUnknownFate(folder))
                RemoveKeptFolder(folder);
    return {};
}

}  // namespace

FilesWritten WriteFilesTogether(const std::vector<FileContent>& files, const WriteTogetherSeam& seam)
{
    if (files.size() < 2) {
        const bool written = files.empty() || WriteFileBytes(files.front().path, files.front().bytes);
        return {written ? QString() : files.front().path, {}, {}};
    }
    FilesLock lock(files.front().path);
    const LockOutcome outcome = lock.Take(seam.lockWait.value_or(OtherWriteWait));
    if (outcome != LockOutcome::Taken)
        return {files.front().path, {}, lock.Refusal(outcome)};
    QStringList paths;
    for (const FileContent& content : files)
        paths.append(content.path);
    RepairLocked(paths);
    return ReplaceFiles(files, seam);
}

FilesRepaired RepairFilesWrittenTogether(const QStringList& paths)
{
    const bool toRepair = std::any_of(paths.cbegin(), paths.cend(), [](const QString& path) {
        return !KeptFolders(FileBehindLinks(path)).isEmpty();
    });
    if (paths.size() < 2 || !toRepair)
        return {};
    // A write that holds the lock is in progress, not cut off: what it leaves is its own to mend.
    FilesLock lock(paths.first());
    const LockOutcome outcome = lock.Take(std::chrono::milliseconds(0));
    if (outcome == LockOutcome::Busy || outcome == LockOutcome::Unopenable)
        return {};
    if (outcome == LockOutcome::NotALock)
        return {lock.Refusal(outcome), {}};
    return {QString(), RepairLocked(paths)};
}

QString ReadFilesTogether(const QStringList& paths, const std::function<void()>& read)
{
    FilesLock lock(paths.first());
    const LockOutcome outcome = lock.Take(OtherWriteWait);
    if (outcome == LockOutcome::Busy || outcome == LockOutcome::NotALock)
        return lock.Refusal(outcome);
    if (outcome == LockOutcome::Taken)
        RepairLocked(paths);
    read();
    return QString();
}
