#pragma once
// Line breaks in text. A file of the program ends its lines where the program writes a line end:
// CR, LF or CR LF; a vertical tab or a form feed in it is a character of its line. A text that
// comes in as one block (a paste, the update notice) also breaks at the vertical tab, the form
// feed, NEL (U+0085) and Unicode's line and paragraph separators (U+2028, U+2029), as a text box
// or a label breaks it there. A one-line text (a field, a ledger cell) holds none of these
// breaks: each becomes a blank. Every text the program cuts into lines or keeps on one line goes
// by these rules, so that a file's lines stay where they were written and no line it keeps
// whole shows as two.

#include <QString>
#include <QStringList>

enum class LineEnds {
    OfFile,  // CR, LF and CR LF
    // Those and the breaks that the files' code page lacks (NEL, U+2028, U+2029): where a text
    // saved to a file ends a line (a memo's) or gets a blank (a ledger cell's); a vertical tab or
    // a form feed stays in its line as the file that the text came from held it.
    OfSavedText,
    OfBlock,  // those, VT and FF
};

// How many characters the line break at position i of the text takes: 2 for CR LF, 1 for any
// other break, 0 when the character there is no line break of that kind.
qsizetype LineBreakLength(const QString& text, qsizetype i, LineEnds ends);

// The lines of a text, split at every line break of that kind; a break after the last line adds
// no empty line.
QStringList SplitLines(const QString& text, LineEnds ends);

// The text on one line: every line break of that kind in it becomes one blank.
QString OnOneLine(const QString& text, LineEnds ends = LineEnds::OfBlock);

// A memo's text as lines, a last empty line included: n breaks of that kind give n + 1 lines.
// Cut at LineEnds::OfBlock they are the lines it shows; cut at LineEnds::OfSavedText the lines
// of the file it is saved to.
QStringList LinesOfMemoText(const QString& text, LineEnds ends);
