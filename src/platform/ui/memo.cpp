#include "platform/ui/memo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include "platform/memotext.h"

void FitWrapModeTo(QPlainTextEdit* memo, const QString& text)
{
    const QTextOption::WrapMode mode =
        MemoTextBreaksAnywhere(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (memo->wordWrapMode() != mode)
        memo->setWordWrapMode(mode);
}

QString MemoText(const QPlainTextEdit* memo)
{
    QString text = memo->document()->toRawText();
    for (const QChar end : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(end, u'\n');
    return text;
}

// The memo is emptied before its mode changes: a new mode lays the text it holds out again, and
// a long line of the old text laid out between words would take seconds.
void ShowInMemo(QPlainTextEdit* memo, const QString& text)
{
    memo->clear();
    FitWrapModeTo(memo, text);
    memo->setPlainText(text);
}
