// Every print path of the program, from the window that starts it: a print that the disk cannot
// hold is reported as an error that names the file and why, and leaves the chosen file as it was
// (none when there was none), and the printer stays ready for the next print.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "pdfprinting.h"
#include "printpaths.h"
#include "support/filesizelimit.h"

namespace {

class PrintFailure : public PdfPrintingTest {};

TEST_F(PrintFailure, EveryPrintTheDiskCannotHoldIsReportedAndLeavesTheChosenFileAsItWas)
{
    for (const PrintPath& path : EveryPrintPath()) {
        // Prints into the test's file, chosen in the window's printer dialog where it has one, named
        // where the window asks for the file.
        const auto print = [&] {
            if (path.printerButton == nullptr)
                AnswerPrintFileWith(pdf_);
            path.print();
            EXPECT_TRUE(TestDialogs().fileNames.empty() && TestDialogs().answers.empty()) << path.name;
        };
        StartClean();
        QFile::remove(pdf_);
        path.prepare();
        ShowActive(path.window);
        if (path.printerButton != nullptr)
            ChoosePrinterFile(path.printerButton, pdf_);
        print();
        ASSERT_TRUE(TestDialogs().messages.isEmpty())
            << path.name << ": " << TestDialogs().messages.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(EndsWhole(pdf_)) << path.name;
        const QByteArray first = ReadAll(pdf_);
        ASSERT_GT(first.size(), 2) << path.name;

        for (const bool targetExists : {true, false}) {
            if (!targetExists)
                QFile::remove(pdf_);
            TestDialogs().Reset();
            const qint64 largest = first.size() / 2;
            {
                const FileSizeLimit limit(static_cast<rlim_t>(largest));
                print();
            }
            EXPECT_EQ(TestDialogs().errors.join(QLatin1Char('|')).toStdString(),
                      PrintCutMessage(pdf_, LargerThanLimit(largest)).toStdString())
                << path.name << targetExists;
            EXPECT_TRUE(TestDialogs().messages.isEmpty()) << path.name;
            // The file as it was before, byte for byte, or none.
            EXPECT_EQ(ReadAll(pdf_), targetExists ? first : QByteArray()) << path.name;
            EXPECT_EQ(QFile::exists(pdf_), targetExists) << path.name;
            EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), targetExists ? 1 : 0)
                << path.name << ": the cut print is left beside it";
        }

        // With room again the next print is whole.
        TestDialogs().Reset();
        print();
        EXPECT_TRUE(TestDialogs().messages.isEmpty()) << path.name;
        EXPECT_TRUE(EndsWhole(pdf_)) << path.name;
        EXPECT_GT(QFileInfo(pdf_).size(), first.size() / 2) << path.name;
    }
}

}  // namespace
