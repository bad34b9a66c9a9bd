#pragma once
// The save of the whole system as the windows start it: the save dialog, the question before
// an existing file is replaced, and the message of a failed write, each one of the calling
// window's own dialogs, which leave the window as it was. The main window's
// "Spara system", its questions before a load and at closing, and the grading window's
// "Spara omgången" call it; "Spara omgången" sets SaveRoundInFile first, "Spara system" leaves
// the round out and changes the round's flags only once the file is written.

#include <QString>

#include "sysfile/systemfile.h"

class QWidget;

// True when the system was written; false when the user cancelled the dialog, declined to
// replace the file, or the write failed (its message shown). The dialog offers the name last
// chosen in it, or the file with ".SV6" that the system was last saved into or loaded from.
// Every file dialog without a name of its own opens in that file's folder from then on.
bool WriteSystemFile(QWidget* parent, GradedRound round = GradedRound::AsFlagged);

// The open dialog of "Hämta system"; empty when cancelled. Like the save dialog it offers the
// name last chosen in it, or the file with ".SV6" once a load has found it.
QString ChooseSystemFileToLoad(QWidget* parent);
// A load found the chosen file: the open dialog offers it, with ".SV6", next time.
void OfferLoadedSystemFile(const QString& chosen);
// The system was loaded from the chosen file: the save dialog offers it, with ".SV6", next time
// (also the one of the question at closing), and the file dialogs open in its folder.
void FollowLoadedSystemFile(const QString& chosen);
// Both dialogs offer no name, and the file dialogs open where the program was started, as at
// start.
void ForgetSystemFileNames();
