// A print goes unasked only into the file that its own window chose in its printer dialog; into
// a file that another window chose it goes only once the user has named the file and agreed to
// replace it.

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <string>
#include <vector>

#include "pdfprinting.h"
#include "printpaths.h"

namespace {

class PrintTarget : public PdfPrintingTest {};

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

            EXPECT_EQ(TestDialogs().proposedNames, QStringList({pdf_, pdf_, pdf_, own})) << pair;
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

}  // namespace
