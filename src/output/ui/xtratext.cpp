/*
 * Builds the own-text window and the memo that holds its text. OwnTextMemo checks each key press,
 * input-method commit and paste against the length limit before QPlainTextEdit handles it,
 * counting what the event adds in place of the selection. TEgentext lays out the widgets, applies
 * an OwnTextState (font, width, text) and reads one back for saving. After a change of text, font
 * or width it calls PublishOwnText, which lays the text out at the memo's usable width and stores
 * the shown lines and the font in OwnTextLines and OwnTextFont.
 */
#include "output/ui/xtratext.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <algorithm>

#include "model/colours.h"
#include "platform/settingsdir.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/kit.h"
#include "platform/ui/memo.h"
#include "platform/ui/printercanvas.h"

namespace {

constexpr int DesignedMemoWidth = 285;
constexpr int MemoTop = 16;
constexpr int MemoHeight = 289;
// The narrowest memo width passed to LoadOwnText, together with ClientWidth, when a state is read
// in.
constexpr int NarrowestMemo = 147;

QFont DesignedMemoFont()
{
    return ToQFont(PrintFont{QStringLiteral("MS Sans Serif"), 8});
}

// The characters a key press types into the memo: a line break for Return and Enter, else its
// text when that is printable or a tab; nothing for keys that move, delete or run a command.
qsizetype TypedLength(const QKeyEvent& event)
{
    // Return and Enter count as one character, whatever text the event carries.
    if (event.matches(QKeySequence::InsertParagraphSeparator) ||
        event.matches(QKeySequence::InsertLineSeparator))
        return 1;
    const QString text = event.text();
    // Backspace, Delete and other control keys carry unprintable text or none and count 0, so they
    // only shrink the selection's share and are never refused.
    return !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == QLatin1Char('\t')) ? text.size() : 0;
}

}  // namespace

OwnTextMemo::OwnTextMemo(QWidget* parent) : QPlainTextEdit(parent)
{
}

bool OwnTextMemo::Takes(qsizetype added, qsizetype replaced)
{
    // characterCount includes the document's closing paragraph separator, so an empty memo gives 1
    // - 1 = 0.
    const qsizetype length = document()->characterCount() - 1;  // without the closing separator
    // Worked example: 10 characters, a 3-character selection and 5 typed give 10 - 3 + 5 = 12,
    // which must not exceed OwnTextMaxLength.
    if (length - replaced + added <= OwnTextMaxLength)
        return true;
    ShowMessage(OwnTextTooLongMessage);
    return false;
}

bool OwnTextMemo::TakesInPlaceOfSelection(qsizetype added)
{
    const QTextCursor cursor = textCursor();
    // With no selection, start equals end and nothing counts as replaced.
    return Takes(added, cursor.selectionEnd() - cursor.selectionStart());
}

// The pasted text joins the memo's text before the memo lays it out.
void OwnTextMemo::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        if (!TakesInPlaceOfSelection(source->text().size()))
            return;
        // The wrap mode is chosen from the current text with the pasted text appended, so a long
        // unbreakable run is already known when the base class lays it out.
        FitWrapModeTo(this, toPlainText() + source->text());
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// A refused key is kept here, so that Return does not reach the window's buttons.
void OwnTextMemo::keyPressEvent(QKeyEvent* event)
{
    if (TakesInPlaceOfSelection(TypedLength(*event)))
        QPlainTextEdit::keyPressEvent(event);
    else
        event->accept();
}

void OwnTextMemo::inputMethodEvent(QInputMethodEvent* event)
{
    // Only the committed string is counted; preedit text is not yet part of the document.
    if (TakesInPlaceOfSelection(event->commitString().size()))
        QPlainTextEdit::inputMethodEvent(event);
    else
        event->accept();
}

TEgentext::TEgentext()
    : VForm(QStringLiteral("Egen text"), QSize(743, 420)), FontDialogMemo(DesignedMemoFont())
{
    setObjectName(QStringLiteral("Egentext"));
    SetBackground(this, ToQColor(Cream));
    CentreOverMainWhenFirstShown();
    BuildComponents();
    ResetToStartState();
}

void TEgentext::BuildComponents()
{
    Memo1 = new OwnTextMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // The scroll bar is always shown, so the width that ShownLines subtracts for it is always in
    // use.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Label1 = NewLabel(this, QStringLiteral("Label1"), QStringLiteral("Spaltbredd"), {16, 330, 80, 16});
    SpinButton1 = new QWidget(this);
    SpinButton1->setObjectName(QStringLiteral("SpinButton1"));
    SpinButton1->setGeometry(98, 322, 20, 32);
    SpinButton1Up = new QToolButton(SpinButton1);
    SpinButton1Up->setObjectName(QStringLiteral("SpinButton1Up"));
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Up->setGeometry(0, 0, 20, 16);
    SpinButton1Down = new QToolButton(SpinButton1);
    SpinButton1Down->setObjectName(QStringLiteral("SpinButton1Down"));
    SpinButton1Down->setArrowType(Qt::DownArrow);
    SpinButton1Down->setGeometry(0, 16, 20, 16);
    BuildButtons(this, this,
                 {{&TEgentext::Kopiera, "Kopiera", "Kopiera", {140, 326, 90, 25}},
                  {&TEgentext::Klistra, "Klistra", "Klistra in från \"clipboard\"", {236, 326, 190, 25}},
                  {&TEgentext::Button1, "Button1", "Klistra in kommentarer", {432, 326, 170, 25}},
                  {&TEgentext::Tecken, "Tecken", "Ändra teckensnitt", {608, 326, 125, 25}},
                  {&TEgentext::Radera, "Radera", "Radera allt", {140, 366, 90, 25}},
                  {&TEgentext::Lesain, "Lesain", "Läs in", {236, 366, 90, 25}},
                  {&TEgentext::Spara, "Spara", "Spara", {332, 366, 90, 25}},
                  {&TEgentext::Tillbaka, "Tillbaka", "Tillbaka", {608, 366, 125, 25}}});
    connect(SpinButton1Up, &QToolButton::clicked, this, &TEgentext::SpinButton1UpClick);
    connect(SpinButton1Down, &QToolButton::clicked, this, &TEgentext::SpinButton1DownClick);
    connect(Kopiera, &QPushButton::clicked, this, &TEgentext::KopieraClick);
    connect(Klistra, &QPushButton::clicked, this, &TEgentext::KlistraClick);
    connect(Button1, &QPushButton::clicked, this, &TEgentext::Button1Click);
    connect(Tecken, &QPushButton::clicked, this, &TEgentext::TeckenClick);
    connect(Radera, &QPushButton::clicked, this, &TEgentext::RaderaClick);
    connect(Lesain, &QPushButton::clicked, this, &TEgentext::LesainClick);
    connect(Spara, &QPushButton::clicked, this, &TEgentext::SparaClick);
    connect(Tillbaka, &QPushButton::clicked, this, &QWidget::close);
    // Each text change, whether typed, pasted, cleared or inserted, re-chooses the wrap mode and
    // republishes the lines.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this]() {
        FitWrapModeTo(Memo1, Memo1->toPlainText());
        PublishOwnText();
    });
}

void TEgentext::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    ScrollOnNarrowScreen();
}

// As designed: "Plats för egen text." in "MS Sans Serif", 8 points, 285 pixels wide.
void TEgentext::ResetToStartState()
{
    ApplyState({QStringLiteral("Plats för egen text."), ToPrintFont(DesignedMemoFont()), DesignedMemoWidth});
}

// The memo stays centred in the client area.
void TEgentext::SetMemoWidth(int width)
{
    // Worked example: a client area 743 wide and width 285 put the memo at x = (743 - 285) / 2 =
    // 229.
    Memo1->setGeometry((ClientWidth() - width) / 2, MemoTop, width, MemoHeight);
}

// The width of the client area that holds the memo, which bounds the memo's width: the window's
// own, which no window manager changes, also where the client area scrolls on a small screen.
// The frame around the window is the window manager's, and unknown until it has answered a
// showing.
int TEgentext::ClientWidth() const
{
    return Memo1->parentWidget()->width();
}

void TEgentext::ApplyState(const OwnTextState& state)
{
    // The font goes into FontDialogMemo first, so that the dialog opens on it and State reads it
    // back from there.
    FontDialogMemo.setFont(ToQFont(state.font));
    Memo1->setFont(FontDialogMemo.font());
    SetMemoWidth(state.memoWidth);
    ShowInMemo(Memo1, state.text);
    // Publishes even when the text did not change, because the font and width may have changed.
    PublishOwnText();
}

OwnTextState TEgentext::State() const
{
    return OwnTextState{MemoText(Memo1), ToPrintFont(FontDialogMemo.font()), Memo1->width()};
}

QStringList TEgentext::ShownLines() const
{
    // The width the text actually wraps in. For example, with a 1-pixel frame, a 16-pixel scroll
    // bar and a 4-pixel margin, a 285-wide memo gives 285 - 2 - 16 - 8 = 259.
    const qreal lineWidth = Memo1->width() - 2 * Memo1->frameWidth() -
                            Memo1->verticalScrollBar()->sizeHint().width() -
                            2 * Memo1->document()->documentMargin();
    QTextOption option;
    option.setWrapMode(Memo1->wordWrapMode());
    QStringList lines;
    const QString text = Memo1->toPlainText();
    if (text.isEmpty())
        return lines;  // an empty memo shows no line, so nothing is printed
    // Each line break starts a paragraph that is laid out on its own, as the memo lays out its
    // blocks.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, Memo1->font());
        layout.setTextOption(option);
        const qsizetype before = lines.size();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The floor of 1 keeps the line width positive when the memo is narrower than its
            // frame, scroll bar and margins.
            line.setLineWidth(std::max<qreal>(lineWidth, 1));
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        // An empty paragraph yields no QTextLine; an empty entry keeps the blank line in the
        // printed output.
        if (lines.size() == before)
            lines << QString();
    }
    return lines;
}

void TEgentext::PublishOwnText() const
{
    OwnTextLines = ShownLines();
    OwnTextFont = ToPrintFont(FontDialogMemo.font());
}

void TEgentext::SpinButton1UpClick()
{
    // The wider width is bounded by the client area, so the centred memo stays inside it.
    SetMemoWidth(WiderMemo(Memo1->width(), ClientWidth()));
    PublishOwnText();
}

void TEgentext::SpinButton1DownClick()
{
    SetMemoWidth(NarrowerMemo(Memo1->width()));
    PublishOwnText();
}

void TEgentext::TeckenClick()
{
    // A cancelled dialog leaves the font unchanged and publishes nothing.
    if (!FontDialogMemo.Execute(this))
        return;
    Memo1->setFont(FontDialogMemo.font());
    PublishOwnText();
}

void TEgentext::KopieraClick()
{
    Memo1->copy();
}

void TEgentext::KlistraClick()
{
    Memo1->paste();
}

void TEgentext::RaderaClick()
{
    // Clearing emits textChanged, which republishes an empty list of lines.
    Memo1->clear();
}

void TEgentext::SparaClick()
{
    const QString failure = SaveOwnText(State(), SettingsDir());
    // An empty string means the save succeeded.
    if (!failure.isEmpty())
        ShowSaveOrPrintError(failure);
}

void TEgentext::LesainClick()
{
    OwnTextLoad load;
    {
        // The hourglass is released at the end of this block, before any refusal message is shown.
        const HourglassCursor hourglass;
        load = LoadOwnText(State(), SettingsDir(), NarrowestMemo, ClientWidth());
        // The state is applied only when the load gave no message, so a refused file leaves the
        // memo as it was.
        if (load.message.isEmpty())
            ApplyState(load.settings);
    }
    if (!load.message.isEmpty())
        ShowFileRefusal(load.message);
}

void TEgentext::Button1Click()
{
    const QString comments = ConditionCommentsText();
    // The comments are inserted whole or not at all; nothing is replaced, so only their length is
    // added.
    if (comments.isEmpty() || !Memo1->Takes(comments.size()))
        return;
    QTextCursor end = Memo1->textCursor();
    end.movePosition(QTextCursor::End);
    // Inserting through a cursor bypasses insertFromMimeData, so the wrap mode is chosen
    // afterwards by the textChanged handler.
    end.insertText(comments);
}

TEgentext* Egentext = nullptr;
