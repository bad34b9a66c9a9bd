// A print goes unasked only into the file that its own window chose in its printer dialog; into
// a file that another window chose it goes only once the user has named the file and agreed to
// replace it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pdfprinting.h"
#include "pdftext.h"
#include "printpaths.h"

namespace {

class PrintTarget : public PdfPrintingTest {};

// The user's home folder is folder while this lives.
class HomeFolderAt {
public:
    explicit HomeFolderAt(const QString& folder)
        : wasSet_(qEnvironmentVariableIsSet("HOME")), old_(qgetenv("HOME"))
    {
        qputenv("HOME", QFile::encodeName(folder));
    }
    ~HomeFolderAt()
    {
        if (wasSet_)
            qputenv("HOME", old_);
        else
            qunsetenv("HOME");
    }
    HomeFolderAt(const HomeFolderAt&) = delete;
    HomeFolderAt& operator=(const HomeFolderAt&) = delete;

private:
    bool wasSet_;
    QByteArray old_;
};

TEST_F(PrintTarget, AFileChosenInOneWindowIsReplacedFromAnotherOnlyWhenTheUserAgrees)
{
    const QString own = dir_.filePath(QStringLiteral("egen.pdf"));
    const std::vector<PrintPath> paths = EveryPrintPath();
    for (const PrintPath& first : paths) {
        if (first.printerButton == nullptr)
            continue;
        for (const PrintPath& next : paths) {
            if (next.window == first.window)
                continue;
            const std::string pair = std::string(first.name) + " then " + next.name;
            StartClean();
            QFile::remove(pdf_);
            QFile::remove(own);
            first.prepare();
            ShowActive(first.window);
            ChoosePrinterFile(first.printerButton, pdf_);
            first.print();  // into the file of its own choice, unasked
            const QByteArray chosen = ReadAll(pdf_);
            ASSERT_TRUE(EndsWhole(pdf_)) << pair;
            ASSERT_TRUE(TestDialogs().proposedNames.isEmpty()) << pair;

            next.prepare();
            ShowActive(next.window);
            next.print();  // the file dialog cancelled
            TestDialogs().fileNames.push_back(pdf_);
            TestDialogs().answers.push_back(false);
            next.print();  // the first window's file, kept on "Nej"
            EXPECT_EQ(ReadAll(pdf_), chosen) << pair;
            TestDialogs().fileNames.push_back(own);
            next.print();
            EXPECT_EQ(ReadAll(pdf_), chosen) << pair;
            EXPECT_TRUE(EndsWhole(own)) << pair;
            TestDialogs().fileNames.push_back(pdf_);
            TestDialogs().answers.push_back(true);
            next.print();  // the first window's file, replaced on "Ja"

            // A new name beside the first window's file, until the window has a file of its own.
            const QString fresh = dir_.filePath(next.window->windowTitle() + QStringLiteral(".pdf"));
            EXPECT_EQ(TestDialogs().proposedNames, QStringList({fresh, fresh, fresh, own})) << pair;
            const QString replace = QStringLiteral("Ska filen utskrift.pdf skrivas över?");
            EXPECT_EQ(TestDialogs().questions, QStringList({replace, replace})) << pair;
            EXPECT_TRUE(TestDialogs().messages.isEmpty())
                << pair << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(EndsWhole(pdf_)) << pair;
            EXPECT_NE(ReadAll(pdf_), chosen) << pair;
            DeliverPendingEvents();  // the pair's activations, before the next pair or test
        }
    }
}

// Where no printer is installed the printer prints into a file that nobody has named: every
// print asks for the file, first proposing one in the user's home folder (not the folder the
// program was started from), puts ".pdf" to a name without an extension and asks before it
// replaces the file.
TEST_F(PrintTarget, WithoutAPrinterEveryPrintAsksForAPdfFile)
{
    const QString home = dir_.filePath(QStringLiteral("hem"));
    ASSERT_TRUE(QDir().mkpath(home));
    const HomeFolderAt homeFolder(home);
    const QString typed = dir_.filePath(QStringLiteral("kupong"));
    const QString written = typed + QStringLiteral(".pdf");
    for (const PrintPath& path : EveryPrintPath()) {
        StartClean();
        QFile::remove(written);
        SharedPrinter().setOutputFileName(QString());
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);  // as Qt sets it up without a printer
        path.prepare();
        ShowActive(path.window);
        TestDialogs().fileNames.push_back(typed);
        path.print();
        EXPECT_TRUE(EndsWhole(written)) << path.name;
        EXPECT_FALSE(QFile::exists(typed)) << path.name;
        TestDialogs().fileNames.push_back(typed);
        TestDialogs().answers.push_back(true);
        path.print();  // the same name again, replaced on "Ja"

        const QString fresh = home + QLatin1Char('/') + path.window->windowTitle() + QStringLiteral(".pdf");
        EXPECT_EQ(TestDialogs().proposedNames, QStringList({fresh, written})) << path.name;
        EXPECT_EQ(TestDialogs().questions, QStringList{QStringLiteral("Ska filen kupong.pdf skrivas över?")})
            << path.name;
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << path.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EndsWhole(written)) << path.name;
        QCoreApplication::processEvents();  // the window system's answers to the showing
    }
}

// Two windows that print into files of their own: each question proposes the window's own file,
// not the one that the other window printed into last.
TEST_F(PrintTarget, TheFileQuestionProposesTheWindowsOwnFile)
{
    const QString ledgerFile = dir_.filePath(QStringLiteral("ekonomi.pdf"));
    const QString rowsFile = dir_.filePath(QStringLiteral("streck.pdf"));
    const struct {
        VForm* window;
        QAbstractButton* print;
        QString file;
    } prints[] = {{Ekonomi, Ekonomi->Button4, ledgerFile},
                  {Streckf, Streckf->Button5, rowsFile},
                  {Ekonomi, Ekonomi->Button4, ledgerFile}};
    for (const auto& print : prints) {
        ShowActive(print.window);
        AnswerPrintFileWith(print.file);
        print.print->click();
        EXPECT_TRUE(EndsWhole(print.file)) << print.file.toStdString();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(TestDialogs().proposedNames,
              QStringList({dir_.filePath(QStringLiteral("Ekonomi.pdf")),
                           dir_.filePath(QStringLiteral("Streckfördelning.pdf")), ledgerFile}));
}

// A print declined at the file question changes nothing of the printer's: another window's print
// prints after it as before it, though the declined print's window has a font of its own.
TEST_F(PrintTarget, ADeclinedPrintLeavesTheNextPrintOfAnotherWindowAsItWas)
{
    // Another window's print.
    struct CanvasPrint {
        const char* name;
        std::function<void()> prepare;  // its window's font chosen, which the canvas takes
        std::function<void()> print;
    };
    const CanvasPrint raceData{"race data",
                               [] {
                                   FillRace3();
                                   StartListLoaded = 1;
                                   TestFontChoices().push_back(QFont(QStringLiteral("Liberation Sans"), 8));
                                   Data->Button14->click();  // "Tecken"
                               },
                               [] { Data->Button13->click(); }};
    const CanvasPrint grading{"grading result",
                              [] {
                                  StoreTwoCouponsAndWinners();
                                  ShowActive(Retta2);
                                  TestFontChoices().push_back(QFont(QStringLiteral("Liberation Mono"), 11));
                                  Retta2->Button4->click();  // "Teckensnitt"
                              },
                              [] {
                                  ShowActive(Retta2);        // takes the paper print-out's font
                                  Retta2->Button1->click();  // "Rätta"
                                  Retta2->Button3->click();
                              }};
    const auto informationButton = [](const char* name) {
        return Information->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const struct {
        const char* name;
        std::function<void()> prepare;
        QAbstractButton* fontButton;
        std::function<void()> print;
        const CanvasPrint& next;
    } declined[] = {
        {"ledger", [] { ShowActive(Ekonomi); }, Ekonomi->Button5, [] { Ekonomi->Button4->click(); },
         raceData},
        {"grading result",
         [] {
             StoreTwoCouponsAndWinners();
             ShowActive(Retta2);
         },
         Retta2->Button4,
         [] {
             Retta2->Button1->click();  // "Rätta"
             Retta2->Button3->click();
         },
         raceData},
        {"getting-started guide", [] { ShowActive(Information); }, informationButton("Button3"),
         [&] { informationButton("Button2")->click(); }, raceData},
        {"row distribution", [] { ShowActive(Streckf); }, Streckf->Button2, [] { Streckf->Button5->click(); },
         raceData},
        {"race data",
         [] {
             FillRace3();
             StartListLoaded = 1;
         },
         Data->Button14, [] { Data->Button13->click(); }, grading},
    };
    const QString before = dir_.filePath(QStringLiteral("före.pdf"));
    const QString after = dir_.filePath(QStringLiteral("efter.pdf"));
    for (const auto& d : declined) {
        const std::string what = std::string(d.name) + " declined, then " + d.next.name;
        StartClean();
        d.prepare();
        TestFontChoices().push_back(QFont(QStringLiteral("Liberation Serif"), 11));
        d.fontButton->click();
        d.next.prepare();
        const double raceDataPrintSize = RaceDataPrintFontSize;
        AnswerPrintFileWith(before);
        d.next.print();
        d.print();  // the file question cancelled
        EXPECT_EQ(TestDialogs().proposedNames.size(), 2) << what;
        EXPECT_EQ(RaceDataPrintFontSize, raceDataPrintSize) << what;
        AnswerPrintFileWith(after);
        d.next.print();

        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << what << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(EndsWhole(before)) << what;
        ASSERT_TRUE(EndsWhole(after)) << what;
        EXPECT_TRUE(pdftext::PrintedContent(after) == pdftext::PrintedContent(before)) << what;
        QFile::remove(before);
        QFile::remove(after);
        DeliverPendingEvents();
    }
}

}  // namespace
