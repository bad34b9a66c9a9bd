#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/filestogether.h"
#include "platform/linebreaks.h"
#include "platform/memotext.h"
#include "platform/numbers.h"
#include "platform/printlayout.h"
#include "platform/random.h"
#include "platform/textfile.h"
#include "support/cutwrite.h"
#include "support/filesizelimit.h"
#include "support/namedpipe.h"
#include "support/wholefile.h"

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// ---- Text files ----

TEST(TextFile, WritesWindows1252WithCrLfAfterEveryLineAndNoBom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    ASSERT_TRUE(WriteTextLines(path, {QStringLiteral("Häst åäö"), QString(), QStringLiteral("€ 12,5")}));
    EXPECT_EQ(FileBytes(path), QByteArray("H\xe4st \xe5\xe4\xf6\r\n\r\n\x80 12,5\r\n"));

    ASSERT_TRUE(WriteTextLines(path, {}));
    EXPECT_TRUE(FileBytes(path).isEmpty());
}

TEST(TextFile, ReadsEveryKindOfLineEnd)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},  // the last line without an end
        {"a\rb\r\n", {"a", "b"}},
        {"a\r\n\r\n", {"a", ""}},  // an empty last line is kept, the final end adds none
        {"\n", {""}},
        {"", {}},
        {"\xc5ke \xd6st\r\n", {QStringLiteral("Åke Öst")}},
        {"a\vb\fc\f\r\n", {"a\vb\fc\f"}},   // a vertical tab and a form feed stay in their line
        {"a\x85", {QStringLiteral("a…")}},  // the code page's 0x85 is no line break
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    for (const Case& c : cases) {
        PutBytes(path, c.bytes);
        const std::optional<QStringList> lines = WholeFileLines(path);
        ASSERT_TRUE(lines.has_value()) << c.bytes.toStdString();
        EXPECT_EQ(*lines, c.lines) << c.bytes.toStdString();
    }
}

// A memo shows a line at every break of a block; the file it is saved to keeps a vertical tab and
// a form feed in their line, as the file it read held them.
TEST(LineBreaks, AMemoTextBreaksIntoTheLinesItShowsAndTheLinesItSaves)
{
    const struct {
        QString text;
        QStringList shown;
        QStringList saved;
    } cases[] = {
        {QStringLiteral("a\nb"), {"a", "b"}, {"a", "b"}},
        {QStringLiteral("a\n"), {"a", ""}, {"a", ""}},  // the empty line after the last break is shown
        {QString(), {""}, {""}},
        {QStringLiteral("a\r\nb\rc"), {"a", "b", "c"}, {"a", "b", "c"}},
        {QStringLiteral("a\u0085b\u2028c\u2029d"), {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {QStringLiteral("a\vb\fc"), {"a", "b", "c"}, {QStringLiteral("a\vb\fc")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LinesOfMemoText(c.text, LineEnds::OfBlock), c.shown) << c.text.toStdString();
        EXPECT_EQ(LinesOfMemoText(c.text, LineEnds::OfSavedText), c.saved) << c.text.toStdString();
    }
}

TEST(TextFile, ReadFailureIsReportedNotAnEmptyList)
{
    QTemporaryDir dir;
    EXPECT_FALSE(ReadTextLines(dir.filePath(QStringLiteral("saknas.txt")), 100).has_value());
    EXPECT_FALSE(ReadTextLines(dir.path(), 100).has_value());  // a directory
}

// What is not a regular file is refused before anything is read from it, by every reader of the
// shared file functions: a named pipe, a folder, a device. A named pipe would hold a reader that
// waited for a writer: one holds lines for a reader that reads it, and one that nothing writes
// into shows a reader that waits.
TEST(TextFile, WhatIsNotARegularFileIsRefusedUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* reader;
        std::function<bool(const QString&)> reads;
    } readers[] = {
        {"bytes", [](const QString& path) { return ReadFileBytes(path, 100).has_value(); }},
        {"lines", [](const QString& path) { return ReadTextLines(path, 100).has_value(); }},
        {"memo text",
         [](const QString& path) {
             return ReadMemoFile(path, 100).outcome != MemoFileRead::Outcome::Unreadable;
         }},
    };
    const QString pipePath = dir.filePath(QStringLiteral("ror.txt"));
    for (const auto& r : readers) {
        {
            const NamedPipe pipe(pipePath, "rad 1\r\nrad 2\r\n");
            ASSERT_TRUE(pipe.Made());
            EXPECT_FALSE(r.reads(pipePath)) << r.reader << ": a named pipe";
        }
        {
            WriterlessPipe pipe(pipePath);
            ASSERT_TRUE(pipe.Made());
            EXPECT_FALSE(r.reads(pipePath)) << r.reader << ": a named pipe without a writer";
            EXPECT_FALSE(pipe.ReaderWasHeld()) << r.reader << ": the open waited for a writer";
        }
        EXPECT_FALSE(r.reads(dir.path())) << r.reader << ": a folder";
        EXPECT_FALSE(r.reads(QStringLiteral("/dev/null"))) << r.reader << ": a device";
    }
}

TEST(TextFile, FailedWriteReportsAndLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WriteTextLines(dir.filePath(QStringLiteral("finns/inte/a.txt")), {QStringLiteral("x")}));

    // Writes that fail for every user, root included: under a regular file, and onto a folder.
    const QString path = dir.filePath(QStringLiteral("kvar.txt"));
    ASSERT_TRUE(WriteTextLines(path, {QStringLiteral("gammal")}));
    EXPECT_FALSE(WriteTextLines(path + QStringLiteral("/ny.txt"), {QStringLiteral("ny")}));
    EXPECT_FALSE(WriteTextLines(dir.path(), {QStringLiteral("ny")}));
    EXPECT_EQ(WholeFileLines(path), QStringList{QStringLiteral("gammal")});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kvar.txt")});
}

// A writer never replaces what stands at the name and is not a regular file, and writes through
// a symbolic link into the file it leads to, which keeps the link.
TEST(TextFile, AWriteLeavesANamedPipeAndALinkInALoopAndFollowsALinkToAFile)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("ror.txt"));
    const QString loop = dir.filePath(QStringLiteral("slinga.txt"));
    const QString file = dir.filePath(QStringLiteral("fil.txt"));
    const QString link = dir.filePath(QStringLiteral("lank.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(loop, loop));
    ASSERT_TRUE(WriteFileBytes(file, "gammal"));
    ASSERT_TRUE(QFile::link(file, link));

    EXPECT_FALSE(WriteFileBytes(pipe, "ny"));
    EXPECT_FALSE(WriteTextLines(loop, {QStringLiteral("ny")}));
    EXPECT_TRUE(WriteFileBytes(link, "ny"));
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    EXPECT_EQ(QFileInfo(loop).symLinkTarget(), loop);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), file);
    EXPECT_EQ(WholeFileBytes(file), QByteArray("ny"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 4);
}

// A named pipe put at the name while a reader looks at it is never read as the file: the reader
// opens without waiting for a writer and judges what it opened, not the name. Another thread
// keeps putting a file and a pipe that nothing writes into at the name in turn; every read
// gives the file or nothing.
TEST(TextFile, ANamedPipePutAtTheNameDuringAReadNeverHoldsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.str"));
    const QString file = dir.filePath(QStringLiteral("fil.txt"));
    const QString pipe = dir.filePath(QStringLiteral("ror"));
    ASSERT_TRUE(WriteFileBytes(file, "rad\r\n"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(file, path));
    std::atomic<bool> readsDone = false;
    std::thread switcher([&] {
        const QByteArray next = QFile::encodeName(dir.filePath(QStringLiteral("ny")));
        for (int turn = 0; !readsDone; ++turn) {
            const QByteArray target = QFile::encodeName(turn % 2 == 0 ? pipe : file);
            if (symlink(target.constData(), next.constData()) == 0)
                rename(next.constData(), QFile::encodeName(path).constData());
            // A reader held in the pipe's open is let go (it then finds the pipe empty), so that
            // the test ends whatever the reader does.
            const int writer = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer);
        }
    });
    int fileReads = 0;
    for (int i = 0; i < 3000; ++i) {
        const FileRead read = ReadBoundedFile(path, 100);
        if (read.outcome == FileRead::Outcome::Read) {
            EXPECT_EQ(read.bytes, QByteArray("rad\r\n"));
            ++fileReads;
        } else {
            EXPECT_EQ(read.outcome, FileRead::Outcome::Unreadable);
        }
    }
    readsDone = true;
    switcher.join();
    EXPECT_GT(fileReads, 0);
}

// A write through a symbolic link that leads to no file yet makes the file it leads to and keeps
// the link: a link by a full name, one relative to its own folder, and a link to such a link.
TEST(TextFile, AWriteThroughALinkToNothingMakesTheFileItLeadsTo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("arkiv")));
    const QString folder = dir.filePath(QStringLiteral("arkiv")) + QLatin1Char('/');
    const struct {
        const char* link;
        QStringList chain;  // what the link and each link after it hold
        QString file;       // the file the chain leads to
    } cases[] = {
        {"full.txt", {folder + QStringLiteral("a.txt")}, folder + QStringLiteral("a.txt")},
        {"relativ.txt", {QStringLiteral("arkiv/b.txt")}, folder + QStringLiteral("b.txt")},
        {"kedja.txt",
         {QStringLiteral("arkiv/mellan.txt"), QStringLiteral("c.txt")},
         folder + QStringLiteral("c.txt")},
    };
    for (const auto& c : cases) {
        QString link = dir.filePath(QString::fromLatin1(c.link));
        const QString first = link;
        for (const QString& target : c.chain) {
            ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
            link = QFileInfo(link).symLinkTarget();
        }
        EXPECT_EQ(FileBehindLinks(first), c.file) << c.link;
        EXPECT_TRUE(WriteFileBytes(first, "ny")) << c.link;
        EXPECT_TRUE(QFileInfo(first).isSymLink()) << c.link;
        EXPECT_EQ(FileBytes(c.file), QByteArray("ny")) << c.link;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                           QStringLiteral("mellan.txt")}));
}

// Files written together are replaced all or none: when the second cannot be written whole (the
// file-size limit, as a full disk) the first keeps its old bytes too, and nothing is left beside
// them; the name of the file that failed says which.
TEST(TextFile, FilesWrittenTogetherAreReplacedAllOrNone)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    ASSERT_TRUE(WriteFileBytes(first, "gammal 1"));
    ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
    FilesWritten unwritten;
    {
        const FileSizeLimit limit(1024);  // room for the first file and the lock, none for the second
        unwritten = WriteFilesTogether({{first, "ny 1"}, {second, QByteArray(2048, 'x')}});
    }
    EXPECT_EQ(unwritten.unwritten, second);
    EXPECT_EQ(unwritten.changed, QStringList());
    EXPECT_EQ(FileBytes(first), QByteArray("gammal 1"));
    EXPECT_EQ(FileBytes(second), QByteArray("gammal 2"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));

    const FilesWritten written = WriteFilesTogether({{first, "ny 1"}, {second, "ny 2"}});
    EXPECT_EQ(written.unwritten, QString());
    EXPECT_EQ(written.changed, QStringList());
    EXPECT_EQ(FileBytes(first), QByteArray("ny 1"));
    EXPECT_EQ(FileBytes(second), QByteArray("ny 2"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
}

// A rename that fails after the first file was renamed into place (a folder with a file in it
// put at the second name once both were written beside their own) puts the first back as it
// was: the same file, or none where none was. Should the kept file be lost, the first is
// named as changed.
TEST(TextFile, ALaterRenameThatFailsPutsTheFirstFileBack)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    const auto folderAtSecond = [&](std::size_t renamed) {
        if (renamed > 0)
            return;
        ASSERT_TRUE(QFile::remove(second) || !QFileInfo::exists(second));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("inst2.mmo/inne")));
    };
    const auto entries = [&] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const auto fileNumber = [](const QString& path) {
        struct stat node {};
        return stat(QFile::encodeName(path).constData(), &node) == 0 ? node.st_ino : 0;
    };

    const struct {
        const char* firstBefore;  // nullptr: no first file before the write
    } cases[] = {{"gammal 1"}, {nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstBefore ? c.firstBefore : "no first file");
        ASSERT_TRUE(QDir(second).removeRecursively());
        QFile::remove(first);
        if (c.firstBefore) {
            ASSERT_TRUE(WriteFileBytes(first, c.firstBefore));
        }
        const auto firstNumber = fileNumber(first);
        ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
        const FilesWritten written =
            WriteFilesTogether({{first, "ny 1"}, {second, "ny 2"}}, {.renaming = folderAtSecond});
        EXPECT_EQ(written.unwritten, second);
        EXPECT_EQ(written.changed, QStringList());
        if (c.firstBefore) {
            EXPECT_EQ(FileBytes(first), QByteArray(c.firstBefore));
            EXPECT_EQ(fileNumber(first), firstNumber);
            EXPECT_EQ(entries(), (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
        } else {
            EXPECT_EQ(entries(), QStringList{QStringLiteral("inst2.mmo")});
        }
    }

    // The kept file lost before the renames: the first stays new and is named as changed.
    ASSERT_TRUE(QDir(second).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(first, "gammal 1"));
    ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
    const FilesWritten unkept = WriteFilesTogether(
        {{first, "ny 1"}, {second, "ny 2"}}, {.renaming = [&](std::size_t renamed) {
            if (renamed > 0)
                return;
            for (const QString& hidden :
                 QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
                QFile::remove(dir.filePath(hidden) + QStringLiteral("/gammal"));
            folderAtSecond(0);
        }});
    EXPECT_EQ(unkept.unwritten, second);
    EXPECT_EQ(unkept.changed, QStringList{first});
    EXPECT_EQ(FileBytes(first), QByteArray("ny 1"));
}

// Where the file system has no links, the file to be put back is kept as a copy: a later rename
// that fails puts back its bytes and its mode, also of a file larger than the copy holds in
// memory at once (a megabyte).
TEST(TextFile, WithoutLinksTheFilePutBackIsACopyWithItsBytesAndMode)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    QByteArray large(5 * 1024 * 1024 / 2 + 3, '\0');
    for (qsizetype i = 0; i < large.size(); ++i)
        large[i] = static_cast<char>(i * 7 % 251);
    const auto node = [](const QString& path) {
        struct stat status {};
        EXPECT_EQ(stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
        return status;
    };
    for (const QByteArray& old : {QByteArray("gammal 1"), large}) {
        SCOPED_TRACE(old.size());
        ASSERT_TRUE(QDir(second).removeRecursively());
        ASSERT_TRUE(WriteFileBytes(first, old));
        ASSERT_EQ(chmod(QFile::encodeName(first).constData(), 0640), 0);
        ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
        const ino_t oldNumber = node(first).st_ino;
        const FilesWritten written = WriteFilesTogether(
            {{first, "ny 1"}, {second, "ny 2"}}, {.renaming =
                                                      [&](std::size_t renamed) {
                                                          if (renamed == 0) {
                                                              ASSERT_TRUE(QFile::remove(second));
                                                              ASSERT_TRUE(QDir().mkpath(second + "/inne"));
                                                          }
                                                      },
                                                  .withoutLinks = true});
        EXPECT_EQ(written.unwritten, second);
        EXPECT_EQ(written.changed, QStringList());
        EXPECT_NE(node(first).st_ino, oldNumber);  // a copy, not the file itself
        EXPECT_EQ(node(first).st_mode & 07777, 0640u);
        EXPECT_TRUE(FileBytes(first) == old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
    }
}

// A write of files together that the end of the program cuts off leaves the files as they are
// (between the renames: the new first beside the old second) with the kept first in a hidden
// folder; a repair, and the next write of the same files, make them all old again, or all new
// where every rename was done, and remove the folder. Where no file was, the repair removes the
// new one. The same with the file kept as a copy.
TEST(TextFile, AWriteCutOffIsRepairedToAllOldOrAllNew)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    const auto entries = [&] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const auto files = [&] {
        std::string held;
        for (const QString& path : {first, second})
            held += (QFileInfo::exists(path) ? FileBytes(path).toStdString() : "ingen") + "|";
        return held;
    };
    const struct {
        std::size_t renamed;  // when the write was cut off
        bool filesBefore;
        const char* cut;       // the files the cut write left
        const char* repaired;  // and after the repair
    } cases[] = {
        {0, true, "gammal 1|gammal 2|", "gammal 1|gammal 2|"},
        {1, true, "ny 1|gammal 2|", "gammal 1|gammal 2|"},
        {2, true, "ny 1|ny 2|", "ny 1|ny 2|"},
        {1, false, "ny 1|ingen|", "ingen|ingen|"},
    };
    const std::function<void()> repairs[] = {
        [&] {
            RepairFilesWrittenTogether({first, second});
        },
        // A write of the same files repairs first: a failed one then leaves the repaired files.
        [&] {
            const FileSizeLimit limit(1024);
            WriteFilesTogether({{first, "ny 1"}, {second, QByteArray(2048, 'x')}});
        },
    };
    for (const bool withoutLinks : {false, true})
        for (const auto& c : cases)
            for (std::size_t r = 0; r < std::size(repairs); ++r) {
                SCOPED_TRACE(testing::Message()
                             << "cut after " << c.renamed << " renames, files before " << c.filesBefore
                             << ", without links " << withoutLinks << ", repair " << r);
                QFile::remove(first);
                QFile::remove(second);
                if (c.filesBefore) {
                    ASSERT_TRUE(WriteFileBytes(first, "gammal 1"));
                    ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
                }
                ASSERT_TRUE(WriteCutOff({{first, "ny 1"}, {second, "ny 2"}}, c.renamed, withoutLinks));
                EXPECT_EQ(files(), c.cut);
                EXPECT_EQ(entries().filter(QStringLiteral(".vimsta-")).size(), 2);  // one a file
                repairs[r]();
                EXPECT_EQ(files(), c.repaired);
                EXPECT_EQ(entries().filter(QStringLiteral(".vimsta-")).join('|').toStdString(), "");
            }
}

// When the first file cannot be put back either (a folder put at its name after its rename), its
// old file is the only one left: it stays kept, the first is named as changed, and the next
// repair, once the name is free again, puts it back.
TEST(TextFile, AFileThatCannotBePutBackStaysKeptForTheNextRepair)
{
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    ASSERT_TRUE(WriteFileBytes(first, "gammal 1"));
    ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
    const FilesWritten written =
        WriteFilesTogether({{first, "ny 1"}, {second, "ny 2"}}, {.renaming = [&](std::size_t renamed) {
                               if (renamed != 1)
                                   return;
                               for (const QString& path : {first, second}) {
                                   ASSERT_TRUE(QFile::remove(path));
                                   ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inne")));
                               }
                           }});
    EXPECT_EQ(written.unwritten, second);
    EXPECT_EQ(written.changed, QStringList{first});

    // While the name is taken the repair cannot put it back either: it names the old file kept.
    const FilesRepaired kept = RepairFilesWrittenTogether({first, second});
    ASSERT_EQ(kept.kept.size(), 1u);
    EXPECT_TRUE(kept.kept[0].putBackLater);
    EXPECT_EQ(FileBytes(kept.kept[0].path), QByteArray("gammal 1"));

    for (const QString& path : {first, second})
        ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
    EXPECT_TRUE(RepairFilesWrittenTogether({first, second}).kept.empty());
    EXPECT_EQ(FileBytes(first), QByteArray("gammal 1"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
}

// A repair touches only a folder as a write leaves it and follows no link: a symbolic link named as
// a kept folder that leads to a folder of another's (here the test's own, laid out as a kept
// folder), a kept folder whose file is a link and one that holds more than a write puts there are
// left as they are, with what they lead to. The files stay as they were, and the next write
// replaces the files themselves.
TEST(TextFile, ARepairLeavesAloneWhatNoWriteLeft)
{
    const QByteArray cutRecord = "0123456789abcdef0123456789abcdef\ngammal";
    const struct {
        const char* planted;
        std::function<void(const QString& kept, const QString& own)> plant;
    } cases[] = {
        {"a link to a folder",
         [](const QString& kept, const QString& own) { ASSERT_TRUE(QFile::link(own, kept)); }},
        {"a kept file that is a link",
         [&](const QString& kept, const QString& own) {
             ASSERT_TRUE(QDir().mkpath(kept));
             PutBytes(kept + QStringLiteral("/klar"), cutRecord);
             ASSERT_TRUE(QFile::link(own + QStringLiteral("/egen"), kept + QStringLiteral("/gammal")));
         }},
        {"a folder holding more",
         [&](const QString& kept, const QString&) {
             ASSERT_TRUE(QDir().mkpath(kept));
             PutBytes(kept + QStringLiteral("/klar"), cutRecord);
             PutBytes(kept + QStringLiteral("/gammal"), "annan 1");
             PutBytes(kept + QStringLiteral("/egen"), "egen");
         }},
    };
    // What a folder holds: each entry's name and bytes, or where a link leads.
    const auto held = [](const QString& folder) {
        std::string text;
        for (const QFileInfo& entry : QDir(folder).entryInfoList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            text += entry.fileName().toStdString() + "=" +
                    (entry.isSymLink() ? "-> " + entry.symLinkTarget().toStdString()
                                       : FileBytes(entry.filePath()).toStdString()) +
                    "|";
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        QTemporaryDir dir;
        QTemporaryDir own;
        const QString first = dir.filePath(QStringLiteral("inst1.mmo"));
        const QString second = dir.filePath(QStringLiteral("inst2.mmo"));
        const QString kept = dir.filePath(QStringLiteral(".vimsta-inst1.mmo-abc123"));
        ASSERT_TRUE(WriteFileBytes(first, "gammal 1"));
        ASSERT_TRUE(WriteFileBytes(second, "gammal 2"));
        PutBytes(own.filePath(QStringLiteral("klar")), cutRecord);
        PutBytes(own.filePath(QStringLiteral("gammal")), "egen 1");
        PutBytes(own.filePath(QStringLiteral("egen")), "egen");
        c.plant(kept, own.path());
        const std::string ownBefore = held(own.path());
        const std::string keptBefore = held(kept);

        EXPECT_TRUE(RepairFilesWrittenTogether({first, second}).kept.empty());
        EXPECT_FALSE(QFileInfo(first).isSymLink());
        EXPECT_EQ(FileBytes(first), QByteArray("gammal 1"));
        EXPECT_EQ(FileBytes(second), QByteArray("gammal 2"));
        EXPECT_EQ(held(kept), keptBefore);

        EXPECT_EQ(WriteFilesTogether({{first, "ny 1"}, {second, "ny 2"}}).unwritten, QString());
        EXPECT_EQ(FileBytes(first), QByteArray("ny 1"));
        EXPECT_EQ(held(own.path()), ownBefore);
        EXPECT_EQ(held(kept), keptBefore);
    }
}

// ---- Files written together: their lock, and the repair of a write cut off ----

namespace {

// The pair that the tests of files written together write, in a folder of their own.
struct Pair {
    QTemporaryDir dir;
    QString first = dir.filePath(QStringLiteral("inst1.mmo"));
    QString second = dir.filePath(QStringLiteral("inst2.mmo"));
    QString lock = dir.filePath(QStringLiteral(".inst1.mmo.lock"));

    QStringList Paths() const { return {first, second}; }
    std::vector<FileContent> Files(const char* one, const char* two) const
    {
        return {{first, one}, {second, two}};
    }
    // What the two files hold, "|" after each ("ingen" where none is).
    std::string Held() const
    {
        std::string held;
        for (const QString& path : {first, second})
            held += (QFileInfo::exists(path) ? FileBytes(path).toStdString() : "ingen") + "|";
        return held;
    }
    QStringList Entries() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    // The hidden folders of writes.
    QStringList Folders() const { return Entries().filter(QStringLiteral(".vimsta-")); }
};

const QStringList OnlyThePair{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")};

// Another copy of the program that holds the lock of files written together: a child process
// reading them (ReadFilesTogether) until it is let go, or killed as a kill or a power cut ends it.
class LockHolder {
public:
    explicit LockHolder(const QStringList& paths)
    {
        if (pipe(holding_) != 0 || pipe(letGo_) != 0)
            return;
        child_ = fork();
        if (child_ == 0) {
            close(holding_[0]);
            close(letGo_[1]);
            const QString refusal = ReadFilesTogether(paths, [this] {
                char byte = 0;
                if (write(holding_[1], &byte, 1) != 1 || read(letGo_[0], &byte, 1) < 0)
                    _exit(2);
            });
            _exit(refusal.isEmpty() ? 0 : 1);
        }
        close(holding_[1]);
        close(letGo_[0]);
        char byte = 0;
        holds_ = child_ > 0 && read(holding_[0], &byte, 1) == 1;
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { LetGo(); }

    bool Holds() const { return holds_; }
    // Lets the lock go as the copy's read ends; true when the read ended well.
    bool LetGo() { return End(false); }
    // Ends the copy at once, without a word.
    void Kill() { End(true); }

private:
    bool End(bool kill)
    {
        if (child_ <= 0)
            return false;
        if (kill)
            ::kill(child_, SIGKILL);
        close(letGo_[1]);
        close(holding_[0]);
        int status = 0;
        const bool ended = waitpid(child_, &status, 0) == child_;
        child_ = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    int holding_[2] = {-1, -1};
    int letGo_[2] = {-1, -1};
    pid_t child_ = -1;
    bool holds_ = false;
};

}  // namespace

// A lock file that no running copy of the program holds never keeps a write waiting, whatever it
// holds and whoever left it: one that a kill left between its making and the writing of its
// holder (empty), one of garbage, one that a copy on another machine sharing the folder wrote, and
// that of a copy that was killed while it held the lock. The write takes it at once and removes it.
TEST(FilesTogether, ALockThatNoRunningCopyHoldsNeverKeepsAWriteWaiting)
{
    const struct {
        const char* lock;
        std::function<void(const Pair&)> leave;
    } cases[] = {
        {"empty", [](const Pair& pair) { PutBytes(pair.lock, QByteArray()); }},
        {"garbage", [](const Pair& pair) { PutBytes(pair.lock, "\x01\xff skräp"); }},
        {"of another machine",
         [](const Pair& pair) { PutBytes(pair.lock, "4242\nvimsta\nen-annan-dator\n"); }},
        {"of a copy killed",
         [](const Pair& pair) {
             LockHolder copy(pair.Paths());
             ASSERT_TRUE(copy.Holds());
             copy.Kill();
             ASSERT_TRUE(QFileInfo::exists(pair.lock));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lock);
        const Pair pair;
        c.leave(pair);
        const FilesWritten written = WriteFilesTogether(pair.Files("ny 1", "ny 2"));
        EXPECT_EQ(written.unwritten, QString());
        EXPECT_EQ(written.lockRefusal, QString());
        EXPECT_EQ(pair.Held(), "ny 1|ny 2|");
        EXPECT_EQ(pair.Entries(), OnlyThePair);
    }
}

// A write while another copy of the program holds the lock waits for it a while, then writes
// nothing and says which lock file another copy holds, and that it may be saving. Once the copy
// lets go, a write goes through.
TEST(FilesTogether, AWriteWaitsABoundedWhileForAnotherCopyAndNamesTheLock)
{
    const Pair pair;
    ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
    LockHolder copy(pair.Paths());
    ASSERT_TRUE(copy.Holds());

    const FilesWritten written =
        WriteFilesTogether(pair.Files("ny 1", "ny 2"), {.lockWait = std::chrono::milliseconds(50)});
    EXPECT_EQ(written.unwritten, pair.first);
    EXPECT_EQ(
        written.lockRefusal.toStdString(),
        (QStringLiteral("Låsfilen ") + pair.lock +
         QStringLiteral(" hölls av en annan kopia av programmet, som kan hålla på att spara samma filer."))
            .toStdString());
    EXPECT_EQ(pair.Held(), "gammal 1|gammal 2|");

    ASSERT_TRUE(copy.LetGo());
    EXPECT_EQ(WriteFilesTogether(pair.Files("ny 1", "ny 2")).unwritten, QString());
    EXPECT_EQ(pair.Held(), "ny 1|ny 2|");
    EXPECT_EQ(pair.Entries(), OnlyThePair);
}

// What stands at the lock's name and is no file (a folder, a symbolic link to a file or to
// nothing, a named pipe) is left as it is: a write, a read and a repair of the files do nothing,
// and say what stands there.
TEST(FilesTogether, ALockNameThatHoldsNoLockFileIsNamedAndLeftAlone)
{
    const struct {
        const char* planted;
        std::function<void(const QString& lock, const QString& elsewhere)> plant;
        const char* kind;
    } cases[] = {
        {"a folder", [](const QString& lock, const QString&) { ASSERT_TRUE(QDir().mkdir(lock)); }, "en mapp"},
        {"a link to a file",
         [](const QString& lock, const QString& elsewhere) {
             PutBytes(elsewhere, "egen");
             ASSERT_TRUE(QFile::link(elsewhere, lock));
         },
         "en symbolisk länk"},
        {"a link to nothing",
         [](const QString& lock, const QString& elsewhere) { ASSERT_TRUE(QFile::link(elsewhere, lock)); },
         "en symbolisk länk"},
        {"a named pipe",
         [](const QString& lock, const QString&) {
             ASSERT_EQ(mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
         },
         "en namngiven pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planted);
        const Pair pair;
        QTemporaryDir other;
        const QString elsewhere = other.filePath(QStringLiteral("egen"));
        ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
        ASSERT_TRUE(WriteCutOff(pair.Files("ny 1", "ny 2"), 1));
        ASSERT_TRUE(QFile::remove(pair.lock));
        c.plant(pair.lock, elsewhere);
        const QString refusal = pair.lock + QStringLiteral(" är ") + QString::fromUtf8(c.kind) +
                                QStringLiteral(
                                    ", ingen låsfil som programmet kan använda. Ta bort den, så "
                                    "gör programmet en ny.");

        const FilesWritten written = WriteFilesTogether(pair.Files("nyare 1", "nyare 2"));
        EXPECT_EQ(written.unwritten, pair.first);
        EXPECT_EQ(written.lockRefusal.toStdString(), refusal.toStdString());
        EXPECT_EQ(RepairFilesWrittenTogether(pair.Paths()).lockRefusal, refusal);
        bool read = false;
        EXPECT_EQ(ReadFilesTogether(pair.Paths(), [&] { read = true; }), refusal);
        EXPECT_FALSE(read);
        EXPECT_EQ(pair.Held(), "ny 1|gammal 2|");
        EXPECT_EQ(pair.Folders().size(), 2);
        EXPECT_TRUE(QFileInfo(pair.lock).isSymLink() || QFileInfo::exists(pair.lock));
        if (QFileInfo(pair.lock).isSymLink()) {
            EXPECT_EQ(QFileInfo::exists(elsewhere), std::string(c.planted) == "a link to a file");
        }
    }
}

// A write cut off at any point, before, between or after its renames, leaves nothing beside the
// files once it is repaired: no file written whole for a rename that never came, and no half
// written record (a kill between the writing of the record and its rename).
TEST(FilesTogether, AWriteCutOffAnywhereLeavesNothingBesideTheFilesOnceRepaired)
{
    for (std::size_t renamed = 0; renamed <= 2; ++renamed) {
        SCOPED_TRACE(renamed);
        const Pair pair;
        ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
        ASSERT_TRUE(WriteCutOff(pair.Files("ny 1", "ny 2"), renamed));
        EXPECT_TRUE(RepairFilesWrittenTogether(pair.Paths()).kept.empty());
        EXPECT_EQ(pair.Held(), renamed == 2 ? "ny 1|ny 2|" : "gammal 1|gammal 2|");
        EXPECT_EQ(pair.Entries(), OnlyThePair);
    }
    const Pair pair;
    ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
    const QString folder = pair.dir.filePath(QStringLiteral(".vimsta-inst1.mmo-abc123"));
    ASSERT_TRUE(QDir().mkdir(folder));
    PutBytes(folder + QStringLiteral("/ny"), "ny 1");
    PutBytes(folder + QStringLiteral("/gammal"), "gammal 1");
    PutBytes(folder + QStringLiteral("/klar.ny"), "halv");
    EXPECT_TRUE(RepairFilesWrittenTogether(pair.Paths()).kept.empty());
    EXPECT_EQ(pair.Held(), "gammal 1|gammal 2|");
    EXPECT_EQ(pair.Entries(), OnlyThePair);
}

// The record of a write is tied to it: a folder that a write cut off left (here kept aside while
// a later write went through, and put back beside the pair that write left) puts back no old file
// over the later write's, and is removed.
TEST(FilesTogether, ARepairPutsNoOldFileOverALaterWrite)
{
    const Pair pair;
    QTemporaryDir aside;
    ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
    ASSERT_TRUE(WriteCutOff(pair.Files("ny 1", "ny 2"), 1));
    ASSERT_EQ(pair.Folders().size(), 2);
    for (const QString& folder : pair.Folders())
        ASSERT_TRUE(QDir().rename(pair.dir.filePath(folder), aside.filePath(folder)));
    ASSERT_EQ(WriteFilesTogether(pair.Files("senare 1", "senare 2")).unwritten, QString());
    for (const QString& folder :
         QDir(aside.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        ASSERT_TRUE(QDir().rename(aside.filePath(folder), pair.dir.filePath(folder)));

    EXPECT_TRUE(RepairFilesWrittenTogether(pair.Paths()).kept.empty());
    EXPECT_EQ(pair.Held(), "senare 1|senare 2|");
    EXPECT_EQ(pair.Entries(), OnlyThePair);
}

// A repair judges the last file without reading one larger than the write gave it: a planted
// last file of 2 GB costs no read of it.
TEST(FilesTogether, ARepairReadsNoLastFileLargerThanItsWriteGaveIt)
{
    const auto bytesRead = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly))
            return qint64{-1};
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar: "))
                return line.mid(7).toLongLong();
        return qint64{-1};
    };
    const Pair pair;
    ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
    ASSERT_TRUE(WriteCutOff(pair.Files("ny 1", "ny 2"), 1));
    ASSERT_TRUE(QFile::resize(pair.second, qint64{2} << 30));  // sparse: no room on the disk
    const qint64 before = bytesRead();
    ASSERT_GE(before, 0);
    EXPECT_TRUE(RepairFilesWrittenTogether(pair.Paths()).kept.empty());
    EXPECT_LT(bytesRead() - before, qint64{1} << 20);
    EXPECT_EQ(FileBytes(pair.first), QByteArray("gammal 1"));
    EXPECT_EQ(pair.Entries(), OnlyThePair);
}

// An old file whose record cannot be read, so that it is not known whether it should go back, is
// given to the user once: renamed beside its file, "<name>.gammal-" and the folder's six
// characters, and named; every such file is named, and the next repair has nothing to say. Where
// that name is taken, the file stays in its folder, named at each repair, until a write that
// renames every file removes the folder.
TEST(FilesTogether, AnOldFileOfARecordThatCannotBeReadIsGivenToTheUserOnce)
{
    const Pair pair;
    ASSERT_EQ(WriteFilesTogether(pair.Files("gammal 1", "gammal 2")).unwritten, QString());
    const auto plant = [&](const char* folderName, const char* old) {
        const QString folder = pair.dir.filePath(QString::fromUtf8(folderName));
        ASSERT_TRUE(QDir().mkdir(folder));
        PutBytes(folder + QStringLiteral("/klar"), "trasig");
        PutBytes(folder + QStringLiteral("/gammal"), old);
    };
    plant(".vimsta-inst1.mmo-abc123", "äldre 1");
    plant(".vimsta-inst1.mmo-def456", "äldst 1");
    const FilesRepaired repaired = RepairFilesWrittenTogether(pair.Paths());
    ASSERT_EQ(repaired.kept.size(), 2u);
    std::vector<std::string> given;
    for (const OldFileKept& old : repaired.kept) {
        EXPECT_EQ(old.target, pair.first);
        EXPECT_FALSE(old.putBackLater);
        given.push_back(QFileInfo(old.path).fileName().toStdString() + "=" +
                        FileBytes(old.path).toStdString());
    }
    std::sort(given.begin(), given.end());
    EXPECT_EQ(given, (std::vector<std::string>{"inst1.mmo.gammal-abc123=äldre 1",
                                               "inst1.mmo.gammal-def456=äldst 1"}));
    EXPECT_EQ(pair.Held(), "gammal 1|gammal 2|");
    EXPECT_TRUE(pair.Folders().isEmpty());
    EXPECT_TRUE(RepairFilesWrittenTogether(pair.Paths()).kept.empty());

    // The visible name taken: the file stays in its folder, named, also past a whole write.
    plant(".vimsta-inst1.mmo-abc123", "annan 1");
    const QString stayed = pair.dir.filePath(QStringLiteral(".vimsta-inst1.mmo-abc123/gammal"));
    const FilesRepaired stays = RepairFilesWrittenTogether(pair.Paths());
    ASSERT_EQ(stays.kept.size(), 1u);
    EXPECT_EQ(stays.kept[0].path, stayed);
    EXPECT_EQ(FileBytes(pair.dir.filePath(QStringLiteral("inst1.mmo.gammal-abc123"))), QByteArray("äldre 1"));
    EXPECT_EQ(RepairFilesWrittenTogether(pair.Paths()).kept.size(), 1u);
    EXPECT_EQ(WriteFilesTogether(pair.Files("ny 1", "ny 2")).unwritten, QString());
    EXPECT_EQ(pair.Held(), "ny 1|ny 2|");
    EXPECT_EQ(FileBytes(stayed), QByteArray("annan 1"));
    EXPECT_EQ(RepairFilesWrittenTogether(pair.Paths()).kept.size(), 1u);
}

// A write that fails at the disk (here the file-size limit; the data passes the buffer and
// fails when it is flushed) is reported, and the old file stays whole with no partial copy left.
TEST(TextFile, WriteBeyondTheFileSizeLimitReportsAndLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("v.str"));
    const QStringList old(20, QStringLiteral("gammal rad"));
    ASSERT_TRUE(WriteTextLines(path, old));
    bool longWritten = true;
    bool shortWritten = false;
    {
        const FileSizeLimit limit(64);
        longWritten = WriteTextLines(path, QStringList(30, QStringLiteral("ny rad")));
        shortWritten = WriteTextLines(dir.filePath(QStringLiteral("kort.txt")), {QStringLiteral("ja")});
    }
    EXPECT_FALSE(longWritten);
    EXPECT_TRUE(shortWritten);
    EXPECT_EQ(WholeFileLines(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("kort.txt"), QStringLiteral("v.str")}));
}

TEST(TextFile, EveryByteOfTheCodePageSurvivesARoundTrip)
{
    QByteArray everyByte(256, '\0');
    for (int b = 0; b < 256; ++b)
        everyByte[b] = static_cast<char>(b);
    const QString text = DecodeWindows1252(everyByte);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeWindows1252(text), everyByte);
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    EXPECT_EQ(EncodeWindows1252(QStringLiteral("a→b")), QByteArray("a?b"));
    EXPECT_EQ(EncodeWindows1252(QString::fromUtf8("x\xF0\x9F\x90\x8Ey")),
              QByteArray("x?y"));                                           // one ? per character
    EXPECT_EQ(EncodeWindows1252(QString(QChar(0xD800))), QByteArray("?"));  // a lone surrogate
}

// ---- Text files read into a memo ----

// A memo of at most 5 characters takes a file whose lines, joined by line breaks, hold 5
// (whatever its line ends make of its size) and refuses one more; a file too large to hold such
// a text is refused whatever its lines.
TEST(MemoText, TakesAtMostTheLimitWhateverTheLineEnds)
{
    const struct {
        QByteArray bytes;
        std::optional<QStringList> lines;
    } cases[] = {
        {"abcde", QStringList{"abcde"}},
        {"ab\r\ncd\r\n", QStringList{"ab", "cd"}},
        {"\r\n\r\n\r\n\r\n\r\n\r\n", QStringList(6, QString())},
        {"abcdef", std::nullopt},
        {"ab\r\ncde\r\n", std::nullopt},
        {QByteArray(MemoFileMaxBytes(5) + 1, '\n'), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MemoTextLines(c.bytes, 5), c.lines) << c.bytes.toStdString();
}

TEST(MemoText, ReadsAFileOrSaysWhyNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("text.txt"));
    EXPECT_EQ(ReadMemoFile(path, 5).outcome, MemoFileRead::Outcome::Unreadable);
    ASSERT_TRUE(WriteFileBytes(path, "ab\r\ncd"));
    const MemoFileRead read = ReadMemoFile(path, 5);
    EXPECT_EQ(read.outcome, MemoFileRead::Outcome::Read);
    EXPECT_EQ(read.lines, (QStringList{"ab", "cd"}));
    for (const QByteArray& tooLong : {QByteArray("abcdef"), QByteArray(MemoFileMaxBytes(5) + 1, '\n')}) {
        ASSERT_TRUE(WriteFileBytes(path, tooLong));
        EXPECT_EQ(ReadMemoFile(path, 5).outcome, MemoFileRead::Outcome::TooLong);
    }
    EXPECT_EQ(MemoFileTooLongMessage(QStringLiteral("/tmp/a.txt"), 250000),
              QStringLiteral("Filen /tmp/a.txt har mer än 250\u00A0000 tecken. Den lästes inte in; texten är "
                             "oförändrad."));
}

// Only a run of more than 500 characters without a blank breaks anywhere; line breaks and
// blanks end a run.
TEST(MemoText, OnlyAVeryLongRunBreaksAnywhere)
{
    const QString run(500, QLatin1Char('x'));
    EXPECT_FALSE(MemoTextBreaksAnywhere(QString()));
    EXPECT_FALSE(MemoTextBreaksAnywhere(run + QLatin1Char(' ') + run + QLatin1Char('\n') + run));
    EXPECT_TRUE(MemoTextBreaksAnywhere(QStringLiteral("ord ") + run + QLatin1Char('y')));
}

// ---- Whole numbers as the edit fields read them ----

TEST(Numbers, TryParseIntReadsLikeTheEditFields)
{
    constexpr std::int32_t Untouched = -777;
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"123", true, 123},
        {"007", true, 7},
        {"-45", true, -45},
        {"+7", true, 7},
        {"   12", true, 12},  // blanks in front, as a padded cell number
        {"  -3", true, -3},
        {"$1F", true, 31},
        {"$ff", true, 255},
        {"0x10", true, 16},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"$7FFFFFFF", true, 2147483647},
        {"", false, Untouched},
        {" ", false, Untouched},
        {"12 ", false, Untouched},  // nothing may follow the digits
        {"1 2", false, Untouched},
        {"\t5", false, Untouched},
        {"-", false, Untouched},
        {"+", false, Untouched},
        {"- 5", false, Untouched},
        {"$", false, Untouched},
        {"0x", false, Untouched},
        {"$G", false, Untouched},
        {"1.5", false, Untouched},
        {"1,5", false, Untouched},
        {"1e3", false, Untouched},
        {"abc", false, Untouched},
        {"2147483648", false, Untouched},
        {"-2147483649", false, Untouched},
        {"$80000000", false, Untouched},
        {"99999999999999999999", false, Untouched},
    };
    for (const Case& c : cases) {
        std::int32_t value = Untouched;
        EXPECT_EQ(TryParseInt(QString::fromUtf8(c.text), value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    std::int32_t value = Untouched;
    EXPECT_FALSE(TryParseInt(QStringLiteral("１"), value));  // only ASCII digits
}

TEST(Numbers, IntOrFallsBackOnlyWhenTheTextIsNotANumber)
{
    EXPECT_EQ(IntOr(QStringLiteral("42"), 5), 42);
    EXPECT_EQ(IntOr(QStringLiteral("0"), 5), 0);
    EXPECT_EQ(IntOr(QString(), 5), 5);
    EXPECT_EQ(IntOr(QStringLiteral("x"), 0), 0);
}

// ---- Rounding ----

TEST(Numbers, RoundHalfEven)
{
    const std::pair<double, std::int64_t> cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},
        {-0.5, 0},  {-1.5, -2},  {-2.5, -2},  {12.5, 12},
        {37.5, 38}, {99.5, 100}, {2.4999, 2}, {2.5000001, 3},
        {-2.6, -3}, {7.0, 7},    {0.0, 0},    {1e15 + 0.5, 1000000000000000},
    };
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(RoundHalfEven(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(Numbers, PercentagesRoundHalfToEvenExactly)
{
    struct Case {
        std::int64_t part, whole, percent;
    };
    const Case cases[] = {
        {13, 104, 12},    // 12.5
        {39, 104, 38},    // 37.5
        {3, 8, 38},       // 37.5
        {1, 8, 12},       // 12.5
        {199, 200, 100},  // 99.5
        {1, 40, 2},       // 2.5
        {1, 3, 33},
        {2, 3, 67},
        {8, 8, 100},
        {0, 8, 0},
        {5, 0, 0},  // no whole: 0
        {11390625, 11390625, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PercentHalfEven(c.part, c.whole), c.percent) << c.part << "/" << c.whole;

    EXPECT_EQ(DivideRoundHalfEven(-5, 2), -2);
    EXPECT_EQ(DivideRoundHalfEven(-7, 2), -4);
    EXPECT_EQ(DivideRoundHalfEven(7, -2), -4);
    EXPECT_EQ(DivideRoundHalfEven(-7, -2), 4);
    EXPECT_EQ(DivideRoundHalfEven(-1, 3), 0);

    // The integer rule agrees with rounding the quotient in floating point.
    for (std::int64_t whole = 1; whole <= 120; ++whole)
        for (std::int64_t part = 0; part <= whole; ++part)
            ASSERT_EQ(PercentHalfEven(part, whole), RoundHalfEven(part * 100.0 / whole))
                << part << "/" << whole;
}

// ---- Decimal numbers with the decimal comma ----

TEST(Numbers, FormatDecimalInTheGeneralFormWithADecimalComma)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {0.5, "0,5"},
        {-12.25, "-12,25"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1,5E20"},
        {999999999999999.9, "999999999999999,9"},
        {1.0 / 3, "0,3333333333333333"},
        {2.0 / 3, "0,6666666666666666"},
        {1.7976931348623157e308, "1,7976931348623157E308"},
        {0.0001, "0,0001"},
        {0.00005, "5E-5"},
        {-2.5e-6, "-2,5E-6"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatDecimal(value), QString::fromLatin1(text)) << value;
}

TEST(Numbers, WithThousandsBlanks)
{
    const struct {
        std::int64_t value;
        const char16_t* text;
    } cases[] = {{0, u"0"},
                 {999, u"999"},
                 {1000, u"1\u00A0000"},
                 {32000, u"32\u00A0000"},
                 {1234567, u"1\u00A0234\u00A0567"},
                 {-250000, u"-250\u00A0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithThousandsBlanks(c.value), QString::fromUtf16(c.text)) << c.value;
}

TEST(Numbers, TryParseDecimalReadsTheDecimalComma)
{
    constexpr double Untouched = -777;
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"1,5", true, 1.5},
        {" -2,25 ", true, -2.25},
        {"+3", true, 3},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"1E15", true, 1e15},
        {"1,5e-3", true, 1.5e-3},
        {"2E+2", true, 200},
        {"1.5", false, Untouched},  // a decimal point is not the separator
        {"1 000", false, Untouched},
        {"", false, Untouched},
        {",", false, Untouched},
        {"-", false, Untouched},
        {"1E", false, Untouched},
        {"E5", false, Untouched},
        {"1,2,3", false, Untouched},
        {"1e999", false, Untouched},
        {"abc", false, Untouched},
        {"nan", false, Untouched},
    };
    for (const Case& c : cases) {
        double value = Untouched;
        EXPECT_EQ(TryParseDecimal(QString::fromLatin1(c.text), value), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    for (const double original : {1e14, 1e15, 0.1, -3.75, 123456.789, 2.5e-7, 1.0 / 3, 1.7976931348623157e308,
                                  -4.9e-324, 2.2250738585072014e-308}) {
        double back = 0;
        ASSERT_TRUE(TryParseDecimal(FormatDecimal(original), back)) << original;
        EXPECT_EQ(back, original);
    }
}

// ---- The random generator ----

TEST(Random, DrawsTheFixedSequenceFromASeed)
{
    RandSeed() = 765;
    const std::pair<std::uint32_t, std::uint32_t> draws[] = {
        {15, 0}, {15, 10}, {100, 13}, {1000, 12}, {4294967295u, 1304734061u}, {7, 4},
    };
    for (const auto& [n, expected] : draws)
        EXPECT_EQ(RandomBelow(n), expected) << n;
    EXPECT_EQ(RandSeed(), 2812544807u);

    RandSeed() = 0;
    EXPECT_EQ(RandomBelow(0), 0u);
    EXPECT_EQ(RandSeed(), 1u);  // a draw below 0 still moves the generator on
}

TEST(Random, SeedsAheadAreTheSeedsOfDrawsOneAfterTheOther)
{
    constexpr SeedsAhead<7> ahead;
    for (const std::uint32_t first : {0u, 1u, 2812544807u, 4294967295u}) {
        std::uint32_t seed = first;
        for (int k = 1; k <= 7; ++k) {
            const std::uint32_t draw = RandomBelowFrom(seed, 100);
            EXPECT_EQ(ahead.After(first, k), seed) << first << " " << k;
            EXPECT_EQ(DrawOfAdvancedSeed(ahead.After(first, k), 100), draw) << first << " " << k;
        }
    }
}

// ---- Page arithmetic of the print-outs ----

namespace {

// 10 pixels a millimetre both ways: a 20 mm margin is 200 pixels; 600 pixels stay for lines.
const PageMetrics TestPage{800, 1000, 80, 100};

}  // namespace

TEST(PrintLayout, LineHeightMarginsAndLinesPerPage)
{
    // 12 points: text height 12 x 10 / 2.54 = 47.24, line height 55.12 -> 55, 600 / 55 = 10.9 -> 11.
    const TextPageLayout layout = LayOutTextPages(TestPage, 12, 20);
    EXPECT_EQ(layout.lineHeight, 55);
    EXPECT_EQ(layout.top, 200);
    EXPECT_EQ(layout.bottom, 200);
    EXPECT_EQ(layout.left, 200);
    EXPECT_EQ(layout.linesPerPage, 11);
    EXPECT_EQ(layout.LineTop(0), 200);
    EXPECT_EQ(layout.LineTop(10), 750);
    EXPECT_DOUBLE_EQ(layout.TextWidth(TestPage), 400);
    EXPECT_TRUE(layout.HoldsLines());
}

TEST(PrintLayout, LinesPerPageRoundsHalfToEven)
{
    // A point size that gives a line height of 48: 600 / 48 = 12.5 lines -> 12, not 13.
    const double pointSize = 48 * 6.0 / 7 * 2.54 / 10;
    const TextPageLayout layout = LayOutTextPages(TestPage, pointSize, 20);
    ASSERT_EQ(layout.lineHeight, 48);
    EXPECT_EQ(layout.linesPerPage, 12);
}

TEST(PrintLayout, NLinesFillOnePageAndOneMoreStartsASecond)
{
    const int n = LayOutTextPages(TestPage, 12, 20).linesPerPage;
    EXPECT_EQ(PageCount(n, n), 1);
    EXPECT_EQ(PageCount(n + 1, n), 2);
    EXPECT_EQ(PageCount(2 * n, n), 2);
    EXPECT_EQ(PageCount(1, n), 1);
    EXPECT_EQ(PageCount(0, n), 1);  // a document has a page even without lines
}

TEST(PrintLayout, PagesThatHoldNoLineAreTooSmall)
{
    // 300 points: line height 1378, 600 / 1378 = 0.44 rounds to 0 lines.
    EXPECT_FALSE(LayOutTextPages(TestPage, 300, 20).HoldsLines());
    // 200 points: line height 918, 600 / 918 = 0.65 still rounds to one line.
    EXPECT_EQ(LayOutTextPages(TestPage, 200, 20).linesPerPage, 1);
    // Margins taller than the page.
    EXPECT_FALSE(LayOutTextPages(PageMetrics{800, 300, 80, 30}, 12, 20).HoldsLines());
    // A printer that gives no size in millimetres.
    EXPECT_FALSE(LayOutTextPages(PageMetrics{800, 1000, 0, 0}, 12, 20).HoldsLines());
}
