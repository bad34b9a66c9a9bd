/*
 * Drives the bet-file window through its save button, writing into a temporary directory and
 * answering the save dialog from names queued in the dialog seam. Each test starts from one stored
 * single row of marked horses and a shown window. It then checks the bytes written against a
 * fixture, or checks the messages, questions and errors given when nothing is written.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "output/reserves.h"
#include "output/ui/atgfilin.h"
#include "support/coupons.h"
#include "support/marks.h"
#include "windowset.h"

namespace {

// A file that does not open reads as empty, so comparing it with a fixture's bytes fails instead
// of stopping the test.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BetFileWindowTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ATGFilform->ResetToStartState();
        ASSERT_TRUE(dir_.isValid());
        // One single row, 3 1 7 12 5 2, of marked horses, in chosen order.
        const int row[] = {0, 3, 1, 7, 12, 5, 2};
        // Races count from 1 and race r takes row[r], so row holds one unused entry at index 0;
        // race 1 marks horse 3.
        for (int race = 1; race <= PoolRaces; ++race)
            MarkHorse(race, GroupA, row[race]);
        StoreSingleRows(1);
        ReserveMode = ReserveModeChosenOrder;
        RoundDate = QStringLiteral("2024-04-14");
        ATGFilform->Show();
    }

    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    void Save(const QString& chosen)
    {
        // The name is queued before the click because the save dialog takes it from the seam; with
        // the queue empty the save is cancelled.
        TestDialogs().fileNames.push_back(chosen);
        ATGFilform->Button1->click();
    }

    // The directory starts empty for each test, which lets the tests count exactly the files a
    // save produced.
    QTemporaryDir dir_;
};

TEST_F(BetFileWindowTest, WritesTheFileUnderItsCheckValueAndAsksBeforeOverwriting)
{
    EXPECT_EQ(ATGFilform->labelalla->text(), QStringLiteral("alla kuponger, 1 st"));
    EXPECT_TRUE(ATGFilform->ValV64->isChecked());
    EXPECT_EQ(ATGFilform->Edit1->text(), QStringLiteral("2024-04-14"));
    Save(Path("system.xml"));
    // The chosen base name gets a suffix; "system.xml" here and "system" below both become
    // "system-0822.xml".
    const QString written = Path("system-0822.xml");
    EXPECT_EQ(FileBytes(written), FileBytes(QStringLiteral(VIMSTA_TEST_DATA "/betfile/row_mode2.xml")));
    EXPECT_TRUE(TestDialogs().messages.isEmpty());

    Save(Path("system"));  // the same content and name: the question, answered No
    EXPECT_EQ(TestDialogs().proposedNames.value(1), written);  // the dialog proposes the file saved
    EXPECT_EQ(TestDialogs().questions,
              QStringList{QStringLiteral("Ska filen system-0822.xml skrivas över?")});
    EXPECT_EQ(FileBytes(written), FileBytes(QStringLiteral(VIMSTA_TEST_DATA "/betfile/row_mode2.xml")));
    // Another reserve mode changes the content and the suffix, so a second file,
    // "system-1DB9.xml", appears beside the first one.
    ReserveMode = ReserveModeNone;
    Save(Path("system.xml"));
    EXPECT_EQ(FileBytes(Path("system-1DB9.xml")),
              FileBytes(QStringLiteral(VIMSTA_TEST_DATA "/betfile/row_mode1.xml")));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(BetFileWindowTest, ABadDateOrAStaleSystemWritesNothing)
{
    // For each refused date there is one message, and the queued name is still waiting, which
    // shows that no save dialog took it.
    for (const char* date : {"2024-02-30", "14/4 2024", "2024-04-1<", ""}) {
        TestDialogs().Reset();
        ATGFilform->Edit1->setText(QString::fromUtf8(date));
        Save(Path("system.xml"));
        EXPECT_EQ(TestDialogs().messages.size(), 1) << date;
        EXPECT_EQ(TestDialogs().fileNames.size(), 1u) << "no save dialog for " << date;
        TestDialogs().fileNames.clear();
    }
    ATGFilform->Edit1->setText(QStringLiteral("2024-04-14"));
    // With no single rows built, the save refuses even with a valid date.
    SingleRowsBuilt = 0;
    TestDialogs().Reset();
    Save(Path("system.xml"));
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Systemet är inte konstruerat. Ingen fil har skrivits.")});
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

// The bet file's save dialog and "Spara system" each offer the name last chosen in it, empty
// at start; neither offers the other's.
TEST_F(BetFileWindowTest, TheBetFileAndTheSystemEachOfferTheirOwnLastName)
{
    Save(Path("omg.xml"));
    TestDialogs().fileNames.push_back(Path("mitt"));
    Click("Button9");
    ASSERT_TRUE(QFile::exists(Path("omg-0822.xml")));
    ASSERT_TRUE(QFile::exists(Path("mitt.SV6")));
    ATGFilform->Button1->click();  // no name: cancelled
    Click("Button9");
    // The four proposals come in this order: bet file and system, both empty; then the bet file's
    // "omg-0822.xml"; then the system's "mitt.SV6".
    EXPECT_EQ(TestDialogs().proposedNames,
              (QStringList{QString(), QString(), Path("omg-0822.xml"), Path("mitt.SV6")}));
}

TEST_F(BetFileWindowTest, AFailedWriteIsReported)
{
    // The subdirectory does not exist, so the write fails and the error names only the suffixed
    // file name.
    Save(Path("saknas/system.xml"));
    EXPECT_EQ(TestDialogs().errors, QStringList{QStringLiteral("Filen system-0822.xml kunde inte skrivas.")});
}

TEST_F(BetFileWindowTest, OneOfAllItemsAndTheRangeIsAlwaysChosen)
{
    QRadioButton* all = ATGFilform->RadioButton1;
    QRadioButton* range = ATGFilform->RadioButton2;
    const QPoint indicator = all->rect().center();
    // Clicking the checked button again keeps it checked, so exactly one of the two stays chosen.
    for (QRadioButton* clicked : {all, range, range, all, all}) {
        MouseClick(clicked, indicator);
        EXPECT_TRUE(clicked->isChecked());
        EXPECT_NE(all->isChecked(), range->isChecked());
    }
}

TEST_F(BetFileWindowTest, PriceAndMultiplier)
{
    // 48 rows times the multiplier 10 gives 480 kr; with the multiplier at 7, the save gives one
    // message and writes no file.
    ResultLabels.Prisrader = QStringLiteral("48");
    ATGFilform->SpinEdit3->setValue(10);
    EXPECT_EQ(ATGFilform->Pris->text(), QStringLiteral("Pris, alla kup. 480 kr"));
    ATGFilform->SpinEdit3->setValue(7);
    Save(Path("system.xml"));
    EXPECT_EQ(TestDialogs().messages.size(), 1);
    EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
