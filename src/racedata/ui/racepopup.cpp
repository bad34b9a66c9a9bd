#include "racedata/ui/racepopup.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "platform/ui/colours.h"
#include "platform/ui/kit.h"
#include "racedata/popupcontent.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/racepopups.h"

namespace {

constexpr int LineLeft = 118;
// Right edges of the points, odds, streck and scaled streck columns.
constexpr int PointsRight = 17;
constexpr int OddsRight = 40;
constexpr int StreckRight = 75;
constexpr int ScaledRight = 108;
// The room that a popup keeps right of its widest line.
constexpr int RoomRightOfLines = 4;
// The close box and its "X" at their designed places, which they keep from the popup's right edge.
constexpr QRect CloseBox(290, 5, 17, 17);
constexpr QPoint CloseX(295, 6);
// The race with a double-click on "X" instead of a click.
constexpr int RaceClosedByDoubleClick = 5;

// A label that takes the size of its text and keeps its left or right edge.
QLabel* NewTextLabel(QWidget* parent, const QString& name, const QFont& font)
{
    return NewLabel(parent, name, QString(), {0, 0, 0, 0}, font);
}

// A right-aligned column's text never starts left of the popup's edge, where it would be cut.
void SetText(QLabel* label, const QString& text, Qt::Alignment edge, int x)
{
    label->setText(text);
    label->resize(label->sizeHint());
    label->move(edge == Qt::AlignRight ? std::max(x - label->width(), 0) : x, label->y());
}

// The race-data window's check box, checked or not; its design state when there is no window.
bool DataBoxChecked(QCheckBox* TData::*box, bool design)
{
    return Data ? (Data->*box)->isChecked() : design;
}

const QWidget* DataRowPanel(int race, int h)
{
    return Data ? Data->Panel[race][h] : nullptr;
}

}  // namespace

TRacePopup::TRacePopup(int race) : VForm(QString(), QSize(PopupDesignedWidth, 459)), race_(race)
{
    setObjectName(QStringLiteral("F%1%1").arg(race));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetBackground(this, ToQColor(PaleCream));
    setFont(SansFont(11));
    BuildHeadings();
    BuildLines();
}

// The column headings from left to right at their designed places, each moved right as far as
// it takes to stand a blank apart from the heading before it.
void TRacePopup::BuildHeadings()
{
    const QFont font = SansFont(11);
    QFont italic = font;
    italic.setItalic(true);
    struct Heading {
        const char* name;
        const char* caption;
        int left;
        bool italic;
        bool lastSlotOnly;
    };
    const Heading headings[] = {
        {"Label17", "P", 7, false, false},
        {"Label20", "Odds", 17, false, false},
        {"Label18", "Streck", 45, false, false},
        {"Label19", "Str-100", 78, true, true},
    };
    const int blank = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    int free = 0;
    for (const Heading& h : headings) {
        if (h.lastSlotOnly && race_ != RaceSlots)
            continue;
        QLabel* label = NewLabel(this, QString::fromLatin1(h.name), QString::fromLatin1(h.caption),
                                 {std::max(h.left, free), 0, 0, 14}, h.italic ? italic : font);
        label->adjustSize();
        free = label->geometry().right() + 1 + blank;
    }
    Label16 = NewLabel(this, QStringLiteral("Label16"), QStringLiteral("Avd. %1").arg(race_),
                       {144, 0, 60, 14}, SansFont(11, true));
    Label16->adjustSize();
    Shape1 = NewShape(this, QStringLiteral("Shape1"), CloseBox, Qt::white);
    Label21 =
        NewLabel(this, QStringLiteral("Label21"), QStringLiteral("X"), {CloseX, QSize(10, 15)}, SansFont(13));
    Label21->adjustSize();
    Shape1->installEventFilter(this);
    Label21->installEventFilter(this);
}

void TRacePopup::BuildLines()
{
    const QFont font = SansFont(11);
    QFont italic = font;
    italic.setItalic(true);
    for (int h = 1; h <= StartNumbers; ++h) {
        const int top = 29 * h - 1;
        const QString n = QString::number(h);
        Label[h] = NewTextLabel(this, QStringLiteral("Label") + n, font);
        LP[h] = NewTextLabel(this, QStringLiteral("LP") + n, font);
        LO[h] = NewTextLabel(this, QStringLiteral("LO") + n, font);
        LS[h] = NewTextLabel(this, QStringLiteral("LS") + n, font);
        LSP[h] = NewTextLabel(this, QStringLiteral("LSP") + n, italic);
        for (QLabel* label : {Label[h], LP[h], LO[h], LS[h], LSP[h]})
            label->move(label->x(), top);
        SetText(Label[h], n, Qt::AlignLeft, LineLeft);
    }
}

// On the race-data window's screen, whose work area bounds its width; placed once its lines have
// given it that width, which decides where a popup left of its race's column stands.
void TRacePopup::FormActivate()
{
    if (Data)
        setScreen(Data->screen());
    ShowTexts();
    PlaceLines();
    FollowDataWindow();
}

void TRacePopup::FollowDataWindow()
{
    if (Data)
        move(PopupLeft(race_, width(), Data->x(), Data->screen()->availableGeometry()),
             Data->y() + PopupTopOffset);
}

void TRacePopup::ShowTexts()
{
    const PopupSwitches switches{
        DataBoxChecked(&TData::CBPoeng, false), DataBoxChecked(&TData::CBOdds, false),
        DataBoxChecked(&TData::CBStreck, true), DataBoxChecked(&TData::CBStr100, true)};
    const PopupContent content = BuildPopupContent(race_, switches);
    for (int h = 1; h <= StartNumbers; ++h) {
        const PopupLine& line = content.lines[h];
        SetText(Label[h], line.line, Qt::AlignLeft, LineLeft);
        SetText(LP[h], line.points, Qt::AlignRight, PointsRight);
        SetText(LO[h], line.odds, Qt::AlignRight, OddsRight);
        SetText(LS[h], line.streck, Qt::AlignRight, StreckRight);
        if (!content.keepScaled)
            SetText(LSP[h], line.scaled, Qt::AlignRight, ScaledRight);
    }
    FitWidthToLines();
}

// Wider than designed where a line with a long name and driver needs it, so that every line
// shows whole; never wider than the work area of its screen, as no window is (SetClientWidth).
// The close box stays at the popup's right edge.
void TRacePopup::FitWidthToLines()
{
    int needed = PopupDesignedWidth;
    for (int h = 1; h <= StartNumbers; ++h)
        needed = std::max(needed, Label[h]->geometry().right() + 1 + RoomRightOfLines);
    SetClientWidth(needed);
    const QPoint widened(width() - PopupDesignedWidth, 0);
    Shape1->move(CloseBox.topLeft() + widened);
    Label21->move(CloseX + widened);
}

void TRacePopup::PlaceLines()
{
    for (int h = 1; h <= StartNumbers; ++h) {
        const QWidget* panel = DataRowPanel(race_, h);
        if (!panel)
            continue;
        for (int s = 1; s <= StartNumbers; ++s) {
            if (panel->y() != RowTops[s])
                continue;
            for (QLabel* label : {Label[h], LP[h], LO[h], LS[h], LSP[h]})
                label->move(label->x(), 29 * s - 1);
        }
        Label[h]->setVisible(!panel->isHidden());
    }
}

void TRacePopup::ClosePopup()
{
    RaceWindowOpen[race_] = 0;
    hide();
}

bool TRacePopup::eventFilter(QObject* watched, QEvent* event)
{
    const bool closeOnDoubleClick = race_ == RaceClosedByDoubleClick && watched == Label21;
    const QEvent::Type closing =
        closeOnDoubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease;
    if ((watched == Label21 || watched == Shape1) && event->type() == closing) {
        ClosePopup();
        return true;
    }
    if (watched == Label21 && event->type() == QEvent::MouseButtonDblClick)
        return true;  // a double-click on "X" is not a double-click on the popup
    return VForm::eventFilter(watched, event);
}

void TRacePopup::mouseDoubleClickEvent(QMouseEvent* event)
{
    ClosePopup();
    event->accept();
}

TRacePopup* RacePopup(int race)
{
    TRacePopup* const popups[RaceSlots + 1] = {nullptr, F11, F22, F33, F44, F55, F66, F77};
    return race >= 1 && race <= RaceSlots ? popups[race] : nullptr;
}

void ToggleRacePopup(int race)
{
    TRacePopup* popup = RacePopup(race);
    if (!popup)
        return;
    if (RaceWindowOpen[race] == 1) {
        popup->hide();
        RaceWindowOpen[race] = 0;
        return;
    }
    popup->FormActivate();
    popup->Show();
    for (int r = 1; r <= RaceSlots; ++r) {
        if (r != race && RacePopup(r)) {
            RacePopup(r)->hide();
            RaceWindowOpen[r] = 0;
        }
    }
    RaceWindowOpen[race] = 1;
}

void FollowDataWindowWithPopups()
{
    for (int r = 1; r <= RaceSlots; ++r)
        if (RaceWindowOpen[r] == 1 && RacePopup(r))
            RacePopup(r)->FollowDataWindow();
}

void HideRacePopups()
{
    for (int r = 1; r <= RaceSlots; ++r) {
        if (RacePopup(r))
            RacePopup(r)->hide();
        RaceWindowOpen[r] = 0;
    }
}
