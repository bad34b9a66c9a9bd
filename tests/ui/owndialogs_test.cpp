// A window's own file, printer and font dialogs, and the questions of its prints and saves, leave
// the window as it was: the activation that comes back when they close is no new activation. Here
// every dialog and question takes the activation while it is answered and gives it back, as a
// shown one does.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <functional>
#include <optional>

#include "activatingdialogs.h"
#include "conditions/pointsfile.h"
#include "conditions/ui/cvillkor.h"
#include "grading/ui/rettar2.h"
#include "pdfprinting.h"
#include "pdftext.h"
#include "platform/printlayout.h"
#include "platform/textfile.h"
#include "printpaths.h"
#include "support/filesizelimit.h"
#include "support/wholefile.h"
#include "views/ui/procenten.h"

namespace {

class OwnDialogs : public ActivatingDialogsTest {
protected:
    void TearDown() override
    {
        TestFontChoices().clear();
        ActivatingDialogsTest::TearDown();
    }

    // Shown, and the active window once the window system has answered the showing: its
    // activation, which changes what the tests capture, comes before they capture it.
    static void MakeActive(VForm* window) { ASSERT_TRUE(ShowAndWaitUntilActive(window)); }

    // A file of that name in the test's folder, so that a save into it asks before replacing it.
    QString Existing(const QString& name) const
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("x") == 1) << name.toStdString();
        return path;
    }

    // A name for the file dialog, with "Ja" to the overwrite question.
    static void ReplaceFile(const QString& path)
    {
        TestDialogs().fileNames.push_back(path);
        TestDialogs().answers.push_back(true);
    }

    // The grading window, active, with its result graded: two coupons with six correct races
    // and a payout for six.
    static void GradedResult()
    {
        MakeActive(Retta2);
        GradeTwoCoupons();
        QCoreApplication::processEvents();
        ASSERT_EQ(Graded, 1);
    }

    static QString PointsState() { return QString::number(ResultsStaleShown); }

    static QString ShareState()
    {
        QStringList cells;
        for (int race = 1; race <= PoolRaces; ++race)
            for (int horse = 1; horse <= 2; ++horse)
                cells << Procent->o[race][horse]->text();
        return cells.join(QLatin1Char('|'));
    }
};

// For each window whose activation changes what it shows or holds, and each of its own dialogs,
// accepted and cancelled: what the activation would change is the same after the dialog as
// before it.
TEST_F(OwnDialogs, AWindowsOwnDialogsLeaveItAsItWas)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;  // the window active, in a state that its activation changes
        QAbstractButton* button;
        std::function<void()> accept;    // the answers that accept the dialog; none cancels it
        std::function<QString()> state;  // what an activation would change
    };
    const auto graded = [] { GradedResult(); };
    const auto staleShown = [] {
        MakeActive(Chansvillkor);
        ResultsStaleShown = 1;  // the user has been told that the results are stale
    };
    const auto sharesShown = [] {
        MakeActive(Procent);
        MarkOneAHorsePerRace();
        Mark(1, GroupB, 2);
        ClickAndWait(Procent->Button3);  // the shares of this construction
        UnreducedPercentValid = 0;       // as after any change of the marks
        SingleRowsBuilt = 1;
    };
    const Case cases[] = {
        {"grading, \"Teckensnitt\"", graded, Retta2->Button4,
         [] { TestFontChoices().push_back(QFont(QStringLiteral("Liberation Sans"), 9)); }, GradingState},
        {"grading, \"Skrivare\"", graded, Retta2->Button5,
         [this] { TestPrinterFiles().push_back(dir_.filePath(QStringLiteral("rätta.pdf"))); }, GradingState},
        {"grading, \"Textfil\"", graded, Retta2->Button7,
         [this] { ReplaceFile(Existing(QStringLiteral("resultat.txt"))); }, GradingState},
        {"grading, \"Skriv\"", graded, Retta2->Button3,
         [this] { ReplaceFile(Existing(QStringLiteral("resultat.pdf"))); }, GradingState},
        {"grading, \"Spara omgången\"", graded, Retta2->Button9,
         [this] { ReplaceFile(Existing(QStringLiteral("omgång.SV6"))); }, GradingState},
        {"points conditions, \"Spara\"", staleShown, Chansvillkor->Button6,
         [this] { ReplaceFile(Existing(QStringLiteral("villkor.str"))); }, PointsState},
        {"points conditions, \"Läs in\"", staleShown, Chansvillkor->Button7,
         [this] {
             const QString path = dir_.filePath(QStringLiteral("läs.str"));
             ASSERT_TRUE(WriteTextLines(path, PointsFileLines(PointsFileContentOf(1))));
             TestDialogs().fileNames.push_back(path);
         },
         PointsState},
        {"streck window, \"Beräkna\" over unsaved single rows", sharesShown, Procent->Button3,
         [] { TestDialogs().answers.push_back(true); }, ShareState},
    };
    for (const Case& c : cases)
        for (const bool accepted : {true, false}) {
            const std::string name = std::string(c.name) + (accepted ? ", accepted" : ", cancelled");
            StartClean();
            TestDialogs().activating = true;
            c.prepare();
            const QString before = c.state();
            if (accepted)
                c.accept();
            ClickAndWait(c.button);
            EXPECT_EQ(c.state().toStdString(), before.toStdString()) << name;
            EXPECT_TRUE(TestDialogs().messages.isEmpty())
                << name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(TestDialogs().fileNames.empty() && TestDialogs().answers.empty()) << name;
            QApplication::setActiveWindow(nullptr);
        }
}

// "Rätta", then the printer or the text file, then "Skriv": the graded result is printed, in the
// orientation that the user chose in the window's printer dialog.
TEST_F(OwnDialogs, TheGradedResultPrintsAfterThePrinterChoiceOrTheTextFile)
{
    const QString printed = dir_.filePath(QStringLiteral("resultat.pdf"));
    const struct {
        const char* name;
        std::function<void()> between;
    } ways[] = {
        {"\"Rätta\", \"Skrivare\", \"Skriv\"",
         [&] {
             TestPrinterFiles().push_back({printed, QPageLayout::Landscape});
             ClickAndWait(Retta2->Button5);
         }},
        {"\"Rätta\", \"Textfil\", \"Skriv\"",
         [&] {
             GradingWindowFlags = 0;  // landscape, chosen in the printer dialog before
             TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("resultat.txt")));
             ClickAndWait(Retta2->Button7);
             TestDialogs().fileNames.push_back(printed);  // "Skriv" asks for its file
         }},
    };
    for (const auto& way : ways) {
        StartClean();
        TestDialogs().activating = true;
        QFile::remove(printed);
        GradedResult();
        way.between();
        ClickAndWait(Retta2->Button3);  // "Skriv"
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << way.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EndsWhole(printed)) << way.name;
        EXPECT_TRUE(pdftext::TextRuns(printed).join(QLatin1Char(' ')).contains(QStringLiteral("2000")))
            << way.name;
        EXPECT_TRUE(pdftext::PrintedLandscape(printed)) << way.name;
        QApplication::setActiveWindow(nullptr);
    }
}

// The notices of the grading window's print and text file tell the user what to change; they
// leave the graded result as it was, so that the user follows the advice and "Skriv" with a
// smaller font prints that result.
TEST_F(OwnDialogs, TheGradingWindowsPrintAndSaveNoticesLeaveItsResult)
{
    const QString printed = dir_.filePath(QStringLiteral("resultat.pdf"));
    const struct {
        const char* name;
        std::function<void()> notice;
        std::function<QStringList()> told;
        QString text;
    } notices[] = {
        {"\"Skriv\" in a font too large for the page",
         [] {
             TestFontChoices().push_back(QFont(QStringLiteral("Liberation Sans"), 2000));
             ClickAndWait(Retta2->Button4);  // "Teckensnitt"
             ClickAndWait(Retta2->Button3);  // "Skriv"
         },
         [] { return TestDialogs().messages; }, PageTooSmallMessage},
        {"\"Skriv\" into a missing folder",
         [this] {
             TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("saknad mapp/resultat.pdf")));
             ClickAndWait(Retta2->Button3);  // "Skriv"
         },
         [] { return TestDialogs().errors; },
         QStringLiteral("Filen %1 kunde inte skrivas.")
             .arg(dir_.filePath(QStringLiteral("saknad mapp/resultat.pdf")))},
        {"\"Textfil\" into a missing folder",
         [this] {
             TestDialogs().fileNames.push_back(dir_.filePath(QStringLiteral("saknad mapp/resultat")));
             ClickAndWait(Retta2->Button7);  // "Textfil"
         },
         [] { return TestDialogs().errors; },
         QStringLiteral("Filen %1 kunde inte skrivas.")
             .arg(dir_.filePath(QStringLiteral("saknad mapp/resultat.txt")))},
    };
    for (const auto& n : notices) {
        StartClean();
        TestDialogs().activating = true;
        QFile::remove(printed);
        GradedResult();
        const QString before = GradingState();
        n.notice();
        EXPECT_EQ(n.told(), QStringList{n.text}) << n.name;
        EXPECT_EQ(GradingState().toStdString(), before.toStdString()) << n.name;

        TestDialogs().Reset();
        TestDialogs().activating = true;
        TestFontChoices().push_back(QFont(QStringLiteral("Liberation Sans"), 9));
        ClickAndWait(Retta2->Button4);  // "Teckensnitt"
        TestDialogs().fileNames.push_back(printed);
        ClickAndWait(Retta2->Button3);  // "Skriv"
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << n.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EndsWhole(printed)) << n.name;
        EXPECT_TRUE(pdftext::TextRuns(printed).join(QLatin1Char(' ')).contains(QStringLiteral("2000")))
            << n.name;
        QApplication::setActiveWindow(nullptr);
    }
}

// "Spara omgången" into a folder that nobody may write into and onto a full disk: the save tells
// why it failed as part of the save, and after OK "Textfil" saves the graded result.
TEST_F(OwnDialogs, AFailedRoundSaveLeavesTheGradedResultForTheTextFile)
{
    const struct {
        const char* name;
        QString chosen;
        std::optional<rlim_t> fileSizeLimit;
    } saves[] = {
        {"a folder that cannot be written", QStringLiteral("/proc/omgång"), std::nullopt},
        {"a full disk", dir_.filePath(QStringLiteral("omgång")), 64},
    };
    const QString text = dir_.filePath(QStringLiteral("resultat.txt"));
    for (const auto& save : saves) {
        StartClean();
        TestDialogs().activating = true;
        QFile::remove(text);
        GradedResult();
        TestDialogs().fileNames.push_back(save.chosen);
        {
            std::optional<FileSizeLimit> limit;
            if (save.fileSizeLimit)
                limit.emplace(*save.fileSizeLimit);
            ClickAndWait(Retta2->Button9);  // "Spara omgången"
        }
        ASSERT_EQ(TestDialogs().errors.size(), 1) << save.name;
        EXPECT_TRUE(TestDialogs().errors[0].startsWith(QStringLiteral("Systemet kunde inte sparas i filen ")))
            << save.name;

        TestDialogs().fileNames.push_back(text);
        ClickAndWait(Retta2->Button7);  // "Textfil"
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << save.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        const QString saved = WholeFileLines(text).value_or(QStringList()).join(QLatin1Char(' '));
        EXPECT_TRUE(saved.contains(QStringLiteral("2000"))) << save.name;
        QApplication::setActiveWindow(nullptr);
    }
}

// The points conditions' "Spara" into a missing folder: its notice is part of the save, so the
// window keeps what a new activation would reset (the user has been told that the results are
// stale).
TEST_F(OwnDialogs, AFailedPointsFileSaveLeavesItsWindowAsItWas)
{
    MakeActive(Chansvillkor);
    ResultsStaleShown = 1;
    const QString path = dir_.filePath(QStringLiteral("saknad mapp/villkor.str"));
    TestDialogs().fileNames.push_back(path);
    ClickAndWait(Chansvillkor->Button6);  // "Spara"
    EXPECT_EQ(TestDialogs().errors, QStringList{QStringLiteral("Filen %1 kunde inte skrivas.").arg(path)});
    EXPECT_EQ(PointsState(), QStringLiteral("1"));
}

}  // namespace
