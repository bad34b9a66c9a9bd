#include "sysfile/ui/savesystem.h"

#include "platform/ui/activation.h"
#include "platform/ui/dialogs.h"
#include "sysfile/systemfile.h"

namespace {

// The names that the main window's save and open dialogs offer (empty at start). The bet
// file's save dialog keeps a name of its own.
QString SaveDialogName;
QString OpenDialogName;

// The system was saved into file, or loaded from it: the save dialog offers it next, and the
// file dialogs without a name of their own open in its folder.
void OfferSystemFile(const QString& file)
{
    SaveDialogName = file;
    OpenFileDialogsBeside(file);
}

}  // namespace

bool WriteSystemFile(QWidget* parent, GradedRound round)
{
    const QString chosen = ChooseSaveFileName(parent, SystemFileFilter, SaveDialogName);
    if (chosen.isEmpty())
        return false;
    SaveDialogName = chosen;
    const SystemFileOutcome outcome = SaveSystemFile(
        chosen,
        [](const QString& question) {
            const OwnDialog overwriteQuestion;  // part of the save, as the dialog is
            return AskYesNo(question);
        },
        round);
    if (!outcome.message.isEmpty())
        ShowSaveOrPrintError(outcome.message);
    if (outcome.done)
        OfferSystemFile(SystemFilePath(chosen));
    return outcome.done;
}

QString ChooseSystemFileToLoad(QWidget* parent)
{
    const QString chosen = ChooseOpenFileName(parent, SystemFileFilter, OpenDialogName);
    if (!chosen.isEmpty())
        OpenDialogName = chosen;
    return chosen;
}

void OfferLoadedSystemFile(const QString& chosen)
{
    OpenDialogName = SystemFilePath(chosen);
}

void FollowLoadedSystemFile(const QString& chosen)
{
    OfferSystemFile(SystemFilePath(chosen));
}

void ForgetSystemFileNames()
{
    SaveDialogName.clear();
    OpenDialogName.clear();
    ForgetFileDialogFolder();
}
