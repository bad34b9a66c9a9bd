/*
 * A window that shows a text report of the system in a read-only memo. The constructor subscribes
 * to system changes that set systemReset_. FormActivate also compares a key of the current system
 * with the one last shown, and starts afresh from StartTextReport only when either calls for it.
 * EditKnr and EditKnr2 feed TextReportFirst and TextReportLast on every change, and "Visa" renders
 * the report for that range. The memo's text can be copied, saved to a .txt file or replaced by a
 * loaded one.
 */
#include "output/ui/txtfil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "conditions/mainrequests.h"
#include "model/colours.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/linebreaks.h"
#include "platform/memotext.h"
#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/memo.h"

namespace {

const QString TextFileFilter = QStringLiteral("Textfil (*.txt)|*.txt");

// A number of the range taken from its field: one outside the report is refused; a field
// emptied to type a new number stays empty.
QString TakeReportNumber(int32& number, const QString& text)
{
    // The previous number is passed along, and the field is rewritten to the number as taken, so
    // it shows what the bound now holds. Only an empty field is left as typed.
    number = AcceptedTextReportNumber(text, number);
    return text.isEmpty() ? text : QString::number(number);
}

}  // namespace

TTextfil::TTextfil() : VForm(QStringLiteral("Textfil"), QSize(497, 381)), FontDialogFil(SansFont(13))
{
    setObjectName(QStringLiteral("Textfil"));
    SetBackground(this, ToQColor(Silver));
    CentreOverMainWhenFirstShown();
    BuildComponents();
    // Any change of the system's rows, coupons or marks makes the next activation start afresh.
    const auto systemChanged = [this] { systemReset_ = true; };
    Events::ResultsStale.Subscribe(this, systemChanged);
    Events::KeptCouponsChanged.Subscribe(this, systemChanged);
    Events::GroupsReplaced.Subscribe(this, systemChanged);
    // SingleRowsReplaced carries an int, so it needs its own lambda that ignores the value.
    Events::SingleRowsReplaced.Subscribe(this, [this](int) { systemReset_ = true; });
    // The reset sets systemReset_, so the first activation always builds the captions and range.
    ResetToStartState();
}

void TTextfil::BuildComponents()
{
    MemoTextfil = new QPlainTextEdit(this);
    MemoTextfil->setObjectName(QStringLiteral("MemoTextfil"));
    MemoTextfil->setGeometry(8, 8, 481, 240);
    MemoTextfil->setReadOnly(true);
    // The memo starts in the dialog's font, and Button6Click keeps the two in step.
    MemoTextfil->setFont(FontDialogFil.font());
    MemoTextfil->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTextfil->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    BuildLabels(this, this,
                {{&TTextfil::Label1, "Label1", "Kupongnummer", {8, 256, 165, 16}},
                 {&TTextfil::Label2, "Label2", "-", {62, 277, 8, 16}},
                 {&TTextfil::Label4, "Label4", "(totalt 0 kuponger)", {8, 300, 165, 16}}});
    EditKnr = NewEdit(this, QStringLiteral("EditKnr"), {8, 274, 50, 22}, 4);
    EditKnr2 = NewEdit(this, QStringLiteral("EditKnr2"), {72, 274, 50, 22}, 4);
    Endastkuponger = NewCheckBox(this, QStringLiteral("Endastkuponger"), QStringLiteral("Endast kuponger"),
                                 {8, 320, 165, 18});
    BuildButtons(this, this,
                 {{&TTextfil::Button1, "Button1", "Visa", {180, 256, 145, 25}},
                  {&TTextfil::Button6, "Button6", "Ändra teckensnitt", {180, 286, 145, 25}},
                  {&TTextfil::Button7, "Button7", "Info", {180, 316, 145, 25}},
                  {&TTextfil::Button3, "Button3", "Tillbaka", {180, 346, 145, 25}},
                  {&TTextfil::Button4, "Button4", "Kopiera all text", {335, 256, 150, 25}},
                  {&TTextfil::Button5, "Button5", "Kopiera märkt text", {335, 286, 150, 25}},
                  {&TTextfil::Button2, "Button2", "Hämta", {335, 316, 72, 25}},
                  {&TTextfil::Spara, "Spara", "Spara", {413, 316, 72, 25}}});
    // Every change of either field goes through TakeReportNumber into its global bound, so "Visa"
    // always uses the fields as they read.
    TakeChanges(EditKnr, ChangesTaken::Every,
                [](const QString& text) { return TakeReportNumber(TextReportFirst, text); });
    TakeChanges(EditKnr2, ChangesTaken::Every,
                [](const QString& text) { return TakeReportNumber(TextReportLast, text); });
    connect(Button1, &QPushButton::clicked, this, &TTextfil::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TTextfil::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TTextfil::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TTextfil::Button6Click);
    connect(Spara, &QPushButton::clicked, this, &TTextfil::SparaClick);
    connect(Button2, &QPushButton::clicked, this, &TTextfil::Button2Click);
    connect(Button7, &QPushButton::clicked, this, &TTextfil::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &QWidget::close);
}

void TTextfil::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
}

void TTextfil::ResetToStartState()
{
    Endastkuponger->setChecked(false);
    FontDialogFil.setFont(SansFont(13));
    MemoTextfil->setFont(FontDialogFil.font());
    ShowLines({TextReportPromptLine});
    // Signals are blocked so that writing the texts does not reach the change handlers and
    // overwrite TextReportFirst and TextReportLast.
    const QSignalBlocker first(EditKnr);
    const QSignalBlocker last(EditKnr2);
    EditKnr->setText(QStringLiteral("0"));
    EditKnr2->setText(QStringLiteral("1"));
    systemReset_ = true;
}

void TTextfil::FormActivate()
{
    const TextReportSystemKey system = CurrentTextReportSystem();
    // With no event fired and an unchanged key, the rendered report or loaded file stays in the
    // memo.
    if (!systemReset_ && system == shownSystem_)
        return;
    systemReset_ = false;
    shownSystem_ = system;
    StartAfresh();
}

void TTextfil::StartAfresh()
{
    const TextReportStart start = StartTextReport();
    Label1->setText(start.rangeCaption);
    Endastkuponger->setText(start.onlyListingCaption);
    ShowLines({start.memoLine});
    Label4->setText(start.totalText);
    const QSignalBlocker first(EditKnr);
    const QSignalBlocker last(EditKnr2);
    EditKnr->setText(start.firstText);
    EditKnr2->setText(start.lastText);
}

void TTextfil::ShowLines(const QStringList& lines)
{
    ShowInMemo(MemoTextfil, lines.join(QLatin1Char('\n')));
}

QStringList TTextfil::Lines() const
{
    return LinesOfMemoText(MemoText(MemoTextfil), LineEnds::OfSavedText);
}

void TTextfil::Button1Click()
{
    // Nothing happens until coupons or single rows have been built.
    if (CouponsBuilt != 1 && SingleRowsBuilt != 1)
        return;
    const QString refusal = TextReportRangeRefusal();
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    ShowLines(RenderSystemReport(Endastkuponger->isChecked()));
}

void TTextfil::Button4Click()
{
    // Selecting all marks the whole text in the memo as well as copying it.
    MemoTextfil->selectAll();
    QApplication::clipboard()->setText(MemoTextfil->toPlainText());
}

void TTextfil::Button5Click()
{
    // Qt's selectedText uses paragraph separators between lines, so they are turned back into '\n'
    // for the clipboard.
    QString selected = MemoTextfil->textCursor().selectedText();
    if (!selected.isEmpty())
        QApplication::clipboard()->setText(selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void TTextfil::Button6Click()
{
    // The font changes only when the dialog is accepted.
    if (FontDialogFil.Execute(this))
        MemoTextfil->setFont(FontDialogFil.font());
}

void TTextfil::SparaClick()
{
    const QString chosen = ChooseSaveFileName(this, TextFileFilter, saveDialogName_);
    if (chosen.isEmpty())
        return;
    // The name is kept only after one is chosen, so a cancelled dialog leaves the last proposal in
    // place.
    saveDialogName_ = chosen;
    // The replace check and the write both use the name that TextReportFileName returns.
    const QString fileName = TextReportFileName(chosen);
    if (!MayReplaceFile(fileName))
        return;
    if (!WriteTextLines(fileName, Lines()))
        ShowSaveOrPrintError(NotWrittenMessage(fileName));
}

void TTextfil::Button2Click()
{
    const QString chosen = ChooseOpenFileName(this, TextFileFilter);
    if (chosen.isEmpty())
        return;
    const QString fileName = TextReportFileName(chosen);
    // The same message covers a file over the byte limit and text over TextReportMaxLength. The
    // memo is replaced only when both checks pass.
    const QString tooLong = MemoFileTooLongMessage(fileName, TextReportMaxLength);
    const std::optional<QByteArray> bytes =
        ReadChosenFile(fileName, MemoFileMaxBytes(TextReportMaxLength),
                       {.tooLarge = tooLong, .missing = TextReportLoadFailed});
    if (!bytes)
        return;
    const std::optional<QStringList> lines = MemoTextLines(*bytes, TextReportMaxLength);
    if (!lines) {
        ShowFileRefusal(tooLong);
        return;
    }
    ShowLines(*lines);
}

void TTextfil::Button7Click()
{
    RequestHelp(HelpTopic::TextReport);
}

TTextfil* Textfil = nullptr;
