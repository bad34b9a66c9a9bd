#include "app/program.h"

#include <QApplication>
#include <QTimer>
#include <csignal>

#include "app/forms.h"
#include "core/ui/huvf.h"
#include "model/variabl.h"
#include "output/owntext.h"
#include "platform/settingsdir.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/modalstacking.h"
#include "platform/ui/owndialogs.h"
#include "sysfile/systemfile.h"

namespace {

// Settings of the process that the run relies on; its first step.
void PrepareProcess()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void()>& started)
{
    PrepareProcess();
    InitializeGlobals();
    QApplication app(argc, argv);
    // A save cut off by the end of an earlier run.
    const QString ownTextNotRepaired = RepairOwnTextFiles(SettingsDir());
    ApplyProgramLook();
    FollowApplicationState();
    UseOnlyTheProgramsOwnDialogs();
    KeepModalWindowsAboveThoseOnTop();
    QApplication::setQuitOnLastWindowClosed(false);
    CreateAllForms();
    KeepSystemAsSaved();  // the system the windows start with asks nothing at closing
    V65x->Show();
    if (!ownTextNotRepaired.isEmpty())
        QTimer::singleShot(0, &app, [ownTextNotRepaired] { ShowErrorMessage(ownTextNotRepaired); });
    if (started)
        QTimer::singleShot(0, &app, started);
    const int result = QApplication::exec();
    FinalizeGlobals();
    return result;
}
