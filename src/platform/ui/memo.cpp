#include "platform/ui/memo.h"

#include <QPlainTextEdit>

#include "platform/memotext.h"

void FitWrapModeTo(QPlainTextEdit* memo, const QString& text)
{
    const QTextOption::WrapMode mode =
        MemoTextBreaksAnywhere(text) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (memo->wordWrapMode() != mode)
        memo->setWordWrapMode(mode);
}

void ShowInMemo(QPlainTextEdit* memo, const QString& text)
{
    FitWrapModeTo(memo, text);
    memo->setPlainText(text);
}
