// Every print path of the program, from the window that starts it: a print that the disk cannot
// hold is reported with one text and leaves the chosen file as it was (none when there was none),
// and the printer stays ready for the next print.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <functional>

#include "core/ui/info.h"
#include "grading/ui/ekonomiu.h"
#include "grading/ui/rettar2.h"
#include "model/variabl.h"
#include "output/couponhorses.h"
#include "output/ui/fyllakup.h"
#include "output/ui/skrivaut.h"
#include "pdfprinting.h"
#include "platform/printcanvas.h"
#include "platform/ui/printer.h"
#include "racedata/ui/datavisa.h"
#include "support/coupons.h"
#include "support/filesizelimit.h"
#include "support/marks.h"
#include "support/startlists.h"
#include "views/ui/streckford.h"

namespace {

class PrintFailure : public PdfPrintingTest {
protected:
    // Two kept coupons of one horse per race and the winners 1-6.
    static void StoreTwoCouponsAndWinners()
    {
        GroupSystemBuilt = 0;
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][1] = RowStore[race][2] = race <= PoolRaces ? HorseBit(race) : HorseBit(1);
        KeepCoupons(2);
        for (int race = 1; race <= PoolRaces; ++race)
            Retta2->WinnerBoxMouseDown(race, race);
    }

    // A PDF that its writer finished: it ends with the end marker. A whole print need not match
    // the first one byte for byte: the race data takes its line height from the printer font
    // that the print before it left.
    static bool EndsWhole(const QString& path) { return ReadAll(path).trimmed().endsWith("%%EOF"); }

    static void ClickButton(QWidget* window, const char* name)
    {
        window->findChild<QPushButton*>(QString::fromLatin1(name))->click();
    }
};

TEST_F(PrintFailure, EveryPrintTheDiskCannotHoldIsReportedAndLeavesTheChosenFileAsItWas)
{
    const struct {
        const char* path;
        VForm* window;
        bool asksForFile;  // the window offers no printer choice
        std::function<void()> prepare;
        std::function<void()> print;
    } paths[] = {
        {"system print-out", Skriva, false,
         [] {
             MarkRaces({"AC", "A", "AAA", "AB", "A", "AA"});
             StoreSmallGroupCoupons();
         },
         [] { Skriva->Button2->click(); }},
        {"coupon forms", Fyllikup, false, [] { KeepCoupons(3); }, [] { Fyllikup->Knappskriv->click(); }},
        {"test coupon", Fyllikup, false, [] {}, [] { Fyllikup->Button4->click(); }},
        {"grading result", Retta2, false, [] { StoreTwoCouponsAndWinners(); },
         [] {
             Retta2->Button1->click();  // "Rätta"
             Retta2->Button3->click();
         }},
        {"ledger", Ekonomi, true, [] {}, [] { Ekonomi->Button4->click(); }},
        {"race data (start lists)", Data, true,
         [] {
             FillRace3();
             StartListLoaded = 1;
         },
         [] { Data->Button13->click(); }},
        {"row distribution", Streckf, true, [] {}, [] { Streckf->Button5->click(); }},
        {"getting-started guide", Information, true, [] {}, [] { ClickButton(Information, "Button2"); }},
    };
    for (const auto& path : paths) {
        // Prints into the test's file, naming it where the window asks for the file.
        const auto print = [&] {
            if (path.asksForFile)
                AnswerPrintFileWith(pdf_);
            path.print();
            EXPECT_TRUE(TestDialogs().fileNames.empty() && TestDialogs().answers.empty()) << path.path;
        };
        StartClean();
        QFile::remove(pdf_);
        path.prepare();
        ShowActive(path.window);
        print();
        ASSERT_TRUE(TestDialogs().messages.isEmpty())
            << path.path << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(EndsWhole(pdf_)) << path.path;
        const QByteArray first = ReadAll(pdf_);
        ASSERT_GT(first.size(), 2) << path.path;

        for (const bool targetExists : {true, false}) {
            if (!targetExists)
                QFile::remove(pdf_);
            TestDialogs().Reset();
            {
                const FileSizeLimit limit(static_cast<rlim_t>(first.size() / 2));
                print();
            }
            EXPECT_EQ(TestDialogs().messages.join(QLatin1Char('|')).toStdString(),
                      PrintFailedMessage.toStdString())
                << path.path << targetExists;
            EXPECT_TRUE(TestDialogs().errors.isEmpty()) << path.path;
            // The file as it was before, byte for byte, or none.
            EXPECT_EQ(ReadAll(pdf_), targetExists ? first : QByteArray()) << path.path;
            EXPECT_EQ(QFile::exists(pdf_), targetExists) << path.path;
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), targetExists ? 1 : 0)
                << path.path << ": the cut print is left beside it";
        }

        // With room again the next print is whole.
        TestDialogs().Reset();
        print();
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << path.path;
        EXPECT_TRUE(EndsWhole(pdf_)) << path.path;
        EXPECT_GT(QFileInfo(pdf_).size(), first.size() / 2) << path.path;
    }
}

}  // namespace
