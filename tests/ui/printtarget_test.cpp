// A print from a window that offers no printer choice goes into the file that the user names
// for it, not unasked into the one that another window's print chose.

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPushButton>
#include <functional>

#include "core/ui/info.h"
#include "grading/ui/ekonomiu.h"
#include "model/variabl.h"
#include "output/ui/fyllakup.h"
#include "pdfprinting.h"
#include "racedata/ui/datavisa.h"
#include "support/startlists.h"
#include "views/ui/streckford.h"

namespace {

class PrintTarget : public PdfPrintingTest {};

TEST_F(PrintTarget, APrintWithoutAPrinterChoiceAsksForItsFileAndReplacesOneOnlyOnYes)
{
    const struct {
        const char* window;
        VForm* form;
        std::function<void()> prepare;
        std::function<void()> print;
    } prints[] = {
        {"ledger", Ekonomi, [] {}, [] { Ekonomi->Button4->click(); }},
        {"race data", Data,
         [] {
             FillRace3();
             StartListLoaded = 1;
         },
         [] { Data->Button13->click(); }},
        {"row distribution", Streckf, [] {}, [] { Streckf->Button5->click(); }},
        {"getting-started guide", Information, [] {},
         [] { Information->findChild<QPushButton*>(QStringLiteral("Button2"))->click(); }},
    };
    const QString own = dir_.filePath(QStringLiteral("egen.pdf"));
    for (const auto& p : prints) {
        StartClean();
        QFile::remove(own);
        SharedPrinter().setOutputFileName(pdf_);
        ShowActive(Fyllikup);
        Fyllikup->Button4->click();  // a test coupon into the file of the printer chosen there
        const QByteArray coupon = ReadAll(pdf_);
        ASSERT_TRUE(coupon.trimmed().endsWith("%%EOF")) << p.window;

        p.prepare();
        ShowActive(p.form);
        p.print();  // the file dialog cancelled
        TestDialogs().fileNames.push_back(pdf_);
        p.print();  // the coupon's file, kept on "Nej"
        TestDialogs().fileNames.push_back(own);
        p.print();

        EXPECT_EQ(TestDialogs().proposedNames, QStringList({pdf_, pdf_, pdf_})) << p.window;
        EXPECT_EQ(TestDialogs().questions,
                  QStringList{QStringLiteral("Ska filen utskrift.pdf skrivas över?")})
            << p.window;
        EXPECT_TRUE(TestDialogs().messages.isEmpty())
            << p.window << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(ReadAll(pdf_), coupon) << p.window;
        EXPECT_TRUE(ReadAll(own).trimmed().endsWith("%%EOF")) << p.window;
        EXPECT_EQ(SharedPrinter().outputFileName(), own) << p.window;  // proposed next time
    }
}

}  // namespace
