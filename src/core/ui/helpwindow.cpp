/*
 * Builds a fixed-size help window. The constructor sets its caption, size, name and background,
 * and keeps whether Open shows it modal or modeless. AddMemo fills the upper area with read-only
 * or editable text, and AddButtons lines up equal buttons along the bottom edge. Both use Gap and
 * ButtonSize, so the memo always leaves room for exactly one row of buttons.
 */
#include "core/ui/helpwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int Gap = 8;
constexpr QSize ButtonSize(75, 25);

}  // namespace

HelpWindow::HelpWindow(const HelpWindowFrame& frame)
    : VForm(QString::fromUtf8(frame.caption), frame.clientSize), opening_(frame.opening)
{
    setObjectName(QString::fromLatin1(frame.objectName));
    SetBackground(this, ToQColor(frame.colour));
    CentreOverMainWhenFirstShown();
    SetOwnDialogOfItsOpener();
}

void HelpWindow::Open()
{
    if (opening_ == Opening::Modal)
        ShowModal();
    else
        Show();
}

QPlainTextEdit* HelpWindow::AddMemo(const char* objectName, const QStringList& lines, const MemoStyle& style)
{
    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName(QString::fromLatin1(objectName));
    // The height leaves three gaps (top, between memo and buttons, bottom) and one button row: a
    // 400 by 300 window gives a 384 by 251 memo at (8, 8).
    memo->setGeometry(Gap, Gap, width() - 2 * Gap, height() - 3 * Gap - ButtonSize.height());
    memo->setFont(style.font);
    memo->setReadOnly(style.readOnly);
    memo->setVerticalScrollBarPolicy(style.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // long lines wrap
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    return memo;
}

std::vector<QPushButton*> HelpWindow::AddButtons(std::initializer_list<HelpButton> buttons)
{
    std::vector<QPushButton*> made;
    const int count = static_cast<int>(buttons.size());
    // The row is right-aligned so that the last button ends one Gap from the right edge: for width
    // 400 and two buttons, left is 400 - 8 - 150 - 8 = 234, then 317, ending at 392.
    int left = width() - Gap - count * ButtonSize.width() - (count - 1) * Gap;
    const int top = height() - Gap - ButtonSize.height();
    for (const HelpButton& entry : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.objectName));
        button->setGeometry(QRect(QPoint(left, top), ButtonSize));
        button->setAutoDefault(false);
        made.push_back(button);
        left += ButtonSize.width() + Gap;
    }
    return made;
}

void HelpWindow::AddTextAndCloseButton(const QStringList& lines, const MemoStyle& style,
                                       const char* closeCaption)
{
    AddMemo("Memo1", lines, style);
    const auto buttons = AddButtons({{"Button1", closeCaption}});
    connect(buttons[0], &QPushButton::clicked, this, &HelpWindow::Button1Click);
}
