#pragma once
// Files that belong together, written all or none, and the repair of such a write that the end of
// the program cut off.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// A file's name and the bytes it is to hold.
struct FileContent {
    QString path;
    QByteArray bytes;
};
// What writing files together did: the first file that could not be written, empty when all
// were; the files replaced before that failure that could not be put back (empty unless putting a
// kept file back failed too); and, where the write did not start because its lock could not be
// taken, why not (LockRefusal), the first file then named as unwritten.
struct FilesWritten {
    QString unwritten;
    QStringList changed;
    QString lockRefusal;
};
// A test's ways into WriteFilesTogether: renaming runs before each rename and once after the
// last, with the number of files renamed so far (it can make a rename fail, or end the process
// there as a kill would); withoutLinks keeps each file to be put back as a copy, as where the
// file system has no links; lockWait, where given, is how long the write waits for the lock.
struct WriteTogetherSeam {
    std::function<void(std::size_t renamed)> renaming = {};
    bool withoutLinks = false;
    std::optional<std::chrono::milliseconds> lockWait = std::nullopt;
};
// Writes files that belong together as WriteFileBytes writes one, all or none: each is written
// whole into a hidden folder beside its file, and the file there kept in that folder by a second
// link (a copy where the file system has no links, which keeps its mode; all but the last, which
// is renamed after every other), with the record of the write, before any is renamed over its own;
// when a later rename fails, the files renamed before it are put back as they were, or removed
// where none was (one that cannot be put back stays kept, for the next repair to put back). A file
// that cannot be kept is not written, and then no file is changed. Once every file is renamed, the
// folders are removed, with any older folder of the same files. A write of more than one file
// holds the lock of the files (a lock file beside the first, which the kernel lets go when its
// holder ends), waiting a while for another copy of the program to end its own write or read of
// them, and first repairs a write of the same files that was cut off (RepairFilesWrittenTogether).
FilesWritten WriteFilesTogether(const std::vector<FileContent>& files, const WriteTogetherSeam& seam = {});

// An old file that a repair of files written together kept: the file it is the old one of, where
// it is, and whether the next repair puts it back (where its place is taken now), or it is left to
// the user (where it is not known whether it should be put back: the record of its write cannot
// be read).
struct OldFileKept {
    QString target;
    QString path;
    bool putBackLater = false;
};
// What a repair of files written together did: why the lock could not be taken, where something
// other than another copy of the program keeps it (LockRefusal); and the old files it kept.
struct FilesRepaired {
    QString lockRefusal;
    std::vector<OldFileKept> kept;
};
// Repairs what a write of the files at paths together (WriteFilesTogether, the same paths in the
// same order) left when it was cut off: a write cut between its renames has its files that were
// renamed put back as they were, or removed where none was, so that the files are again all old
// or all new; a write cut before them, one that renamed all and one that a later write replaced
// leave nothing to put back. Each file is put back only while it is the one its write gave, or no
// file stands in its place, as the record of the write tells. The hidden folders of the writes
// are removed. Only a folder as a write leaves it is touched (a real folder of the user's own,
// holding only what a write puts there), and no link is followed; an old file whose record
// cannot be read is renamed beside its file, "<name>.gammal-" and six characters, for the user;
// one that cannot be put back stays for the next repair. Nothing is done while another copy of
// the program holds the lock of the files, and the lock is taken only where there is a folder to
// repair.
FilesRepaired RepairFilesWrittenTogether(const QStringList& paths);

// Runs read with the lock of the files at paths held, after a repair of a write of them that was
// cut off, waiting a while for another copy of the program to end its write: read then sees the
// files as one write left them, never some of one and some of another. Where the lock cannot be
// taken, read does not run, and why not is returned (LockRefusal); empty otherwise. Where no
// lock file can be made or locked at all (a folder the user cannot write to, a file system without
// such locks), no copy of the program can write the files either, and read runs without the lock.
QString ReadFilesTogether(const QStringList& paths, const std::function<void()>& read);
