/*
 * Builds and runs the start-number conditions window. The constructor lays out two panels of mark
 * and count labels over maroon grids, then a footer, then wires every control to a handler. Each
 * handler turns its panel into a condition number through the scroll bar and, where a change could
 * give up work, asks MayChangeConditions before it calls a table function. PaintAll and PaintPanel
 * push the tables back into the widgets, touching a label only where its text or colours differ.
 * Subscriptions to condition, marking and group events repaint the window while it is visible, so
 * the tables, not the labels, hold the conditions.
 */
#include "conditions/ui/radvlk.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStaticText>

#include "conditions/construction.h"
#include "conditions/rowcount.h"
#include "conditions/stale.h"
#include "conditions/startnrconditions.h"
#include "conditions/ui/grpvlk.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/labelclicks.h"

namespace {

// The grid of a panel: one column per race slot, one row per start number, 1-pixel maroon
// lines between the labels. Race slot 7 and count 7 lie beyond the client area, hidden.
constexpr int ClientWidth = 436;
constexpr int ClientHeight = 524;
// Indexed by panel 1-2; entry 0 is unused, so panel numbers index it directly.
constexpr int PanelLeft[] = {0, 8, 222};
constexpr int GridTop = 98;
constexpr int CellWidth = 18, CellHeight = 15;
constexpr int ColumnPitch = CellWidth + 1, RowPitch = CellHeight + 1;
constexpr int HiddenLeft = ClientWidth + 20;  // beyond the client area
// The count column starts 10 pixels right of six mark columns: 6 * 19 + 10 = 124, so panel 1's
// counts sit at x 132.
constexpr int CountLeftOffset = 6 * ColumnPitch + 10;
constexpr int CountWidth = 20, CountHeight = 16, CountPitch = 19;

const QColor WindowTeal{0, 170, 170};
const QColor Maroon{128, 0, 0};
const QColor WhiteColour = Qt::white;

// Joins two numbers as decimal text with no separator, e.g. Two(2, 15) gives "215"; it is used
// only to build object names.
QString Two(int panel, int value)
{
    return QString::number(panel) + QString::number(value);
}

// Races up to PoolRaces step one ColumnPitch right of the panel's edge plus 1; later slots go to
// HiddenLeft, one column per panel. For example, panel 2, race 3, start number 4 gives left 222 +
// 1 + 2 * 19 = 261 and top 98 + 3 * 16 = 146, in an 18 by 15 cell.
QRect MarkRect(int panel, int race, int startNr)
{
    const int left = race <= PoolRaces ? PanelLeft[panel] + 1 + (race - 1) * ColumnPitch
                                       : HiddenLeft + (panel - 1) * ColumnPitch;
    return {left, GridTop + (startNr - 1) * RowPitch, CellWidth, CellHeight};
}

QRect CountRect(int panel, int count)
{
    // Counts 0-6 stack down the panel's count column, one CountPitch apart from GridTop, e.g.
    // count 2 in panel 1 at (132, 136). Count 7 of both panels lands on the same hidden spot.
    const int left = count < 7 ? PanelLeft[panel] + CountLeftOffset : HiddenLeft + 2 * ColumnPitch;
    return {left, GridTop + count * CountPitch, CountWidth, CountHeight};
}

// The palettes of the labels, one per pair of fill and text colour, made once: a label takes
// a shared palette instead of a copy that it changes, which keeps scrolling quick.
const QPalette& LabelPalette(const QLabel* label, const QColor& background, const QColor& text)
{
    // The cache is static and keyed on RGB only, so colours that differ just in alpha share an
    // entry. Each palette starts from the first label that asks for its pair, and later labels
    // take that palette's other roles as well.
    static QHash<QPair<QRgb, QRgb>, QPalette> palettes;
    const QPair<QRgb, QRgb> key{background.rgb(), text.rgb()};
    auto found = palettes.find(key);
    if (found == palettes.end()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, text);
        found = palettes.insert(key, palette);
    }
    return found.value();
}

// Sets a label's fill and text colours, touching the palette only when they change.
void Paint(QLabel* label, const QColor& background, const QColor& text)
{
    // setPalette repaints the label, so skipping equal colours keeps PaintAll from redrawing every
    // unchanged cell.
    if (BackgroundOf(label) != background || TextColourOf(label) != text)
        label->setPalette(LabelPalette(label, background, text));
}

// A label of the grid: its fixed caption is laid out once and drawn centred in the colours of
// its palette, so that repainting the 226 labels after a scroll stays quick.
class CellLabel : public QLabel {
public:
    // The caption is fixed at construction. QLabel's text is set too, but paintEvent draws only
    // caption_.
    CellLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect, const QFont& font)
        : QLabel(caption, parent), caption_(caption)
    {
        setObjectName(name);
        setGeometry(rect);
        setFont(font);
        setAlignment(Qt::AlignCenter);
        caption_.setTextFormat(Qt::PlainText);
        // Lays out the static text once for this font, so no layout work happens on a repaint.
        caption_.prepare(QTransform(), font);
        const QSizeF size = caption_.size();
        // Centres the caption in the cell: a 10 by 12 caption in an 18 by 15 cell draws at (4,
        // 1.5).
        at_ = QPointF((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2);
        // Each cell starts white on white until the first PaintPanel gives it its real colours.
        Paint(this, WhiteColour, WhiteColour);
        // paintEvent fills the whole rectangle itself, so Qt need not paint the parent beneath the
        // cell first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    // Does not call QLabel's painting: the palette's Window and WindowText colours and caption_
    // are all that show, so a later setText on a cell would not change what it displays.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawStaticText(at_, caption_);
    }

private:
    QStaticText caption_;
    QPointF at_;
};

// Leaves an unchanged label alone, so it does not lay out or repaint again.
void SetTextIfDiffers(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

QColor CountColour(CountLook look)
{
    switch (look) {
        case CountLook::Allowed:
            return LimeColour;
        case CountLook::Forbidden:
            return RedColour;
        case CountLook::Impossible:
            break;
    }
    // Impossible counts, and any value outside the three cases, are shown white.
    return WhiteColour;
}

}  // namespace

TRadvillkor::TRadvillkor() : VForm(QStringLiteral("Villkor på startnummer"), QSize(ClientWidth, ClientHeight))
{
    setObjectName(QStringLiteral("Radvillkor"));
    SetBackground(this, WindowTeal);
    clicks_ = new LabelClicks(this);
    const QFont bold = SansFont(12, true);
    NewLabel(this, QString(), QStringLiteral("Markera valfria startnummer och välj hur många markerade "),
             {8, 4, 420, 15}, bold);
    NewLabel(this, QString(), QStringLiteral("som får och inte får finnas i varje spelad rad."),
             {8, 19, 420, 15}, bold);
    // Vlkrubrik and Laktiva are rewritten by PaintAll from StartNrUsedHeading and
    // StartNrActiveCaption; these captions hold only until the first paint.
    Vlkrubrik = NewLabel(this, QStringLiteral("Vlkrubrik"), QStringLiteral("Villkor på startnr, 0 st"),
                         {8, 40, 210, 16}, bold);
    Laktiva =
        NewLabel(this, QStringLiteral("Laktiva"), QStringLiteral("aktiva: 0 st"), {222, 40, 150, 16}, bold);
    for (int panel = 1; panel <= Panels; ++panel)
        BuildPanel(panel);
    BuildFooter();
    // Connect must run after BuildPanel and BuildFooter, because it reads the widget arrays they
    // fill.
    Connect();
    // The marks of the grid show the horses' present groups while the window is open.
    const auto repaintWhenShown = [this] {
        if (isVisible())
            PaintAll();
    };
    Events::StartNrConditionsChanged.Subscribe(this, repaintWhenShown);
    // HorseMarked's two arguments are ignored; any marking repaints the whole window.
    Events::HorseMarked.Subscribe(this, [repaintWhenShown](int, int) { repaintWhenShown(); });
    Events::GroupsReplaced.Subscribe(this, repaintWhenShown);
}

void TRadvillkor::BuildPanel(int panel)
{
    const int left = PanelLeft[panel];
    const QFont cellFont = SansFont(11, true);
    // The number box first shows the panel number, which matches the scroll bar's starting value
    // of 1.
    Vnr[panel] = NewBox(this, QStringLiteral("Vnr%1").arg(panel), QString::number(panel), {left, 62, 34, 18},
                        SansFont(12, true), WhiteColour);
    Aktiv[panel] =
        NewCheckBox(this, QStringLiteral("aktiv%1").arg(panel), QString(), {left + 44, 62, 18, 18});
    NewLabel(this, QString(), QStringLiteral("aktiv"), {left + 62, 62, 40, 18}, SansFont(12));
    NewLabel(this, QString(), QStringLiteral("Antal"), {left + CountLeftOffset - 6, 80, 34, 16},
             SansFont(11));
    for (int race = 1; race <= RaceSlots; ++race) {
        const QRect cell = MarkRect(panel, race, 1);
        // The race-number headings sit in a row at y 82, above their columns; slot 7's heading
        // lands beyond the client area like its marks.
        NewCentredLabel(this, QString(), QString::number(race), {cell.left(), 82, CellWidth, 15}, cellFont);
    }
    // The labels of races 1-6 lie on the maroon grid, which repaints as one block; those of
    // race slot 7 lie on the window, beyond its client area, hidden.
    grids_[panel] = NewBox(this, QString(), QString(),
                           {left, GridTop - 1, PoolRaces * ColumnPitch + 1, StartNumbers * RowPitch + 1},
                           WindowFont(), Maroon);
    for (int race = 1; race <= RaceSlots; ++race) {
        QWidget* parent = race <= PoolRaces ? grids_[panel] : this;
        // MarkRect gives window coordinates, so labels on the grid are moved by the grid's
        // position. Panel 1, race 1, start number 1 goes from (9, 98) to (1, 1) inside the grid,
        // which leaves the one-pixel maroon border.
        const QPoint origin = parent == this ? QPoint() : grids_[panel]->pos();
        for (int nr = 1; nr <= StartNumbers; ++nr)
            MarkLabels[panel][race][nr] =
                new CellLabel(parent, QStringLiteral("v%1a%2").arg(panel).arg(Two(race, nr)),
                              QString::number(nr), MarkRect(panel, race, nr).translated(-origin), cellFont);
    }
    for (int count = 0; count < Counts; ++count)
        CountLabels[panel][count] =
            new CellLabel(this, QStringLiteral("v") + Two(panel, count), QString::number(count),
                          CountRect(panel, count), SansFont(12, true));
    NewLabel(this, QString(), QStringLiteral("Kommentar"), {left, 342, 100, 15}, SansFont(12));
    Edit[panel] = NewEdit(this, QStringLiteral("Edit%1").arg(panel), {left, 358, 200, 21}, 255);
    // Indexed by panel with entry 0 unused: the copy buttons become Button1 and Button5.
    const int firstButton[] = {0, 1, 5};
    CopyButton[panel] = NewButton(this, QStringLiteral("Button%1").arg(firstButton[panel]),
                                  QStringLiteral("Kopiera"), {left, 388, 64, 23});
    PasteButton[panel] = NewButton(this, QStringLiteral("Button%1").arg(panel == 1 ? 4 : 6),
                                   QStringLiteral("Klistra in"), {left + 68, 388, 64, 23});
    DeleteButton[panel] = NewButton(this, QStringLiteral("Button%1").arg(panel == 1 ? 7 : 8),
                                    QStringLiteral("Radera"), {left + 136, 388, 64, 23});
}

void TRadvillkor::BuildFooter()
{
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(8, 422, 420, 17);
    // The highest value shows conditions ConditionCount - 1 and ConditionCount. A page step of 2
    // moves on by a whole pair.
    ScrollBar1->setRange(1, ConditionCount - 1);
    ScrollBar1->setPageStep(2);
    NewBox(this, QString(), QStringLiteral("Förbjudet antal"), {8, 450, 100, 17}, SansFont(12), RedColour);
    NewBox(this, QString(), QStringLiteral(" Tillåtet antal "), {114, 450, 100, 17}, SansFont(12),
           LimeColour);
    Nollaradvlk = NewButton(this, QStringLiteral("Nollaradvlk"), QStringLiteral("0"), {404, 448, 24, 21});
    Nollaradvlk->setToolTip(QStringLiteral("Nolla alla villkor"));
    Button9 = NewButton(this, QStringLiteral("Button9"), QStringLiteral("Gruppvillkor"), {8, 488, 120, 25});
    Button3 =
        NewButton(this, QStringLiteral("Button3"), QStringLiteral("Beräkna radantal"), {140, 488, 150, 25});
    Button2 = NewButton(this, QStringLiteral("Button2"), QStringLiteral("Tillbaka"), {308, 488, 120, 25});
}

void TRadvillkor::Connect()
{
    for (int panel = 1; panel <= Panels; ++panel) {
        for (int race = 1; race <= RaceSlots; ++race)
            for (int nr = 1; nr <= StartNumbers; ++nr)
                clicks_->OnPress(MarkLabels[panel][race][nr],
                                 [this, panel, race, nr] { MarkMouseDown(panel, race, nr); });
        for (int count = 0; count < Counts; ++count)
            clicks_->OnClick(CountLabels[panel][count], [this, panel, count] { CountClick(panel, count); });
        // In Qt, clicked and textEdited come only from the user and not from setChecked or
        // setText, so PaintPanel's updates never call these handlers.
        connect(Aktiv[panel], &QCheckBox::clicked, this,
                [this, panel](bool ticked) { AktivClick(panel, ticked); });
        connect(Edit[panel], &QLineEdit::textEdited, this,
                [this, panel](const QString& text) { EditChange(panel, text); });
        connect(CopyButton[panel], &QPushButton::clicked, this, [this, panel] { CopyClick(panel); });
        connect(PasteButton[panel], &QPushButton::clicked, this, [this, panel] { PasteClick(panel); });
        connect(DeleteButton[panel], &QPushButton::clicked, this, [this, panel] { DeleteClick(panel); });
    }
    // Every scroll repaints both panels; ResetToStartState blocks this signal and repaints once
    // itself.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { PaintAll(); });
    connect(Nollaradvlk, &QPushButton::clicked, this, &TRadvillkor::NollaradvlkClick);
    connect(Button9, &QPushButton::clicked, this, [] { Gruppvillkor->Show(); });
    connect(Button3, &QPushButton::clicked, this, [] { CountSystemRows(); });
    // Closing runs closeEvent, which also closes the group window.
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

void TRadvillkor::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    ScrollOnNarrowScreen();
    CentreOverMainWhenFirstShown();
}

void TRadvillkor::FormActivate()
{
    // Refreshes the tables first, so the paint that follows shows them up to date.
    RefreshStartNrConditionsOnActivation();
    PaintAll();
}

void TRadvillkor::ResetToStartState()
{
    // Blocks the valueChanged repaint that setValue would cause; the single PaintAll at the end
    // covers it.
    const QSignalBlocker blocker(ScrollBar1);
    ScrollBar1->setValue(1);
    for (QLineEdit* edit : {Edit[1], Edit[2]})
        edit->clear();
    PaintAll();
}

int TRadvillkor::ConditionOf(int panel) const
{
    // A scroll value of 1 gives conditions 1 and 2; a value of 5 gives 5 and 6.
    return ScrollBar1->value() + panel - 1;
}

void TRadvillkor::closeEvent(QCloseEvent* e)
{
    Gruppvillkor->close();
    VForm::closeEvent(e);
}

// Every change of a condition here runs the start-number reset, which keeps built single rows:
// where it would give up coupons cut by hand not saved, it asks first, and "Nej" leaves the
// change undone.
bool TRadvillkor::MayChangeConditions()
{
    return MayGiveUpUnsavedWork(AskYesNo, GivenUpBy(StaleStartNr));
}

void TRadvillkor::MarkMouseDown(int panel, int race, int startNr)
{
    // The question comes only when StartNrMarkPressActs says the press would change something; a
    // press that changes nothing is passed on without asking.
    if (StartNrMarkPressActs(race, startNr) && !MayChangeConditions())
        return;
    PressStartNrMark(ConditionOf(panel), panel, race, startNr);
}

void TRadvillkor::CountClick(int panel, int count)
{
    if (MayChangeConditions())
        ToggleStartNrForbiddenCount(ConditionOf(panel), count);
}

// "Nej" ticks the box back as the table holds it.
void TRadvillkor::AktivClick(int panel, bool ticked)
{
    // Qt has already toggled the box before clicked arrives, so on refusal PaintPanel sets it back
    // from StartNrCondActive.
    if (MayChangeConditions())
        SetStartNrConditionActive(ConditionOf(panel), ticked);
    else
        PaintPanel(panel);
}

void TRadvillkor::EditChange(int panel, const QString& text)
{
    // Each keystroke writes the comment straight into the table, without asking first.
    SetStartNrConditionComment(ConditionOf(panel), text);
}

void TRadvillkor::CopyClick(int panel)
{
    // The edit's current text is copied together with the condition.
    CopyStartNrCondition(ConditionOf(panel), Edit[panel]->text());
}

// Pasting nothing (nothing copied) changes nothing and asks nothing.
void TRadvillkor::PasteClick(int panel)
{
    if (StartNrCondClipboardFilled == 1 && !MayChangeConditions())
        return;
    if (PasteStartNrCondition(ConditionOf(panel)))
        Edit[panel]->setText(StartNrCondComments[ConditionOf(panel)]);
}

void TRadvillkor::DeleteClick(int panel)
{
    if (!MayChangeConditions())
        return;
    DeleteStartNrCondition(ConditionOf(panel));
    // The edit is cleared only after the condition is deleted; clear does not run EditChange.
    Edit[panel]->clear();
}

void TRadvillkor::NollaradvlkClick()
{
    // Short-circuit order: while a construction runs nothing is asked, and the unsaved-work
    // question comes only after the user has confirmed the clearing.
    if (ConstructionRunning() || !AskYesNo(ClearStartNrConditionsQuestion) || !MayChangeConditions())
        return;
    ClearAllStartNrConditions();
    for (QLineEdit* edit : {Edit[1], Edit[2]})
        edit->clear();
}

void TRadvillkor::PaintAll()
{
    for (int panel = 1; panel <= Panels; ++panel) {
        // The grid stops updating while its labels repaint, so the grid and all its cells redraw
        // once when updates are enabled again, not once per label.
        grids_[panel]->setUpdatesEnabled(false);
        PaintPanel(panel);
        grids_[panel]->setUpdatesEnabled(true);
    }
    SetTextIfDiffers(Vlkrubrik, StartNrUsedHeading());
    SetTextIfDiffers(Laktiva, StartNrActiveCaption());
}

// The condition's number, comment, "aktiv" box, marks and counts. Setting the box and the
// comment from the tables is not a user's change: their signals stay blocked.
void TRadvillkor::PaintPanel(int panel)
{
    // The condition number, comment and box are set before the marks and counts.
    const int c = ConditionOf(panel);
    SetTextIfDiffers(Vnr[panel], QString::number(c));
    if (Edit[panel]->text() != StartNrCondComments[c].str()) {
        const QSignalBlocker blocker(Edit[panel]);
        Edit[panel]->setText(StartNrCondComments[c]);
    }
    {
        const QSignalBlocker blocker(Aktiv[panel]);
        Aktiv[panel]->setChecked(StartNrCondActive[c] == 1);
    }
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int nr = 1; nr <= StartNumbers; ++nr) {
            // The caption is black where IsGroup holds for the start number's entry in
            // HorseGroups, and white otherwise.
            const bool selectable = IsGroup(HorseGroups[race][0][nr]);
            Paint(MarkLabels[panel][race][nr], ToQColor(GroupColours[StartNrMarkGroup(c, race, nr)]),
                  selectable ? QColor(Qt::black) : WhiteColour);
        }
    }
    for (int count = 0; count < Counts; ++count) {
        const CountLook look = StartNrCountLook(c, count);
        QLabel* label = CountLabels[panel][count];
        // A count that cannot be reached is disabled and shown white; allowed counts show lime and
        // forbidden ones red.
        label->setEnabled(look != CountLook::Impossible);
        Paint(label, CountColour(look), Qt::black);
    }
}

TRadvillkor* Radvillkor = nullptr;
