#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "model/variabl.h"
#include "output/owntext.h"
#include "platform/filestogether.h"
#include "platform/linebreaks.h"
#include "platform/textfile.h"
#include "support/cutwrite.h"
#include "support/filesizelimit.h"
#include "support/wholefile.h"

namespace {

class OwnTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path() + QLatin1Char('/');
    }

    static OwnTextState OnScreen()
    {
        return OwnTextState{QStringLiteral("Min text\nrad två"),
                            PrintFont{QStringLiteral("MS Sans Serif"), 8}, 285};
    }
    OwnTextState Load(const OwnTextState& current) const
    {
        const OwnTextLoad load = LoadOwnText(current, folder_, 147, 699);
        EXPECT_EQ(load.message, QString());
        return load.settings;
    }
    void WriteFontFile(const QStringList& lines) const
    {
        ASSERT_TRUE(WriteTextLines(folder_ + QStringLiteral("inst1.mmo"), lines));
    }
    // The files of a save of state, as SaveOwnText writes them.
    std::vector<FileContent> SavedFiles(const OwnTextState& state) const
    {
        return {{folder_ + OwnTextFontFileName, TextFileBytes(OwnTextFontLines(state))},
                {folder_ + OwnTextTextFileName,
                 TextFileBytes(LinesOfMemoText(state.text, LineEnds::OfSavedText))}};
    }
    // Two states saved one after the other, the later with another font and width.
    static OwnTextState EarlierSave()
    {
        return {QStringLiteral("Gammal text"), PrintFont{QStringLiteral("Arial"), 12, true}, 291};
    }
    static OwnTextState LaterSave()
    {
        return {QStringLiteral("Ny text"), PrintFont{QStringLiteral("Liberation Mono"), 20}, 400};
    }
    static QStringList SavedFontLines()
    {
        return {"Arial", "12", "Fet", "Kursiv", "ejUnderstruken", "ejGenomstruken", "291"};
    }

    QTemporaryDir dir_;
    QString folder_;
};

// The text loads back as the memo held it, empty lines at its start and end included.
TEST_F(OwnTextTest, SaveAndLoadBack)
{
    for (const char* text : {"Första\n\nTredje", "Sista raden tom\n", "\nTvå tomma\n\n", "\n", ""}) {
        const OwnTextState saved{QString::fromUtf8(text), PrintFont{QStringLiteral("Arial"), 12, true, true},
                                 291};
        ASSERT_EQ(SaveOwnText(saved, folder_), QString());
        EXPECT_EQ(*WholeFileLines(folder_ + QStringLiteral("inst1.mmo")),
                  (QStringList{"Arial", "12", "Fet", "Kursiv", "ejUnderstruken", "ejGenomstruken", "291"}));
        EXPECT_EQ(Load(OnScreen()), saved) << text;
    }
}

// A save that cannot write the text (a full disk; here the file-size limit) changes neither
// file, and says so: the next "Läs in" gives the font, width and text saved before, not the new
// font beside the old text.
TEST_F(OwnTextTest, ASaveThatFailsChangesNeitherFile)
{
    const OwnTextState before = EarlierSave();
    ASSERT_EQ(SaveOwnText(before, folder_), QString());
    const OwnTextState longer{QString(200, QLatin1Char('x')),
                              PrintFont{QStringLiteral("Liberation Mono"), 20}, 400};
    QString message;
    {
        const FileSizeLimit limit(150);  // room for the font file, none for the text
        message = SaveOwnText(longer, folder_);
    }
    EXPECT_EQ(message.toStdString(), QStringLiteral("Filen inst2.mmo kunde inte skrivas. Den egna texten "
                                                    "sparades inte: inst1.mmo och inst2.mmo är som de var.")
                                         .toStdString());
    EXPECT_EQ(Load(OnScreen()), before);
    EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
}

// A save cut off between its two files (the program killed after the new "inst1.mmo" took its
// place, before the new "inst2.mmo" did) is repaired at the next start, and by the next save:
// "Läs in" then gives the pair saved before, or the one saved since, and no hidden folder stays.
TEST_F(OwnTextTest, ASaveCutOffBetweenItsFilesIsRepaired)
{
    const OwnTextState before = EarlierSave();
    const OwnTextState cut = LaterSave();
    const OwnTextState since{QStringLiteral("Senare text"), PrintFont{QStringLiteral("Arial"), 9}, 350};
    const struct {
        const char* repair;
        std::function<void()> repairs;
        OwnTextState loaded;
    } cases[] = {
        {"start", [this] { EXPECT_EQ(RepairOwnTextFiles(folder_), QString()); }, before},
        {"save", [&] { ASSERT_EQ(SaveOwnText(since, folder_), QString()); }, since},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.repair);
        ASSERT_EQ(SaveOwnText(before, folder_), QString());
        ASSERT_TRUE(WriteCutOff(SavedFiles(cut), 1));
        // The new font beside the old text.
        ASSERT_EQ(WholeFileLines(folder_ + OwnTextFontFileName), OwnTextFontLines(cut));
        c.repairs();
        EXPECT_EQ(Load(OnScreen()), c.loaded);
        EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
    }
}

// An old "inst1.mmo" kept by a save cut off whose record is damaged, so that it is not known
// whether it should be put back, is given to the user once: the start says where each such file
// is and what to do, and the next start says nothing.
TEST_F(OwnTextTest, AStartThatCannotRepairACutSaveSaysWhereTheOldFileIs)
{
    for (const char* folder : {".vimsta-inst1.mmo-abc123", ".vimsta-inst1.mmo-def456"}) {
        const QString kept = folder_ + QLatin1String(folder);
        ASSERT_TRUE(QDir().mkpath(kept));
        for (const char* name : {"klar", "gammal"}) {
            QFile file(kept + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write("trasig"), 6);
        }
    }
    const QString message = RepairOwnTextFiles(folder_);
    for (const char* given : {"inst1.mmo.gammal-abc123", "inst1.mmo.gammal-def456"}) {
        EXPECT_TRUE(message.contains(folder_ + QLatin1String(given))) << message.toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder_ + QLatin1String(given)));
    }
    EXPECT_TRUE(message.contains(QStringLiteral("byt namn på den till inst1.mmo"))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("startar nästa gång"))) << message.toStdString();
    EXPECT_EQ(RepairOwnTextFiles(folder_), QString());
}

// A second copy of the program that starts while the first saves (here between the save's two
// renames) leaves the save in progress to it: the first saves both files and says so, and
// "Läs in" gives the pair it saved.
TEST_F(OwnTextTest, AStartWhileAnotherCopySavesLeavesTheSaveWhole)
{
    const OwnTextState before = EarlierSave();
    const OwnTextState saved = LaterSave();
    ASSERT_EQ(SaveOwnText(before, folder_), QString());
    int paused[2] = {};
    int resume[2] = {};
    ASSERT_EQ(pipe(paused), 0);
    ASSERT_EQ(pipe(resume), 0);
    const pid_t saver = fork();
    if (saver == 0) {
        close(paused[0]);
        close(resume[1]);
        const FilesWritten written = WriteFilesTogether(
            SavedFiles(saved), {.renaming = [&](std::size_t renamed) {
                char byte = 0;
                if (renamed == 1 && (write(paused[1], &byte, 1) != 1 || read(resume[0], &byte, 1) != 1))
                    _exit(2);
            }});
        _exit(written.unwritten.isEmpty() ? 0 : 1);
    }
    ASSERT_GT(saver, 0);
    close(paused[1]);
    close(resume[0]);
    char byte = 0;
    const bool betweenRenames = read(paused[0], &byte, 1) == 1;
    if (betweenRenames) {
        RepairOwnTextFiles(folder_);  // the second copy's start
        EXPECT_EQ(write(resume[1], &byte, 1), 1);
    }
    close(paused[0]);
    close(resume[1]);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(betweenRenames);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Load(OnScreen()), saved);
    EXPECT_EQ(QDir(folder_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("inst1.mmo"), QStringLiteral("inst2.mmo")}));
}

// "Läs in" in a second copy of the program while the first saves (here between the save's two
// renames) waits for the save: it gives the pair that the save left, never the new font beside the
// old text. The saving copy goes on once the reader waits for its lock (its lock file open), or,
// should the reader not wait, after a while.
TEST_F(OwnTextTest, ALoadWhileAnotherCopySavesGivesThePairOfOneSave)
{
    const OwnTextState before = EarlierSave();
    const OwnTextState saved = LaterSave();
    ASSERT_EQ(SaveOwnText(before, folder_), QString());
    const QByteArray lock = QFile::encodeName(folder_ + QStringLiteral(".inst1.mmo.lock"));
    // Whether the process has the lock file open.
    const auto opened = [&lock](pid_t process) {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(process);
        for (const QFileInfo& fd :
             QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            if (QFile::encodeName(fd.symLinkTarget()) == lock)
                return true;
        return false;
    };
    int paused[2] = {};
    ASSERT_EQ(pipe(paused), 0);
    const pid_t reader = getpid();
    const pid_t saver = fork();
    if (saver == 0) {
        close(paused[0]);
        const FilesWritten written = WriteFilesTogether(
            SavedFiles(saved), {.renaming = [&](std::size_t renamed) {
                char byte = 0;
                if (renamed != 1 || write(paused[1], &byte, 1) != 1)
                    return;
                const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                while (!opened(reader) && std::chrono::steady_clock::now() < end)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }});
        _exit(written.unwritten.isEmpty() ? 0 : 1);
    }
    ASSERT_GT(saver, 0);
    close(paused[1]);
    char byte = 0;
    const bool betweenRenames = read(paused[0], &byte, 1) == 1;
    close(paused[0]);
    const OwnTextLoad load = LoadOwnText(OnScreen(), folder_, 147, 699);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(betweenRenames);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(load.message, QString());
    EXPECT_EQ(load.settings, saved);
}

// A save and "Läs in" whose lock's name holds no lock file (here a folder) change nothing and
// name it; "Läs in" where "inst1.mmo" is a symbolic link that leads to no file says what stands
// there.
TEST_F(OwnTextTest, ASaveOrLoadThatCannotGoOnSaysWhatStandsInItsWay)
{
    const OwnTextState before = EarlierSave();
    ASSERT_EQ(SaveOwnText(before, folder_), QString());
    const QString lock = folder_ + QStringLiteral(".inst1.mmo.lock");
    ASSERT_TRUE(QDir().mkdir(lock));
    const QString inTheWay =
        lock + QStringLiteral(
                   " är en mapp, ingen låsfil som programmet kan använda. Ta bort den, så gör "
                   "programmet en ny.");
    EXPECT_EQ(SaveOwnText(OnScreen(), folder_).toStdString(),
              (QStringLiteral("Den egna texten sparades inte. ") + inTheWay +
               QStringLiteral(" inst1.mmo och inst2.mmo är som de var."))
                  .toStdString());
    const OwnTextLoad refused = LoadOwnText(OnScreen(), folder_, 147, 699);
    EXPECT_EQ(refused.message.toStdString(),
              (QStringLiteral("Den egna texten lästes inte in. ") + inTheWay).toStdString());
    EXPECT_EQ(refused.settings, OnScreen());
    ASSERT_TRUE(QDir().rmdir(lock));
    EXPECT_EQ(Load(OnScreen()), before);

    const QString font = folder_ + OwnTextFontFileName;
    const struct {
        const char* link;
        QString leadsTo;
        QString message;
    } links[] = {
        {"to nothing", folder_ + QStringLiteral("borta.mmo"),
         font + QStringLiteral(" är en symbolisk länk till ") + folder_ +
             QStringLiteral("borta.mmo, där ingen fil finns. Den egna texten är oförändrad.")},
        {"in a loop", font,
         font + QStringLiteral(" är en symbolisk länk i en slinga, ingen fil som programmet kan läsa.")},
    };
    for (const auto& l : links) {
        SCOPED_TRACE(l.link);
        QFile::remove(font);
        ASSERT_TRUE(QFile::link(l.leadsTo, font));
        const OwnTextLoad load = LoadOwnText(OnScreen(), folder_, 147, 699);
        EXPECT_EQ(load.message.toStdString(), l.message.toStdString());
        EXPECT_EQ(load.settings, OnScreen());
    }
}

TEST_F(OwnTextTest, FailedLoadKeepsTheTextOnScreen)
{
    // No "inst1.mmo": nothing changes.
    EXPECT_EQ(Load(OnScreen()), OnScreen());

    // "inst1.mmo" without "inst2.mmo": its font and width, the size 10, the text kept.
    ASSERT_TRUE(WriteTextLines(folder_ + QStringLiteral("inst1.mmo"),
                               {"Arial", "12", "fet", "Kursiv", "ejUnderstruken", "ejGenomstruken", "303"}));
    OwnTextState loaded = Load(OnScreen());
    EXPECT_EQ(loaded.text, OnScreen().text);
    EXPECT_EQ(loaded.font, (PrintFont{QStringLiteral("Arial"), 10, false, true}));
    EXPECT_EQ(loaded.memoWidth, 303);

    // A file of an older, shorter layout: what it holds, the size 10, the text kept.
    ASSERT_TRUE(WriteTextLines(folder_ + QStringLiteral("inst2.mmo"), {"Ny text"}));
    WriteFontFile({"Arial", "12", "Fet"});
    loaded = Load(OnScreen());
    EXPECT_EQ(loaded.text, OnScreen().text);
    EXPECT_EQ(loaded.font, (PrintFont{QStringLiteral("Arial"), 10, true}));
    EXPECT_EQ(loaded.memoWidth, 285);
}

// A line that is not what its place holds refuses the file: the font, the width and the text
// on screen stay, and the user is told.
TEST_F(OwnTextTest, ALineOutOfPlaceRefusesTheFile)
{
    ASSERT_TRUE(WriteTextLines(folder_ + QStringLiteral("inst2.mmo"), {"Ny text"}));
    const struct {
        int line;
        QString text;
    } cases[] = {
        {1, QString()},
        {1, QString(65, QLatin1Char('A'))},
        {1, QStringLiteral("Arial\x01\x02")},
        {2, QStringLiteral("tolv")},
        {2, QStringLiteral("0")},
        {3, QString()},
        {5, QStringLiteral("ej Understruken")},
        {7, QStringLiteral("bred")},
    };
    for (const auto& c : cases) {
        QStringList lines = SavedFontLines();
        lines[c.line - 1] = c.text;
        WriteFontFile(lines);
        const OwnTextLoad load = LoadOwnText(OnScreen(), folder_, 147, 699);
        EXPECT_EQ(load.settings, OnScreen()) << c.line;
        EXPECT_EQ(load.message, QStringLiteral("Filen inst1.mmo är ingen inställningsfil och lästes inte in. "
                                               "Inställningarna är oförändrade."))
            << c.line;
    }
}

// Neither a binary "inst1.mmo", nor one larger than a settings file, nor a text longer than the
// memo takes is taken; each is refused before anything changes.
TEST_F(OwnTextTest, FilesThatAreNoOwnTextChangeNothing)
{
    QByteArray binary;
    for (int i = 0; i < 300; ++i)
        binary += static_cast<char>((i * 91) % 256);
    QByteArray large =
        EncodeWindows1252(SavedFontLines().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    large += QByteArray(5000, 'A');
    ASSERT_TRUE(WriteTextLines(folder_ + QStringLiteral("inst2.mmo"), {"Ny text"}));
    for (const QByteArray& bytes : {binary, large}) {
        ASSERT_TRUE(WriteFileBytes(folder_ + QStringLiteral("inst1.mmo"), bytes));
        const OwnTextLoad load = LoadOwnText(OnScreen(), folder_, 147, 699);
        EXPECT_EQ(load.settings, OnScreen());
        EXPECT_TRUE(load.message.startsWith(QStringLiteral("Filen inst1.mmo är ingen inställningsfil")));
    }
}

// A text of exactly the longest length loads back as it was saved, although its line breaks
// make the file larger than that many bytes; one character more, or a file too large to hold
// such a text, is refused and changes nothing.
TEST_F(OwnTextTest, OnlyATextTheMemoTakesLoads)
{
    QString longest;
    while (longest.size() < OwnTextMaxLength)
        longest += QStringLiteral("\nrad");
    longest.truncate(OwnTextMaxLength);
    const OwnTextState saved{longest, PrintFont{QStringLiteral("Arial"), 12}, 291};
    ASSERT_EQ(SaveOwnText(saved, folder_), QString());
    EXPECT_EQ(Load(OnScreen()), saved);

    const QByteArray lineBreaks(OwnTextMaxFileBytes + 2, '\n');
    for (const QByteArray& bytes : {EncodeWindows1252(longest + QLatin1Char('x')), lineBreaks}) {
        ASSERT_TRUE(WriteFileBytes(folder_ + QStringLiteral("inst2.mmo"), bytes));
        const OwnTextLoad load = LoadOwnText(OnScreen(), folder_, 147, 699);
        EXPECT_EQ(load.settings, OnScreen());
        EXPECT_EQ(load.message,
                  QStringLiteral("Filen inst2.mmo har mer än 32\u00A0000 tecken och är ingen egen "
                                 "text. Den lästes inte in; texten är oförändrad."));
    }
}

// The refusals name the limit itself, written as the messages write numbers.
TEST_F(OwnTextTest, TheRefusalsNameTheLimit)
{
    const QString limit = WithThousandsBlanks(OwnTextMaxLength);
    EXPECT_EQ(OwnTextTooLongMessage, QStringLiteral("Den egna texten får vara högst ") + limit +
                                         QStringLiteral(" tecken. Texten är oförändrad."));
    EXPECT_EQ(
        OwnTextFileTooLongMessage,
        QStringLiteral("Filen inst2.mmo har mer än ") + limit +
            QStringLiteral(" tecken och är ingen egen text. Den lästes inte in; texten är oförändrad."));
}

TEST_F(OwnTextTest, ConditionComments)
{
    EXPECT_EQ(ConditionCommentsText(), QString());
    StartNrCondComments[2] = "favoriter";
    StartNrCondComments[5] = "skrällar";
    PointsCondNames[1] = "poäng";
    EXPECT_EQ(ConditionCommentsText(),
              QStringLiteral(
                  "Villkor på startnr.  2:favoriter   5:skrällar   Villkor på chans/poäng.  1:poäng   "));
}

TEST_F(OwnTextTest, ColumnWidthSteps)
{
    int32 width = 285;
    int clicks = 0;
    for (int32 next = NarrowerMemo(width); next != width; next = NarrowerMemo(width)) {
        width = next;
        ++clicks;
    }
    EXPECT_EQ(width, 147);
    EXPECT_EQ(clicks, 23);
    EXPECT_EQ(WiderMemo(692, 743), 698);
    EXPECT_EQ(WiderMemo(698, 743), 698);
}

}  // namespace
