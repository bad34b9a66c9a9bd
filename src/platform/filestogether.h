#pragma once
// Files that belong together, written all or none, and the repair of such a write that the end of
// the program cut off.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <vector>

// A file's name and the bytes it is to hold.
struct FileContent {
    QString path;
    QByteArray bytes;
};
// What writing files together did: the first file that could not be written, empty when all
// were; and the files replaced before that failure that could not be put back (empty unless
// putting a kept file back failed too).
struct FilesWritten {
    QString unwritten;
    QStringList changed;
};
// A test's ways into WriteFilesTogether: renaming runs before each rename and once after the
// last, with the number of files renamed so far (it can make a rename fail, or end the process
// there as a kill would); withoutLinks keeps each file to be put back as a copy, as where the
// file system has no links.
struct WriteTogetherSeam {
    std::function<void(std::size_t renamed)> renaming;
    bool withoutLinks = false;
};
// Writes files that belong together as WriteFileBytes writes one, all or none: each is written
// whole beside its file, and the file there kept in a hidden folder beside it by a second link
// (a copy where the file system has no links, which keeps its mode; all but the last, which is
// renamed after every other), before any is renamed over its own; when a later rename fails, the
// files renamed before it are put back as they were, or removed where none was (one that cannot be
// put back stays kept, for the next repair to put back). A file that cannot be kept is not
// written, and then no file is changed. A write of more than one file holds a lock beside the
// first, waiting a while for another copy of the program to end its own write of them, and first
// repairs a write of the same files that was cut off (RepairFilesWrittenTogether).
FilesWritten WriteFilesTogether(const std::vector<FileContent>& files, const WriteTogetherSeam& seam = {});
// Repairs what a write of the files at paths together (WriteFilesTogether, the same paths in the
// same order) left when it was cut off: a write cut between its renames has its files that were
// renamed put back as they were, or removed where none was, so that the files are again all old
// or all new; the hidden folders that kept them are removed. Only a folder as the write leaves it
// is touched (a real folder of the user's own, holding the kept file and the record), and no link
// is followed; one whose record cannot be read, or whose file cannot be put back, stays for the
// next repair. Nothing is done while another copy of the program holds the lock of its write of
// them. Returns the old files so kept (each "gammal" in its hidden folder), for the user to be
// told where they are; empty when none stays.
QStringList RepairFilesWrittenTogether(const QStringList& paths);
