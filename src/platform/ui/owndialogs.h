#pragma once
// The program's own dialogs on every desktop.

#include <QCoreApplication>

// From now on every file dialog and the font dialog is the program's own (Qt's), on every
// desktop: a desktop's theme (GTK's, which GNOME, Cinnamon, MATE and Xfce give Qt) would show
// its own in their place, in the desktop's words and at its size, a window that the program's
// Swedish texts (swedishtexts.h), its layer of modal windows (modalstacking.h) and the test seam
// (dialogs.h) do not reach. Called once the application exists, before any dialog.
inline void UseOnlyTheProgramsOwnDialogs()
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}
