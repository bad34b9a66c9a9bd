#include <gtest/gtest.h>
#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include "leaksuppressions.h"
#include "platform/ui/activation.h"
#include "platform/ui/kit.h"
#include "platform/ui/modalstacking.h"
#include "platform/ui/owndialogs.h"
#include "platform/ui/printer.h"
#include "testprinter.h"

// The windows run offscreen unless a real X display is given (QT_QPA_PLATFORM=xcb with DISPLAY):
// there the window system's own behaviour shows, the primary selection, the window manager's
// activation and focus.
bool RealDisplayGiven()
{
    return qgetenv("QT_QPA_PLATFORM") == "xcb" && !qgetenv("DISPLAY").isEmpty();
}

// Every test starts with the shared printer as the program starts with it, whatever an earlier
// test left on it: its output and its page layout, and no window's print file.
class PrinterAsAtStart : public ::testing::EmptyTestEventListener {
public:
    PrinterAsAtStart()
        : file_(SharedPrinter().outputFileName()),
          format_(SharedPrinter().outputFormat()),
          layout_(SharedPrinter().pageLayout())
    {
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        QPrinter& printer = SharedPrinter();
        printer.setOutputFileName(file_);
        printer.setOutputFormat(format_);
        printer.setPageLayout(layout_);
        ForgetPrintFiles();
    }

private:
    QString file_;
    QPrinter::OutputFormat format_;
    QPageLayout layout_;
};

int main(int argc, char** argv)
{
    if (!RealDisplayGiven())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings folder of this process's own: the test programs run side by side, and tests
    // that write settings files must not read each other's.
    const QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    QApplication app(argc, argv);
    ApplyProgramLook();
    FollowApplicationState();
    UseOnlyTheProgramsOwnDialogs();
    KeepModalWindowsAboveThoseOnTop();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PrinterAsAtStart);
    return RUN_ALL_TESTS();
}
