// Every reader of a file that the user chooses refuses a file larger than its kind can be, with
// its own words in a notice, before it reads it, and changes nothing: a file of any size neither holds the
// program nor takes its memory. The large file begins with a well-formed file, so a reader that
// read it would take it; the rest is a hole that takes no room on the disk.

#include <QByteArray>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

#include "conditions/ui/cvillkor.h"
#include "grading/ui/ekonomiu.h"
#include "racedata/ui/datavisa.h"
#include "readerfiles.h"
#include "sysfile/systemfile.h"
#include "windowset.h"

namespace {

class LargeFiles : public WindowSetTest {};

// A file of size bytes at path that begins with bytes; the rest reads as zeros.
void MakeSparseFile(const QString& path, const QByteArray& bytes, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.resize(size));
}

}  // namespace

TEST_F(LargeFiles, EveryReaderRefusesAFileOverItsLimitAndChangesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* reader;
        const char* name;
        QByteArray file;                    // a file that the reader takes
        qint64 limit;                       // the largest file it reads
        QPushButton* button;                // the button that reads
        std::function<QByteArray()> state;  // what a read changes
        QString message;                    // the refusal of a larger file, the thousands parted by
                                            // no-break spaces
    } readers[] = {
        {"ledger \"Hämta\"", "kassa.eko", LedgerFile(), 1'000'000, Ekonomi->Button2,
         [] { return FileOf(LedgerFileLines(Ekonomi->Cells())); },
         QStringLiteral("Filen %1 är ingen ekonomifil: den har mer än 1\u00A0000\u00A0000 byte.")},
        {"points window \"Läs in\"", "poang.str", PointsFile(), 100'000, Chansvillkor->Button7,
         [] { return SystemDigest(); },
         QStringLiteral(
             "Filen %1 är ingen poängfil: den har mer än 100\u00A0000 byte. Poängen har inte ändrats.")},
        {"race data's points", "data.str", PointsFile(), 100'000, Data->Button12,
         [] { return BytesOf(HorsePoints) + BytesOf(PointsLoaded) + Data->Pfil->text().toUtf8(); },
         QStringLiteral(
             "Filen %1 är ingen poängfil: den har mer än 100\u00A0000 byte. Poängen har inte ändrats.")},
        {"race data's own order", "egen.odg", OwnOrderFile(), 100'000, Data->HemtaKnapp,
         [] { return BytesOf(OwnOrder) + BytesOf(OwnOrderMode) + Data->Lordning->text().toUtf8(); },
         QStringLiteral("Filen %1 är ingen ordningsfil: den har mer än 100\u00A0000 byte.")},
    };
    for (const auto& r : readers) {
        const QString path = dir.filePath(QString::fromLatin1(r.name));
        StartClean();
        const QByteArray before = r.state();
        MakeSparseFile(path, r.file, r.limit + 1);
        TestDialogs().fileNames.push_back(path);
        r.button->click();
        EXPECT_EQ(TestDialogs().messages.join('|').toStdString(), r.message.arg(path).toStdString())
            << r.reader;
        EXPECT_TRUE(TestDialogs().errors.isEmpty()) << r.reader;
        EXPECT_EQ(r.state(), before) << r.reader;

        // A file of the limit itself is read.
        StartClean();
        MakeSparseFile(path, r.file, r.limit);
        TestDialogs().fileNames.push_back(path);
        r.button->click();
        EXPECT_TRUE(TestDialogs().messages.isEmpty() && TestDialogs().errors.isEmpty()) << r.reader;
        EXPECT_NE(r.state(), before) << r.reader;
        QFile::remove(path);
    }
}
