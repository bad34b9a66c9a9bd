#include "grading/ui/ekonomiu.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValidator>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "model/colours.h"
#include "platform/filenames.h"
#include "platform/linebreaks.h"
#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"

TEkonomi* Ekonomi = nullptr;

namespace {

// A column's cells are 71, 60, 60, 60 and 244 pixels wide; Qt's column width takes in the grid
// line on its right as well. Inside the grid's frame of 2 pixels the lines then fall at 90, 151,
// 212, 273 and 518 in the window, under the lines between the headings.
constexpr int ColumnWidths[LedgerColumns] = {72, 61, 61, 61, 245};
constexpr int HeadingLineLefts[LedgerColumns + 1] = {18, 90, 151, 212, 273, 518};

QFont DefaultPrintFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 8);
}

QLabel* NewLine(QWidget* parent, const QString& name, QRect rect)
{
    return NewBox(parent, name, QString(), rect, WindowFont(), Qt::black);
}

// The grid has no header, so its column widths are dragged by the vertical grid lines between
// the cells: over a line the pointer turns into the sizing arrows, and a drag with the left
// button moves that line.
class ColumnLineDrag : public QObject {
public:
    explicit ColumnLineDrag(QTableWidget* grid) : QObject(grid), grid_(grid)
    {
        grid->viewport()->setMouseTracking(true);
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                return Press(static_cast<QMouseEvent*>(e));
            case QEvent::MouseMove:
                return Move(static_cast<QMouseEvent*>(e));
            case QEvent::MouseButtonRelease:
                return Release();
            default:
                return QObject::eventFilter(watched, e);
        }
    }

private:
    static constexpr int Reach = 2;  // pixels either side of a line that still take it

    // The column whose right-hand line lies at x in the viewport; -1 for none.
    int ColumnEndingAt(int x) const
    {
        for (int c = grid_->columnCount() - 1; c >= 0; --c) {
            const int line = grid_->columnViewportPosition(c) + grid_->columnWidth(c) - 1;
            if (std::abs(x - line) <= Reach)
                return c;
        }
        return -1;
    }

    bool Press(const QMouseEvent* e)
    {
        const int column = ColumnEndingAt(e->position().toPoint().x());
        if (e->button() != Qt::LeftButton || column < 0)
            return false;
        column_ = column;
        startX_ = e->position().toPoint().x();
        startWidth_ = grid_->columnWidth(column);
        return true;
    }

    bool Move(const QMouseEvent* e)
    {
        const int x = e->position().toPoint().x();
        if (column_ < 0) {
            if (ColumnEndingAt(x) >= 0)
                grid_->viewport()->setCursor(Qt::SplitHCursor);
            else
                grid_->viewport()->unsetCursor();
            return false;
        }
        grid_->setColumnWidth(
            column_, std::max(grid_->horizontalHeader()->minimumSectionSize(), startWidth_ + x - startX_));
        return true;
    }

    bool Release()
    {
        if (column_ < 0)
            return false;
        column_ = -1;
        return true;
    }

    QTableWidget* grid_;
    int column_ = -1;  // the column whose line is being dragged
    int startX_ = 0;
    int startWidth_ = 0;
};

// Refuses a text longer than a cell holds, and notes that it did.
class CellLengthValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        if (LedgerCellText(input).size() <= LedgerCellMaxLength)
            return Acceptable;
        refused_ = true;
        return Invalid;
    }

    // Whether a text was refused since the last call.
    bool TakeRefusal() { return std::exchange(refused_, false); }

private:
    mutable bool refused_ = false;
};

// The cell editor. Typing, a paste (by the keyboard, the menu or the middle button) or a drop
// that would make the cell longer than it holds is refused whole (the line edit takes back a
// change its validator refuses), and the user is told from the event loop once the event that
// brought it is over, whichever it was: a box opened inside the editor's event would take the
// focus from it, and the grid would close and delete the editor under its own event. While the
// box is open the editor stays open (CellDelegate), so the user goes on where they were.
class CellEdit : public QLineEdit {
public:
    explicit CellEdit(QWidget* parent) : QLineEdit(parent)
    {
        validator_ = new CellLengthValidator(this);
        setValidator(validator_);
        setFrame(style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, this));
    }

    // Whether the refusal is being told: the box, not another cell, has the focus.
    bool TellingRefusal() const { return telling_; }

protected:
    bool event(QEvent* event) override
    {
        const QPointer<CellEdit> open(this);  // the grid's deferred deletion of a closed editor
        const bool handled = QLineEdit::event(event);
        if (open && validator_ != nullptr && validator_->TakeRefusal() && !refusalQueued_) {
            refusalQueued_ = true;
            QMetaObject::invokeMethod(
                parentWidget(), [editor = QPointer<CellEdit>(this)] { TellRefusal(editor); },
                Qt::QueuedConnection);
        }
        return handled;
    }

private:
    // Told once for the refusals of one pass of the event loop, also when the editor has closed.
    static void TellRefusal(const QPointer<CellEdit>& editor)
    {
        if (editor)
            editor->telling_ = true;
        ShowMessage(LedgerCellTooLongMessage());
        if (editor)
            editor->telling_ = editor->refusalQueued_ = false;
    }

    CellLengthValidator* validator_ = nullptr;  // none while the editor is being built
    bool refusalQueued_ = false;
    bool telling_ = false;
};

// A cell that holds a vertical tab or a form feed from a file shows a blank in its place, as a
// one-line text does; the file keeps it. An editor that tells of a refusal stays open while its
// box has the focus.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return OnOneLine(QStyledItemDelegate::displayText(value, locale));
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return new CellEdit(parent);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* event) override
    {
        const auto* cell = dynamic_cast<const CellEdit*>(editor);
        if (event->type() == QEvent::FocusOut && cell != nullptr && cell->TellingRefusal())
            return false;
        return QStyledItemDelegate::eventFilter(editor, event);
    }
};

}  // namespace

TEkonomi::TEkonomi() : VForm(QStringLiteral("Ekonomi"), QSize(556, 308)), FontDialog1(DefaultPrintFont())
{
    setObjectName(QStringLiteral("Ekonomi"));
    SetBackground(this, ToQColor(Cream));
    const struct {
        const char* caption;
        int left;
    } headings[] = {{"Datum", 22}, {"Insats", 94}, {"Vinst", 155}, {"Saldo", 216}, {"Anteckningar", 283}};
    for (const auto& heading : headings)
        NewLabel(this, QString(), QString::fromUtf8(heading.caption), {heading.left, 20, 56, 16},
                 SansFont(12));
    NewLine(this, QString(), {18, 16, 501, 1});
    for (int i = 0; i <= LedgerColumns; ++i)
        NewLine(this, QStringLiteral("Rubriklinje%1").arg(i), {HeadingLineLefts[i], 17, 1, 23});

    StringGrid1 = new QTableWidget(LedgerRows, LedgerColumns, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(17, 40, 520, 213);
    StringGrid1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    StringGrid1->setFont(SansFont(12));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->setShowGrid(true);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setTabKeyNavigation(true);
    SetColumnWidths();
    StringGrid1->setItemDelegate(new CellDelegate(StringGrid1));
    new ColumnLineDrag(StringGrid1);
    SetCells(LedgerCells{});
    // A cell is one line: a text pasted or typed with line breaks keeps blanks in their place.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [](QTableWidgetItem* item) {
        const QString text = LedgerCellText(item->text());
        if (text != item->text())
            item->setText(text);
    });

    BuildButtons(this, this,
                 {{&TEkonomi::Button2, "Button2", "Hämta", {148, 269, 57, 25}},
                  {&TEkonomi::Button3, "Button3", "Spara", {206, 269, 57, 25}},
                  {&TEkonomi::Button4, "Button4", "Skriv", {264, 269, 57, 25}},
                  {&TEkonomi::Button5, "Button5", "Teckensnitt", {322, 269, 73, 25}},
                  {&TEkonomi::Button1, "Button1", "Tillbaka", {396, 269, 57, 25}}},
                 SansFont(11));
    connect(Button1, &QPushButton::clicked, this, &TEkonomi::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TEkonomi::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TEkonomi::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TEkonomi::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TEkonomi::Button5Click);
}

void TEkonomi::FormCreate()
{
    ShiftOnCreate(WideScreenShift::HeightBased);
    CentreOverMainWhenFirstShown();
}

void TEkonomi::ResetToStartState()
{
    SetColumnWidths();
    SetCells(LedgerCells{});
    savedCells_ = LedgerCells{};
    FontDialog1.setFont(DefaultPrintFont());
    openDialogName_.clear();
}

void TEkonomi::SetColumnWidths()
{
    for (int c = 0; c < LedgerColumns; ++c)
        StringGrid1->setColumnWidth(c, ColumnWidths[c]);
}

LedgerCells TEkonomi::Cells() const
{
    LedgerCells cells;
    for (int r = 0; r < LedgerRows; ++r)
        for (int c = 0; c < LedgerColumns; ++c)
            if (const QTableWidgetItem* item = StringGrid1->item(r, c))
                cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = item->text();
    return cells;
}

// The cells as given: a vertical tab or a form feed that a file holds in a cell stays in it (the
// grid shows a blank), so that the file saves back as it was read.
void TEkonomi::SetCells(const LedgerCells& cells)
{
    const QSignalBlocker asGiven(StringGrid1);
    for (int r = 0; r < LedgerRows; ++r)
        for (int c = 0; c < LedgerColumns; ++c)
            StringGrid1->setItem(
                r, c, new QTableWidgetItem(cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
}

void TEkonomi::Button1Click()
{
    close();
}

// "Hämta": the grid changes only once a whole ledger file has been read, and unsaved cells
// only after the question; the dialog proposes the file read last.
void TEkonomi::Button2Click()
{
    const QString chosen = ChooseOpenFileName(this, LedgerFileFilter, openDialogName_);
    if (chosen.isEmpty())
        return;
    const QString path = LedgerFileName(chosen);
    const std::optional<QStringList> lines =
        ReadChosenTextFile(path, LedgerFileMaxBytes, {LargeLedgerFileMessage(path)});
    if (!lines)
        return;
    openDialogName_ = path;
    const LedgerRead read = ReadLedgerLines(*lines);
    switch (read.outcome) {
        case LedgerRead::Outcome::TooFewLines:
            ShowFileRefusal(ShortLedgerFileMessage(path, lines->size()));
            return;
        case LedgerRead::Outcome::CellTooLong:
            ShowFileRefusal(LongLedgerCellFileMessage(path));
            return;
        case LedgerRead::Outcome::Read:
            if (!MayGiveUpCells())
                return;
            SetCells(read.cells);
            savedCells_ = Cells();
            return;
    }
}

void TEkonomi::Button3Click()
{
    SaveLedger();
}

// Asks before replacing a file; a failed write is reported and leaves the file as it was.
bool TEkonomi::SaveLedger()
{
    const QString chosen = ChooseSaveFileName(this, LedgerFileFilter);
    if (chosen.isEmpty())
        return false;
    const QString path = LedgerFileName(chosen);
    if (!MayReplaceFile(path))
        return false;
    const LedgerCells cells = Cells();
    if (!WriteTextLines(path, LedgerFileLines(cells))) {
        ShowSaveOrPrintError(NotWrittenMessage(path));
        return false;
    }
    savedCells_ = cells;
    return true;
}

bool TEkonomi::MayGiveUpCells()
{
    TakeTypedValue();
    if (Cells() == savedCells_)
        return true;
    switch (AskYesNoWithCancelButton(QStringLiteral("Ska kassaboken sparas?"))) {
        case Answer::Yes:
            return SaveLedger();
        case Answer::No:
            return true;
        case Answer::Cancel:
            return false;
    }
    return false;
}

bool TEkonomi::SaveOrGiveUpUnsavedCells()
{
    if (!MayGiveUpCells())
        return false;
    savedCells_ = Cells();
    return true;
}

// "Nej" only closes the window: its cells stay in the grid, and unsaved, until the program's
// close gives them up.
void TEkonomi::closeEvent(QCloseEvent* e)
{
    if (!MayGiveUpCells()) {
        e->ignore();
        return;
    }
    VForm::closeEvent(e);
}

// "Skriv": one document on the shared printer in the print font.
void TEkonomi::Button4Click()
{
    const QFont font = FontDialog1.font();
    const LedgerPrintout printout = LayOutLedgerPrintout(
        PrinterPage(), PointSizeOf(font),
        [&font](const QString& text) { return PrinterTextWidth(font, text); }, Cells());
    PrintJob job(QStringLiteral("Ekonomi"), this, font);
    if (!job.IsActive())
        return;
    if (printout.pageTooNarrow)
        ShowMessage(LedgerPageTooNarrowMessage);
    int page = 0;
    for (const PrintedText& text : printout.texts) {
        for (; page < text.page; ++page)
            job.NewPage();
        job.TextOut(text.x, text.y, text.text);
    }
    job.Finish();
}

// "Teckensnitt": the dialog's font, chosen or kept, is the print font from now on.
void TEkonomi::Button5Click()
{
    FontDialog1.Execute(this);
}
