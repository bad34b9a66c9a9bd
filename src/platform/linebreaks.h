#pragma once
// Line breaks in text. Besides CR and LF (CR LF is one break), the vertical tab, the form feed,
// NEL (U+0085) and Unicode's line and paragraph separators (U+2028, U+2029) end a line: a text
// box or a label breaks its text there. Every text the program cuts into lines or keeps on one
// line goes by this one rule, so that no line it counts or keeps whole shows as two.

#include <QString>
#include <QStringList>

// How many characters the line break at position i of the text takes: 2 for CR LF, 1 for any
// other break, 0 when the character there is no line break.
qsizetype LineBreakLength(const QString& text, qsizetype i);

// The text on one line: every line break in it becomes one blank.
QString OnOneLine(const QString& text);

// A memo's text as the lines it shows, a last empty line included: n breaks give n + 1 lines.
QStringList LinesOfMemoText(const QString& text);
