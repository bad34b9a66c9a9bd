#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "core/ui/info.h"
#include "output/couponform.h"
#include "output/systemprint.h"
#include "pdfprinting.h"
#include "pdftext.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "platform/ui/printercanvas.h"
#include "support/filesizelimit.h"
#include "support/namedpipe.h"

namespace {

class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestDialogs().Reset();
        TestFontChoices().clear();
        TestPrinterFiles().clear();
        ForgetPrintFiles();
        ASSERT_TRUE(dir_.isValid());
        pdf_ = dir_.filePath(QStringLiteral("utskrift.pdf"));
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setOutputFileName(pdf_);
        SharedPrinter().setPageSize(QPageSize(QPageSize::A4));
    }
    void TearDown() override
    {
        SharedPrinter().setOutputFileName(QString());
        TestFontChoices().clear();
        TestPrinterFiles().clear();
        TestDialogs() = DialogSeam();
    }

    // A window whose printer dialog chose file: its print jobs go there unasked.
    QWidget* WindowThatChose(const QString& file)
    {
        TestPrinterFiles().push_back(file);
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        ChoosePrinter(&window_, orientation);
        return &window_;
    }

    QTemporaryDir dir_;
    QString pdf_;
    QWidget window_;
};

}  // namespace

TEST_F(Printing, PageMetricsComeFromThePrinter)
{
    const PageMetrics page = PrinterPage();
    EXPECT_GT(page.widthPx, 0);
    EXPECT_GT(page.heightPx, page.widthPx);  // A4 portrait
    EXPECT_GT(page.widthMm, 150);
    EXPECT_LE(page.heightMm, 297);
    EXPECT_NEAR(page.PixelsPerMmVertical(), SharedPrinter().resolution() / 25.4, 0.5);

    // A print's own orientation gives the page that the printer gives in it.
    QPrinter& printer = SharedPrinter();
    for (const QPageLayout::Orientation orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
        printer.setPageOrientation(orientation);
        const PageMetrics reported{
            static_cast<double>(printer.width()), static_cast<double>(printer.height()),
            static_cast<double>(printer.widthMM()), static_cast<double>(printer.heightMM())};
        for (const QPageLayout::Orientation own : {QPageLayout::Landscape, QPageLayout::Portrait}) {
            printer.setPageOrientation(own);
            const PageMetrics computed = PrinterPage(orientation);
            EXPECT_EQ(computed.widthPx, reported.widthPx) << orientation << own;
            EXPECT_EQ(computed.heightPx, reported.heightPx) << orientation << own;
            EXPECT_EQ(computed.widthMm, reported.widthMm) << orientation << own;
            EXPECT_EQ(computed.heightMm, reported.heightMm) << orientation << own;
        }
    }
}

TEST_F(Printing, GettingStartedTextPrintsToAFile)
{
    TInformation window;
    AnswerPrintFileWith(pdf_);
    const int pages = window.PrintText();
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    ASSERT_GT(pages, 0);
    EXPECT_EQ(pdftext::PageCount(pdf_), pages);

    const auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Info"));
    const int lines = static_cast<int>(memo->toPlainText().split(QLatin1Char('\n')).size());
    const TextPageLayout layout = LayOutTextPages(PrinterPage(), PointSizeOf(window.PrintFont()), 20);
    EXPECT_EQ(pages, PageCount(lines, layout.linesPerPage));
}

TEST_F(Printing, NLinesFillOnePageAndOneMoreStartsASecond)
{
    TInformation window;
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Info"));
    const int n = LayOutTextPages(PrinterPage(), PointSizeOf(window.PrintFont()), 20).linesPerPage;
    ASSERT_GT(n, 1);
    for (const int lines : {n, n + 1}) {
        QStringList text;
        for (int i = 1; i <= lines; ++i)
            text << QStringLiteral("Rad %1").arg(i);
        memo->setPlainText(text.join(QLatin1Char('\n')));
        const int expectedPages = lines == n ? 1 : 2;
        AnswerPrintFileWith(pdf_);
        EXPECT_EQ(window.PrintText(), expectedPages) << lines;
        EXPECT_EQ(pdftext::PageCount(pdf_), expectedPages) << lines;
    }
}

// The line height comes from the font that is printed, not from a larger one.
TEST_F(Printing, LineHeightComesFromThePrintedFont)
{
    TInformation window;
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Info"));
    const PageMetrics page = PrinterPage();
    const int n20 = LayOutTextPages(page, 20, 20).linesPerPage;
    ASSERT_GT(n20, 1);
    ASSERT_GT(LayOutTextPages(page, PointSizeOf(window.PrintFont()), 20).linesPerPage, n20 + 1);
    QStringList text;
    for (int i = 1; i <= n20 + 1; ++i)
        text << QStringLiteral("Rad %1").arg(i);
    memo->setPlainText(text.join(QLatin1Char('\n')));

    AnswerPrintFileWith(pdf_);
    EXPECT_EQ(window.PrintText(), 1);
}

TEST_F(Printing, EveryLineOfTheGuideFitsBetweenTheMarginsInTheFirstFont)
{
    TInformation window;
    const PageMetrics page = PrinterPage();
    const TextPageLayout layout = LayOutTextPages(page, PointSizeOf(window.PrintFont()), 20);
    const auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("Info"));
    for (const QString& line : memo->toPlainText().split(QLatin1Char('\n')))
        EXPECT_LE(PrinterTextWidth(window.PrintFont(), line), layout.TextWidth(page)) << line.toStdString();
}

TEST_F(Printing, AFontTooLargeForThePageIsRefused)
{
    TInformation window;
    // Wide enough for the width test to refuse it, and so tall that a page holds no line.
    for (const int pointSize : {60, 2000}) {
        TestDialogs().Reset();
        TestFontChoices().push_back(QFont(QStringLiteral("Liberation Sans"), pointSize));
        window.findChild<QPushButton*>(QStringLiteral("Button3"))->click();
        window.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
        EXPECT_EQ(TestDialogs().messages,
                  QStringList{QStringLiteral("För liten skrivyta. Välj mindre tecken.")})
            << pointSize;
        EXPECT_FALSE(QFile::exists(pdf_)) << pointSize;
    }
}

TEST_F(Printing, APageTallEnoughForNoLineIsTooSmallEvenWhenTheTestLineFits)
{
    TInformation window;
    // A font squeezed so narrow that the width test passes, but so tall that the line
    // height exceeds the free height of the page.
    QFont tall(QStringLiteral("Liberation Sans"), 1500);
    tall.setStretch(1);
    TestFontChoices().push_back(tall);
    window.Button3Click();
    const PageMetrics page = PrinterPage();
    const TextPageLayout layout = LayOutTextPages(page, 1500, 20);
    ASSERT_FALSE(layout.HoldsLines());
    const QString testLine = QStringLiteral("För att kunna använda programmet behöver du manualen. Här  ");
    ASSERT_LE(PrinterTextWidth(tall, testLine), layout.TextWidth(page));
    EXPECT_EQ(window.PrintText(), 0);
    EXPECT_EQ(TestDialogs().messages, QStringList{PageTooSmallMessage});
    EXPECT_FALSE(QFile::exists(pdf_));
}

// A job prints in its own orientation and leaves the printer's own to the next print.
TEST_F(Printing, PrintJobCountsPagesInItsOwnOrientation)
{
    const QFont font(QStringLiteral("Liberation Mono"), 12);
    {
        PrintJob job(QStringLiteral("Prov"), WindowThatChose(pdf_), font, QPageLayout::Landscape);
        ASSERT_TRUE(job.IsActive());
        job.TextOut(100, 100, QStringLiteral("Sida 1"));
        EXPECT_GT(job.TextWidth(QStringLiteral("Sida 1")), 0);
        job.Line(QPointF(100, 200), QPointF(500, 200));
        job.NewPage();
        job.TextOut(100, 100, QStringLiteral("Sida 2"));
        EXPECT_EQ(job.PageCount(), 2);
    }
    EXPECT_EQ(pdftext::PageCount(pdf_), 2);
    EXPECT_TRUE(pdftext::PrintedLandscape(pdf_));
    EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Portrait);
}

// A print into a file that cannot be written says so with the file's name, the same whoever
// prints: a print job, or a print-out on the canvas, which adds no word of its own.
TEST_F(Printing, AFileThatCannotBeWrittenIsNamed)
{
    const QString missing = dir_.filePath(QStringLiteral("saknas/utskrift.pdf"));
    const struct {
        const char* name;
        std::function<QString()> print;  // what the print-out itself has to say
    } ways[] = {
        {"print job",
         [&] {
             PrintJob job(QStringLiteral("Prov"), WindowThatChose(missing), PrinterFont());
             EXPECT_FALSE(job.IsActive());
             job.TextOut(0, 0, QStringLiteral("inget"));  // does nothing
             return QString();
         }},
        {"test coupon",
         [&] {
             PrinterCanvas canvas(WindowThatChose(missing));
             PrintTestCoupon(canvas, TCouponFormSettings());
             return QString();
         }},
    };
    for (const auto& way : ways) {
        TestDialogs().Reset();
        EXPECT_EQ(way.print(), QString()) << way.name;
        EXPECT_EQ(TestDialogs().errors,
                  QStringList{QStringLiteral("Filen ") + missing + QStringLiteral(" kunde inte skrivas.")})
            << way.name;
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << way.name;
    }
}

// The print's file is looked at before it takes the chosen file's place as every reader opens
// one: a named pipe that nothing writes into, put at its name during the print, is refused, not
// waited on, and the print fails as one cut short does.
TEST_F(Printing, APipePutAtThePrintsFileIsRefusedNotWaitedOn)
{
    std::optional<WriterlessPipe> pipe;
    bool finished = true;
    {
        PrintJob job(QStringLiteral("Prov"), WindowThatChose(pdf_), PrinterFont());
        ASSERT_TRUE(job.IsActive());
        job.TextOut(100, 100, QStringLiteral("Sida 1"));
        const QStringList parts =
            QDir(dir_.path()).entryList({QStringLiteral("utskrift.pdf.*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(parts.size(), 1);
        const QString part = dir_.filePath(parts.front());
        ASSERT_TRUE(QFile::remove(part));
        ASSERT_TRUE(pipe.emplace(part).Made());
        finished = job.Finish();
    }
    EXPECT_FALSE(pipe->ReaderWasHeld());
    EXPECT_FALSE(finished);
    EXPECT_EQ(TestDialogs().errors,
              QStringList{PrintCutMessage(pdf_, QStringLiteral("filen blev inte hel"))});
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pdf_));
}

// A print that the user declined at the file question draws nothing, says nothing and leaves
// the printer's orientation as it was, whoever prints and whether or not the caller looks at
// the answer first.
TEST_F(Printing, ADeclinedPrintDrawsNothingAndChangesNothing)
{
    const PrintFont other{QStringLiteral("Liberation Mono"), 10};
    const struct {
        const char* name;
        std::function<QString()> print;  // what the print-out has to say
    } ways[] = {
        {"print job",
         [&] {
             PrintJob job(QStringLiteral("Prov"), &window_, ToQFont(other), QPageLayout::Landscape);
             job.TextOut(0, 0, QStringLiteral("inget"));
             return job.Finish() ? QStringLiteral("printed") : QString();
         }},
        {"test coupon",
         [&] {
             PrinterCanvas canvas(&window_, QPageLayout::Landscape);
             TCouponFormSettings settings;
             settings.font = other;
             PrintTestCoupon(canvas, settings);
             return QString();
         }},
        {"system print-out",
         [&] {
             PrinterCanvas canvas(&window_, QPageLayout::Landscape);
             SystemPrintOptions options;
             options.settings.font = other;
             return PrintSystem(canvas, options).messages.join(QLatin1Char('|'));
         }},
    };
    for (const auto& way : ways) {
        TestDialogs().Reset();
        EXPECT_EQ(way.print(), QString()) << way.name;  // the file question cancelled
        EXPECT_EQ(TestDialogs().proposedNames.size(), 1) << way.name;
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << way.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(TestDialogs().errors.isEmpty()) << way.name;
        EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Portrait) << way.name;
        EXPECT_FALSE(QFile::exists(pdf_)) << way.name;
    }
}

// Whatever name the user gives the print file, in the file question or in the window's printer
// dialog, the PDF goes into a file whose name ends in ".pdf", also a name with a dot of its own.
TEST_F(Printing, APrintFileNameEndsInPdf)
{
    const struct {
        const char* typed;
        const char* written;
    } names[] = {{"kupong", "kupong.pdf"},
                 {"omg v.12", "omg v.12.pdf"},
                 {"rapport.pdf", "rapport.pdf"},
                 {"Rapport.PDF", "Rapport.PDF"}};
    for (const auto& name : names) {
        const QString typed = dir_.filePath(QString::fromUtf8(name.typed));
        const QString written = dir_.filePath(QString::fromUtf8(name.written));
        const std::function<QWidget*()> ways[] = {
            [&] {
                TestDialogs().fileNames.push_back(typed);  // the file question
                return &window_;
            },
            [&] { return WindowThatChose(typed); }};
        for (const auto& way : ways) {
            ForgetPrintFiles();
            SharedPrinter().setOutputFileName(pdf_);
            {
                PrintJob job(QStringLiteral("Prov"), way(), PrinterFont());
                EXPECT_TRUE(job.Finish()) << name.typed;
            }
            EXPECT_TRUE(QFile::exists(written)) << name.typed;
            EXPECT_EQ(QFile::exists(typed), typed == written) << name.typed;
            QFile::remove(written);
        }
    }
    EXPECT_TRUE(TestDialogs().questions.isEmpty());
    EXPECT_TRUE(TestDialogs().messages.isEmpty());

    // The printer dialog asked before replacing the file it named, not the one with ".pdf" put
    // to it: that question comes here, and on "Nej" the window's print asks for a file.
    const QString kept = dir_.filePath(QStringLiteral("kupong.pdf"));
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("kvar") == 4);
    file.close();
    TestDialogs().answers.push_back(false);
    WindowThatChose(dir_.filePath(QStringLiteral("kupong")));
    EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska filen kupong.pdf skrivas över?")});
    {
        PrintJob job(QStringLiteral("Prov"), &window_, PrinterFont());  // the file question cancelled
        EXPECT_FALSE(job.IsActive());
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("kvar"));
}

// A start that fails on nowhere to print (no printer, no file) leaves the printer ready: once a
// file is chosen, the next print goes to it with the page the user had set.
TEST_F(Printing, AFailedStartLeavesThePrinterReadyForTheNextPrint)
{
    const struct {
        const char* name;
        std::function<bool()> print;
    } ways[] = {
        {"print job",
         [this] {
             PrintJob job(QStringLiteral("Prov"), &window_, PrinterFont());
             return job.IsActive() && job.Finish();
         }},
        {"print canvas",
         [this] {
             PrinterCanvas canvas(&window_);
             return canvas.BeginDocument(QStringLiteral("Prov")) && canvas.EndDocument();
         }},
    };
    for (const auto& way : ways) {
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setPageOrientation(QPageLayout::Landscape);
        QPainter painter;
        EXPECT_FALSE(PrinterForTests::BeginPrinting(painter)) << way.name;

        WindowThatChose(pdf_);
        EXPECT_EQ(SharedPrinter().outputFileName(), pdf_) << way.name;
        EXPECT_TRUE(way.print()) << way.name;
        EXPECT_EQ(pdftext::PageCount(pdf_), 1) << way.name;
        EXPECT_EQ(SharedPrinter().pageLayout().orientation(), QPageLayout::Landscape) << way.name;
        SharedPrinter().setPageOrientation(QPageLayout::Portrait);
        QFile::remove(pdf_);
    }
}

// A document that its print-out left open is ended by the canvas, which then reports a print
// that the disk could not hold itself and leaves the file it was to replace as it was.
TEST_F(Printing, ACanvasEndsADocumentLeftOpenAndReportsItsFailure)
{
    WindowThatChose(pdf_);
    const auto printLeftOpen = [this] {
        PrinterCanvas canvas(&window_);
        ASSERT_TRUE(canvas.BeginDocument(QStringLiteral("Prov")));
        for (int line = 0; line < 40; ++line)
            canvas.Text(100, 100 + 120 * line,
                        QStringLiteral("Rad %1 av en utskrift som inte avslutas").arg(line));
    };
    printLeftOpen();
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    QFile file(pdf_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    ASSERT_GT(whole.size(), 2);
    const qint64 largest = whole.size() / 2;
    {
        const FileSizeLimit limit(static_cast<rlim_t>(largest));
        printLeftOpen();
    }
    EXPECT_EQ(TestDialogs().errors.join(QLatin1Char('|')).toStdString(),
              PrintCutMessage(pdf_, LargerThanLimit(largest)).toStdString());
    EXPECT_TRUE(TestDialogs().messages.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), whole);
}
