/*
 * Tests drive the system print window `Skriva` through its widgets and check what it produces. The
 * printed output goes to the PDF file `pdf_`, and the tests read back its text runs and page
 * count. They also check the messages recorded by `TestDialogs`, that every caption fits its
 * control, and how settings are saved to and read from a file in the settings directory. Tests
 * that touch that file turn on `QStandardPaths` test mode, then remove the file and reset the
 * window before turning test mode off again, so later tests start from the start state.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "output/systemprint.h"
#include "output/ui/skrivaut.h"
#include "pdfprinting.h"
#include "pdftext.h"
#include "platform/settingsdir.h"
#include "platform/textfile.h"
#include "platform/ui/printer.h"
#include "support/coupons.h"
#include "support/marks.h"
#include "windowsystem.h"

namespace {

class SystemPrintWindow : public PdfPrintingTest {
protected:
    // Each test starts with the printer already chosen through the window's own printer button and
    // pointed at `pdf_`, so "Skriv" writes a PDF without asking.
    void SetUp() override
    {
        PdfPrintingTest::SetUp();
        ChoosePrinterFile(Skriva->Button3, pdf_);  // "Skrivare"
    }

    // Counts page objects by their exact marker with the trailing newline, so the "/Type /Pages"
    // tree node is not counted. An unreadable file counts as 0 pages.
    int PdfPages() const
    {
        QFile file(pdf_);
        return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count("/Type /Page\n")) : 0;
    }
};

// Six races are marked but no coupons are stored, so only the header parts of the print can
// appear.
TEST_F(SystemPrintWindow, PrintsTheHeaderWithoutASystem)
{
    MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
    Skriva->Show();
    Skriva->Kollatext->setChecked(false);
    Skriva->Button2Click();
    EXPECT_TRUE(TestDialogs().messages.isEmpty())
        << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
    const QStringList runs = pdftext::TextRuns(pdf_);
    for (const char* text : {"Vimsta för V64", "Ranking", "Vinnare"})
        EXPECT_TRUE(runs.contains(QString::fromUtf8(text)))
            << text << " in " << runs.join(QLatin1Char('|')).toStdString();
    // The "Inom ramen" run carries the row count after the caption, so the joined text is searched
    // for the prefix instead of an exact run.
    EXPECT_TRUE(runs.join(QLatin1Char('|')).contains(QStringLiteral("Inom ramen: ")));
}

TEST_F(SystemPrintWindow, IsSilverLikeTheOtherOutputDialogs)
{
    // 192, 192, 192 is the silver shared with the other output dialogs.
    EXPECT_EQ(BackgroundOf(Skriva), QColor(192, 192, 192));
}

TEST_F(SystemPrintWindow, PrintsASmallCouponSystemToPdf)
{
    MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
    StoreSmallGroupCoupons();
    SystemName = QStringLiteral("Testsystem");
    // This count is what the header must show as "Inom ramen: 120 rader.".
    UnreducedRowCount = 120;
    Skriva->Show();
    Skriva->Kollatext->setChecked(false);
    // Margins of 10 are set so both small coupons fit on the single page checked below.
    Skriva->tmarginal->setValue(10);
    Skriva->vmarginal->setValue(10);
    Skriva->Button2Click();
    EXPECT_TRUE(TestDialogs().messages.isEmpty())
        << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(PdfPages(), 1);
    const QStringList runs = pdftext::TextRuns(pdf_);
    // The coupon line multiplies its per-race counts: 2·1·3·1·1·2 = 12, shown as "12 r".
    for (const char* text : {"Testsystem", "Inom ramen: 120 rader.", "Ranking", "Vinnare", "Kupong 1",
                             "Kupong 2", "2x1x3x1x1x2 = 12 r"})
        EXPECT_TRUE(runs.contains(QString::fromUtf8(text)))
            << text << " in " << runs.join(QLatin1Char('|')).toStdString();
}

}  // namespace

namespace {

TEST_F(SystemPrintWindow, EveryCaptionFitsItsControl)
{
    MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
    KeepCoupons(2);
    Skriva->Show();
    // The window is activated and pending events are handled so the layout has settled before the
    // widths are measured.
    QApplication::setActiveWindow(Skriva);
    QApplication::processEvents();
    for (QWidget* control : Skriva->findChildren<QWidget*>()) {
        QString text;
        // Controls other than labels and buttons keep an empty text, whose width of 0 always fits.
        int room = control->width();
        if (auto* label = qobject_cast<QLabel*>(control))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
            if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control))
                room -= 22;  // the box or circle before the caption
        }
        EXPECT_LE(control->fontMetrics().horizontalAdvance(text), room)
            << control->objectName().toStdString();
    }
}

}  // namespace

namespace {

TEST_F(SystemPrintWindow, SavedSettingsComeBackAtTheNextStart)
{
    // Test mode points `QStandardPaths` at test directories, so saving does not touch the user's
    // real settings.
    QStandardPaths::setTestModeEnabled(true);
    const QString file = SettingsDir() + SystemPrintSettingsFileName;
    Skriva->Kollarank->setChecked(false);
    Skriva->bmarginal->setValue(17);
    Skriva->spacing[static_cast<std::size_t>(LineSpacing::Large)]->setChecked(true);
    QFont font(QStringLiteral("DejaVu Serif"), 12);
    font.setItalic(true);
    Skriva->FontDialog1.setFont(font);
    const SystemPrintSettings saved = Skriva->Settings();
    // The expected settings are taken before saving, so any change the save made to the widgets
    // would show up at the last check.
    Skriva->SparaKnapp->click();
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    Skriva->ResetToStartState();
    // The reset must change the settings; otherwise the equality after `FormCreate` would not
    // prove that the file was read.
    EXPECT_NE(Skriva->Settings(), saved);
    Skriva->FormCreate();
    EXPECT_EQ(Skriva->Settings(), saved);
    QFile::remove(file);
    Skriva->ResetToStartState();
    QStandardPaths::setTestModeEnabled(false);
}

// A "ninst.pap" that is no settings file leaves the window as it was and says so at the start.
TEST_F(SystemPrintWindow, AFileThatIsNoSettingsFileLeavesTheSettingsAtTheStart)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString file = SettingsDir() + SystemPrintSettingsFileName;
    QByteArray binary;
    // Fills 512 bytes by a fixed formula so the file exists with content the reader must refuse.
    for (int i = 0; i < 512; ++i)
        binary += static_cast<char>((i * 53 + 7) % 256);
    ASSERT_TRUE(WriteFileBytes(file, binary));
    Skriva->tmarginal->setValue(12);
    SystemPrintSettings before = Skriva->Settings();
    before.font.pointSize = PointSizeOf(PrinterFont());  // where the start takes the size from
    // `FormCreate` reads the file at start. After refusing it, the settings must be exactly as
    // before, including the margin of 12 set above.
    Skriva->FormCreate();
    EXPECT_EQ(Skriva->Settings(), before);
    EXPECT_EQ(TestDialogs().messages,
              QStringList{QStringLiteral("Filen ninst.pap är ingen inställningsfil och lästes inte in. "
                                         "Inställningarna är oförändrade.")});
    QFile::remove(file);
    Skriva->ResetToStartState();
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace

namespace {

// Choosing the printer makes the window active again as the printer dialog closes; the coupon
// range chosen before stays, and a second click on the chosen range button keeps it chosen.
TEST_F(SystemPrintWindow, TheCouponRangeStaysThroughAPrinterChoiceAndASecondClick)
{
    MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
    StoreSmallGroupCoupons();
    ASSERT_TRUE(ShowAndWaitUntilActive(Skriva));
    Skriva->Kollatext->setChecked(false);
    // Two clicks check that clicking the chosen button again does not unchoose it.
    Skriva->KnappValdaKup->click();  // "Fr o m kupnr"
    Skriva->KnappValdaKup->click();
    Skriva->FromkupEdit->setValue(2);
    Skriva->TomkupEdit->setValue(2);
    Skriva->Button3->click();  // "Skrivare"
    // Simulates the window becoming active again as the printer dialog closes. That activation
    // must not reset the range chosen above.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Skriva, &activate);

    EXPECT_TRUE(Skriva->KnappValdaKup->isChecked());
    EXPECT_FALSE(Skriva->KnappAllaKup->isChecked());
    const SystemPrintOptions options = Skriva->Options();
    EXPECT_TRUE(options.chosenRange);
    EXPECT_EQ(options.from, 2);
    EXPECT_EQ(options.to, 2);
    // Only coupon 2 may be printed, since the range is 2 to 2.
    Skriva->Button2->click();  // "Skriv"
    const QStringList runs = pdftext::TextRuns(pdf_);
    EXPECT_TRUE(runs.contains(QStringLiteral("Kupong 2"))) << runs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(runs.contains(QStringLiteral("Kupong 1"))) << runs.join(QLatin1Char('|')).toStdString();
}

// A reversed coupon range needs no printer to be refused: it is told before the print asks for
// a file, as on a machine without a printer.
TEST_F(SystemPrintWindow, AReversedRangeIsRefusedBeforeItAsksForAFile)
{
    // With no output file name, a print that got past the range check would have to ask for a file
    // name. The empty `proposedNames` list shows that it never did.
    SharedPrinter().setOutputFileName(QString());
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
    StoreSmallGroupCoupons();
    Skriva->Show();
    Skriva->KnappValdaKup->click();  // "Fr o m kupnr"
    Skriva->FromkupEdit->setValue(2);
    Skriva->TomkupEdit->setValue(1);
    Skriva->Button2->click();  // "Skriv"
    EXPECT_EQ(TestDialogs().messages, QStringList{CouponRangeWrongMessage});
    EXPECT_TRUE(TestDialogs().proposedNames.isEmpty());
}

}  // namespace
