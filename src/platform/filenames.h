#pragma once
// The rule of the file names that the save and open dialogs give: a chosen name with the
// extension of its file kind, and the file's name without its folder.

#include <QString>

// path with the extension of its file name replaced by extension (".odg"): only the last
// one, from the file name's last point on ("a.b.txt" -> "a.b.odg"); a name without a point
// gets extension appended. Points in folder names do not count. A name whose extension is
// extension in another letter case ("mitt.ODG") is kept as chosen: it names that file.
QString WithExtension(const QString& path, const QString& extension);
// The most characters in which a file name chosen in a dialog is held: a longer name is cut.
inline constexpr qsizetype LongestChosenFileName = 200;
// chosen cut to maxLength characters, with extension as WithExtension gives it, and cut to
// maxLength again: a name is held in at most maxLength characters, so that a long name may lose
// the extension it was given.
QString WithExtensionWithin(const QString& chosen, const QString& extension, qsizetype maxLength);
// The file name of path without its folder.
QString FileNameOf(const QString& path);
