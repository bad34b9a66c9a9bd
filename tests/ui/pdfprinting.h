#pragma once
// The window tests that print: the shared printer writes A4 PDF into a file of the test's own
// folder.

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include "platform/numbers.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/printer.h"
#include "testprinter.h"
#include "windowset.h"
#include "windowsystem.h"

// Answers the file question of the next print into a file that its window did not choose (every
// print to a file from a window without a printer choice) with path, and the overwrite question,
// when path exists, with "Ja".
inline void AnswerPrintFileWith(const QString& path)
{
    TestDialogs().fileNames.push_back(path);
    if (QFile::exists(path))
        TestDialogs().answers.push_back(true);
}

// The error notice of a print into path that stopped short for why.
inline QString PrintCutMessage(const QString& path, const QString& why)
{
    return QStringLiteral("Utskriften till filen %1 kunde inte slutföras: %2.").arg(path, why);
}

// Why a print stopped short at the largest file that the program may write.
inline QString LargerThanLimit(qint64 bytes)
{
    return QStringLiteral("filen får inte bli större än %1 byte").arg(WithThousandsBlanks(bytes));
}

// Chooses path as the output file in the printer dialog that printerButton ("Skrivare") opens:
// the prints of that button's window then go into it unasked.
inline void ChoosePrinterFile(QAbstractButton* printerButton, const QString& path)
{
    TestPrinterFiles().push_back(path);
    printerButton->click();
}

class PdfPrintingTest : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        pdf_ = dir_.filePath(QStringLiteral("utskrift.pdf"));
        SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
        SharedPrinter().setOutputFileName(pdf_);
        SharedPrinter().setPageSize(QPageSize(QPageSize::A4));
        TestPrinterFiles().clear();
        ForgetPrintFiles();
    }
    void TearDown() override
    {
        TestPrinterFiles().clear();
        SharedPrinter().setOutputFileName(QString());
        WindowSetTest::TearDown();
    }

    // The fixture's clean start, and no window has a print file or a printer-dialog choice yet.
    static void StartClean()
    {
        WindowSetTest::StartClean();
        ForgetPrintFiles();
    }

    // The window shown and active, as the user sees it when clicking in it.
    static void ShowActive(VForm* window) { ASSERT_TRUE(UserActivates(window)); }

    static QByteArray ReadAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A PDF that its writer finished: it ends with the end marker.
    static bool EndsWhole(const QString& path) { return ReadAll(path).trimmed().endsWith("%%EOF"); }

    QTemporaryDir dir_;
    QString pdf_;
};
