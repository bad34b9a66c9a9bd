// Each print is in its own font and orientation: what other windows chose or showed before it
// does not carry over into it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QFont>
#include <string>

#include "pdfprinting.h"
#include "pdftext.h"
#include "printpaths.h"

namespace {

class PrintLooks : public PdfPrintingTest {
protected:
    // Prints along path into file, from its window shown and active.
    static void PrintInto(const PrintPath& path, const QString& file)
    {
        ShowActive(path.window);
        if (path.printerButton != nullptr)
            ChoosePrinterFile(path.printerButton, file);
        else
            AnswerPrintFileWith(file);
        path.print();
    }

    // A large font chosen in the "Teckensnitt" of every window other than window, but for the
    // paper print-out's when window is the grading window, which prints in that font.
    static void OtherWindowsChooseALargeFont(const VForm* window)
    {
        const struct {
            VForm* window;
            QAbstractButton* fontButton;
        } choosers[] = {{Ekonomi, Ekonomi->Button5},
                        {Streckf, Streckf->Button2},
                        {Fyllikup, Fyllikup->Button3},
                        {Retta2, Retta2->Button4},
                        {Skriva, Skriva->Button1}};
        for (const auto& c : choosers) {
            if (c.window == window || (window == Retta2 && c.window == Skriva))
                continue;
            TestFontChoices().push_back(QFont(QStringLiteral("Liberation Mono"), 20));
            c.fontButton->click();
        }
    }

    // Every window with an orientation of its own other than window set to landscape, shown and
    // closed.
    static void OtherWindowsShowLandscape(const VForm* window)
    {
        if (window != Fyllikup)
            CouponFormSettings.portrait = false;
        if (window != Skriva)
            PrintPortrait = 0;
        if (window != Retta2)
            GradingWindowFlags = 0;
        VForm* const withOrientation[] = {Fyllikup, Skriva, Retta2};
        for (VForm* other : withOrientation)
            if (other != window) {
                ShowActive(other);
                other->close();
            }
    }
};

// Every print as it prints alone, after the other windows' fonts and landscape orientations: the
// same pages, text, fonts and orientation.
TEST_F(PrintLooks, APrintTakesNoOtherWindowsFontOrOrientation)
{
    const QString alone = dir_.filePath(QStringLiteral("ensam.pdf"));
    const QString after = dir_.filePath(QStringLiteral("efter.pdf"));
    for (const PrintPath& path : EveryPrintPath()) {
        StartClean();
        QFile::remove(alone);
        QFile::remove(after);
        path.prepare();
        PrintInto(path, alone);

        StartClean();
        path.prepare();
        OtherWindowsChooseALargeFont(path.window);
        OtherWindowsShowLandscape(path.window);
        PrintInto(path, after);

        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << path.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EndsWhole(alone)) << path.name;
        EXPECT_TRUE(EndsWhole(after)) << path.name;
        EXPECT_EQ(pdftext::PageCount(after), pdftext::PageCount(alone)) << path.name;
        EXPECT_FALSE(pdftext::PrintedLandscape(after)) << path.name;
        EXPECT_TRUE(pdftext::PrintedContent(after) == pdftext::PrintedContent(alone)) << path.name;
        DeliverPendingEvents();
    }
}

// The orientation chosen in a window's printer dialog is that window's: its prints take it, also
// after the window was closed and shown again, and another window's print keeps the printer's.
TEST_F(PrintLooks, APrinterDialogsOrientationIsItsWindowsOwn)
{
    const QString own = dir_.filePath(QStringLiteral("egen.pdf"));
    const QString ledger = dir_.filePath(QStringLiteral("ekonomi.pdf"));
    for (const PrintPath& path : EveryPrintPath()) {
        if (path.printerButton == nullptr)
            continue;
        StartClean();
        QFile::remove(own);
        path.prepare();
        ShowActive(path.window);
        TestPrinterFiles().push_back({own, QPageLayout::Landscape});
        path.printerButton->click();
        path.window->close();
        PrintInto({"ledger", Ekonomi, nullptr, [] {}, [] { Ekonomi->Button4->click(); }}, ledger);
        PrintInto(path, own);  // the dialog shows the window's orientation and keeps it

        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << path.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(EndsWhole(own)) << path.name;
        EXPECT_TRUE(pdftext::PrintedLandscape(own)) << path.name;
        EXPECT_TRUE(EndsWhole(ledger)) << path.name;
        EXPECT_FALSE(pdftext::PrintedLandscape(ledger)) << path.name;
        DeliverPendingEvents();
    }
}

}  // namespace
