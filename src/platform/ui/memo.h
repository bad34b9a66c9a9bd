#pragma once
// A memo that shows text read from a file or typed: its wrap mode follows its text, so that Qt
// lays even one line without a blank out in time in proportion to its length
// (platform/memotext.h).

#include <QString>

class QPlainTextEdit;

// The memo breaks its lines anywhere while its text holds a run too long to break between
// words (MemoTextBreaksAnywhere), else between words where it can.
void FitWrapModeTo(QPlainTextEdit* memo, const QString& text);
// The memo's text as a file keeps it: its paragraphs and lines end in LF, and every other
// character is as the memo holds it (QPlainTextEdit::toPlainText would give a blank for a
// no-break space that the file held).
QString MemoText(const QPlainTextEdit* memo);
// Replaces the memo's text, its wrap mode chosen before the text is laid out and after the old
// text has gone, so that neither text is laid out in the other's mode.
void ShowInMemo(QPlainTextEdit* memo, const QString& text);
