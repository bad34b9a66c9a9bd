#pragma once
// The rule of the file names that the save and open dialogs give: a chosen name with the
// extension of its file kind, and the file's name without its folder.

#include <QString>

// path with the extension of its file name replaced by extension (".odg"): only the last
// one, from the file name's last point on ("a.b.txt" -> "a.b.odg"); a name without a point
// gets extension appended. Points in folder names do not count. A name whose extension is
// extension in another letter case ("mitt.ODG") is kept as chosen: it names that file.
QString WithExtension(const QString& path, const QString& extension);
// The file name of path without its folder.
QString FileNameOf(const QString& path);
