// Every reader of a file refuses a named pipe and a folder in the file's place, as it refuses a
// file it cannot read, and changes nothing: a named pipe never holds the program. The pipe
// offers a well-formed file, so a reader that opened it would take it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "conditions/ui/cvillkor.h"
#include "grading/ui/ekonomiu.h"
#include "output/owntext.h"
#include "output/ui/txtfil.h"
#include "output/ui/xtratext.h"
#include "platform/settingsdir.h"
#include "platform/settingsfile.h"
#include "platform/textfile.h"
#include "racedata/ui/datavisa.h"
#include "readerfiles.h"
#include "support/namedpipe.h"
#include "sysfile/systemfile.h"
#include "windowset.h"

namespace {

class NotAFile : public WindowSetTest {
protected:
    void TearDown() override
    {
        for (const QString& name : {OwnTextFontFileName, OwnTextTextFileName})
            QFile::remove(SettingsDir() + name);
        WindowSetTest::TearDown();
    }
};

QByteArray OwnTextFontFile()
{
    return FileOf(OwnTextFontLines({QString(), PrintFont{QStringLiteral("Liberation Mono"), 14}, 400}));
}

// The notice of a reader that leaves its words to the shared one: what stands there.
QString NoFileToRead(const QString& path, const char* what)
{
    return path + QStringLiteral(" är ") + QString::fromUtf8(what) +
           QStringLiteral(", ingen fil som programmet kan läsa.");
}

}  // namespace

TEST_F(NotAFile, EveryReaderRefusesANamedPipeAndAFolderAndChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto named = [&dir](const QString& name) {
        return [&dir, name] { TestDialogs().fileNames.push_back(dir.filePath(name)); };
    };
    const struct {
        const char* reader;
        QString path;                       // where the file would be
        QByteArray file;                    // a file that the reader takes
        std::function<void()> prepare;      // before the read: the file named in the open dialog
        QPushButton* button;                // the button that reads
        std::function<QByteArray()> state;  // what a read may change
        QStringList messages;               // the refusal: its own notices, or
        bool namesWhatIsThere;              // the shared notice that names the pipe or the folder
    } readers[] = {
        {"ledger \"Hämta\"",
         dir.filePath(QStringLiteral("kassa.eko")),
         LedgerFile(),
         named(QStringLiteral("kassa.eko")),
         Ekonomi->Button2,
         [] { return FileOf(LedgerFileLines(Ekonomi->Cells())); },
         {},
         true},
        {"points window \"Läs in\"",
         dir.filePath(QStringLiteral("poang.str")),
         PointsFile(),
         named(QStringLiteral("poang.str")),
         Chansvillkor->Button7,
         [] { return SystemDigest(); },
         {},
         true},
        {"race data's points",
         dir.filePath(QStringLiteral("data.str")),
         PointsFile(),
         named(QStringLiteral("data.str")),
         Data->Button12,
         [] { return BytesOf(HorsePoints) + BytesOf(PointsLoaded) + Data->Pfil->text().toUtf8(); },
         {},
         true},
        {"race data's own order",
         dir.filePath(QStringLiteral("egen.odg")),
         OwnOrderFile(),
         named(QStringLiteral("egen.odg")),
         Data->HemtaKnapp,
         [] { return BytesOf(OwnOrder) + BytesOf(OwnOrderMode) + Data->Lordning->text().toUtf8(); },
         {},
         true},
        {"text report \"Hämta\"",
         dir.filePath(QStringLiteral("rapport.txt")),
         FileOf({QStringLiteral("Rör")}),
         named(QStringLiteral("rapport.txt")),
         Textfil->Button2,
         [] { return Textfil->MemoTextfil->toPlainText().toUtf8(); },
         {},
         true},
        {"own text's font file",
         SettingsDir() + OwnTextFontFileName,
         OwnTextFontFile(),
         [] {},
         Egentext->Lesain,
         [] { return FileOf(OwnTextFontLines(Egentext->State())) + Egentext->State().text.toUtf8(); },
         {SettingsFileRefusedMessage.arg(OwnTextFontFileName)},
         false},
        // A text file that cannot be read leaves the text as it is, and the font file is read
        // as without one.
        {"own text's text file",
         SettingsDir() + OwnTextTextFileName,
         FileOf({QStringLiteral("Rör")}),
         [] { ASSERT_TRUE(WriteFileBytes(SettingsDir() + OwnTextFontFileName, OwnTextFontFile())); },
         Egentext->Lesain,
         [] { return Egentext->State().text.toUtf8(); },
         {},
         false},
    };
    for (const auto& r : readers) {
        for (const bool pipe : {true, false}) {
            const std::string what = std::string(r.reader) + (pipe ? ": a named pipe" : ": a folder");
            StartClean();
            r.prepare();
            const QByteArray before = r.state();
            {
                std::optional<NamedPipe> namedPipe;
                if (pipe) {
                    ASSERT_TRUE(namedPipe.emplace(r.path, r.file).Made()) << what;
                } else {
                    ASSERT_TRUE(QDir().mkdir(r.path)) << what;
                }
                r.button->click();
            }
            const QStringList shared{NoFileToRead(r.path, pipe ? "en namngiven pipe" : "en mapp")};
            EXPECT_EQ(TestDialogs().messages, r.messages + (r.namesWhatIsThere ? shared : QStringList()))
                << what;
            EXPECT_TRUE(TestDialogs().errors.isEmpty()) << what;
            EXPECT_EQ(r.state(), before) << what;
            QDir().rmdir(r.path);
        }
    }
}
