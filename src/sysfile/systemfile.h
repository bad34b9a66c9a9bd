#pragma once
// Saving and loading the whole system as one file (*.SV6), and the name that the delete
// window erases. The window asks for the file name and shows the messages these return; the
// layout of the file is sysfile/systemfileformat.h.
//
// A load reads and checks the whole file before anything changes: a refused file changes
// nothing at all. Only a file that passes is applied: the reset before a load, the store, the
// derived tables and every window refreshed (Events::SystemLoaded), then the window rebuilds a
// constructed system in its saved construction mode and finishes with FinishLoadedRebuild
// (sysfile/sysload.h).

#include <QByteArray>
#include <QString>
#include <functional>

// The digest of what "Spara system" writes for the tables as they stand: the file without the
// graded round, which only the grading window's "Spara omgången" writes. Equal digests, equal
// files. Worked out only when asked (core/mainactions.h's UnsavedSystemExists).
QByteArray SystemDigest();
// The system as it stands counts as saved from now on (SavedSystemDigest := SystemDigest()):
// at the start, after a save and after a load.
void KeepSystemAsSaved();

inline const QString SystemFileFilter = QStringLiteral("Vimsta V6 (*.SV6)|*.SV6");
inline const QString SystemFileRefusedMessage = QStringLiteral("Systemet kunde inte läsas in.");

// What a save or a load did, and what the user is to be told about it (empty: nothing).
struct SystemFileOutcome {
    bool done = false;
    QString message;
};

// The chosen name with the extension ".SV6" (replacing any other; the path is never cut), the
// file a save writes and a load reads. A name ending in ".sv6" in any letter case is kept as
// chosen: on a file system that tells cases apart it names another file than ".SV6".
QString SystemFilePath(const QString& chosenPath);

// Asked before an existing file is replaced, with the question's text; true goes on.
using OverwriteQuestion = std::function<bool(const QString& question)>;

// Whether a save writes the graded round: when SaveRoundInFile is 1, or never ("Spara system").
enum class GradedRound { AsFlagged, LeftOut };

// Saves the system to the chosen path with the extension ".SV6", with the graded round as round
// says. An unbuilt system is saved with CouponCount 0, which stays in memory.
// The file is written beside the target and renamed, so a failed write leaves an old file
// whole. done: written, CouponsSaved := 1 and the system kept as saved (its digest taken from
// the bytes written); no other table changes, so a load of the file gives the system as it
// stands. Not done without a message: the user declined to replace the file. What stands at
// the path and is not a regular file is left as it is, unasked, with RefusalToReplace's
// message; so is any file when "Hämta system" would refuse the bytes to be written (its size
// limit and its parse), and the message says that nothing was written.
SystemFileOutcome SaveSystemFile(const QString& chosenPath, const OverwriteQuestion& askOverwrite,
                                 GradedRound round = GradedRound::AsFlagged);

// What a load leaves for the window to do.
struct SystemLoadOutcome {
    SystemFileOutcome file;        // done: the file was read and applied
    bool found = false;            // the file exists (read, whether applied or refused)
    bool rowCountDiffers = false;  // show LoadRowCountMismatchMessage, then go on
    bool rebuild = false;          // construct again in the loaded mode, then FinishLoadedRebuild
};

// Loads the file of the chosen path with the extension ".SV6". A chosen file of another kind (a
// name that ".SV6" would change, such as a bet file's "*.xml") gives "Filen <name> är ingen
// systemfil. ..." and is not replaced by the system file of its stem. A missing file gives
// "Filen <name> finns ej.", a named pipe, a socket, a device or a folder in its place
// "<name> är en namngiven pipe, ingen fil som programmet kan läsa." (NotAFileAt), a file larger
// than any system file "Filen <name> är ingen systemfil: den har mer än ... byte." (unread), any
// other refused file SystemFileRefusedMessage; each changes nothing. A
// loaded system is kept as saved (KeepSystemAsSaved) once the tables and windows have taken it
// in; one that is to be rebuilt, once FinishLoadedRebuild has run (sysfile/sysload.h).
// reading runs once the file is found, before it is read (the window shows its wait sign).
SystemLoadOutcome LoadSystemFile(const QString& chosenPath, const std::function<void()>& reading = {});

// The delete window's file. Only a typed name that names a file (a bare name is taken in the
// folder) goes on; the erase then aims at that name with its extension replaced by ".V75",
// which need not exist. A text with a wildcard, as the window's first text "*.V75", is the
// list's mask and names no file.
struct ErasableFile {
    bool named = false;        // the typed text is a file's name: neither empty nor a mask
    bool typedExists = false;  // the typed name names a file
    QString path;              // the typed name with ".V75", in the folder
    QString shownName;         // the name as typed, with ".V75"
};
ErasableFile FileToErase(const QString& folder, const QString& typedName);
// Opens the file for reading as every reader does (OpenRegularFile: a named pipe never holds
// the open), closes it and erases it; false when any of these failed or what was opened is no
// regular file.
bool EraseFile(const QString& path);
