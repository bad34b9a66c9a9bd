#pragma once
// Message boxes and file dialogs of the program, with a seam through which tests answer
// them without a person.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QWidget;

// Caption of every plain notice; questions carry the platform's own caption.
inline const QString ApplicationTitle = QStringLiteral("Vimsta för V65-V64, version 13");
// The program's name as the platform knows it, which the platform shows as the caption of a
// window without one of its own: the questions. It is the application's name, not a display
// name, which the platform would add to every window's caption.
inline const QString ApplicationName = QStringLiteral("Vimsta för V65-V64");

// A long computation that lets events through while input is blocked. While one runs no box
// may open: a notice that arrives meanwhile (the update notice) and every action put off with
// AfterLongRun run from the event loop once the outermost run has ended. The runs hold one
// through their RunGuard (runguard.h).
class LongRun {
public:
    LongRun();
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;
    static bool Active();
};
void AfterLongRun(std::function<void()> action);

// A plain notice with only an OK button.
void ShowMessage(const QString& text);
// An error message: the error icon and only an OK button.
void ShowErrorMessage(const QString& text);
// A notice or an error message of a save or a print that the active window started: one of that
// window's own dialogs (OwnDialog, activation.h), wherever the code that shows it lives, so
// that the window is left as it was, as by the file dialog of the save.
void ShowSaveOrPrintMessage(const QString& text);
void ShowSaveOrPrintError(const QString& text);
// A Yes/No question; true on Yes.
bool AskYesNo(const QString& text);
// True when path names no file yet, or when the user answers Yes to replacing it ("Ska filen
// <name> skrivas över?"). What is there and is not a regular file (RefusalToReplace) is not
// asked about: the error message says so, and the answer is false.
bool MayReplaceFile(const QString& path);
// A confirmation with the buttons OK and "Avbryt"; true on OK. The seam answers it as AskYesNo.
bool AskOkCancel(const QString& text);
// A Yes/No question for which No gives something up, with two buttons: its Escape key and close
// box cancel rather than answer No. While the seam is active it answers Yes or No as AskYesNo does.
enum class Answer { Yes, No, Cancel };
Answer AskYesNoEscapeCancels(const QString& text);
// A Yes/No question with a third button, "Avbryt", beside "Ja" and "Nej", for a question whose
// answers are three on their face (save, give up, stay); Escape and the close box cancel too.
Answer AskYesNoWithCancelButton(const QString& text);
// The platform's open and save dialogs with one filter ("Vimsta V6 (*.SV6)|*.SV6" style or
// Qt style), proposing startName (the file the dialog last held; empty: none). Empty when
// cancelled. Both pass on a typed name as it stands, also one that names no file: the callers
// force extensions, tell of a missing file and ask before overwriting.
QString ChooseOpenFileName(QWidget* parent, const QString& filter, const QString& startName = QString());
QString ChooseSaveFileName(QWidget* parent, const QString& filter, const QString& startName = QString());
// A file dialog that proposes no file opens in the folder of the system last opened or saved;
// before either (and after ForgetFileDialogFolder), in the folder the program was started from.
void OpenFileDialogsBeside(const QString& systemFile);
void ForgetFileDialogFolder();
// A file dialog of a window: one filter; Execute returns the chosen name, empty when cancelled.
struct TFileDialog {
    QString Filter;
    bool Save;
    QString Execute(QWidget* parent) const
    {
        return Save ? ChooseSaveFileName(parent, Filter) : ChooseOpenFileName(parent, Filter);
    }
};
// Shows a window modally; returns when it is closed.
void ShowModal(QWidget* window);

// While active, no dialog is shown: notices and questions are recorded, questions take the
// next queued answer (No when none is queued), file dialogs the next queued name (cancel when
// none), and modal windows are shown modeless and the call returns at once. With activating
// set, each dialog, question and notice takes the activation from the active window as it is
// answered (SeamDialogTakesActivation). With realBoxes set, each notice and question is
// recorded and answered in the same way but shown in its real modal message box, which a timer
// answers as a user does: once the box is the active window and the events its showing brought
// (the focus leaving the window's field, say) have been delivered, `noticed` runs and the
// answer is clicked. So a test sees what a real box does to the handler that showed it.
struct DialogSeam {
    bool active = false;
    bool activating = false;
    bool realBoxes = false;
    std::deque<bool> answers;
    std::deque<QString> fileNames;
    QStringList messages;
    QStringList errors;  // texts of error messages
    QStringList questions;
    QStringList modalWindows;   // object names or class names of windows shown modally
    QStringList proposedNames;  // where every file dialog asked for starts: a file or a folder
    // Called as each notice or error is recorded, while the program stands where it shows it.
    std::function<void(const QString& text)> noticed;

    void Reset()
    {
        *this = DialogSeam();
        active = true;
    }
};
DialogSeam& TestDialogs();

// While the seam is active with activating set: the dialog being answered takes the activation
// from the active window, as one that is shown does, and the window gets it back once the event
// loop runs again, as from the window system after the handler that asked has returned.
void SeamDialogTakesActivation();
