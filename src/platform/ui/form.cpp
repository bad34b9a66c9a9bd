#include "platform/ui/form.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/ui/activation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"

namespace {

bool HasTitleBar(const QWidget* window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Whether any of the control shows in its window: what a scroll area scrolls counts as shown.
bool ShowsInItsWindow(const QWidget* control)
{
    QRect visible = control->rect();
    for (const QWidget* w = control; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (parent->objectName() == QLatin1String("qt_scrollarea_viewport"))
            break;
        visible &= QRect(control->mapFrom(parent, QPoint(0, 0)), parent->size());
    }
    return !visible.isEmpty();
}

// The control that has the focus after a field's leave: the field, or, where the leave closed
// it (a grid's cell editor), the nearest control around it that takes the focus.
void FocusAgainAfterLeave(QWidget* field)
{
    for (QWidget* w = field; w && !w->isWindow(); w = w->parentWidget())
        if (w->isVisible() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Runs exposed each time the window system exposes the window it watches.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QObject* parent, std::function<void()> exposed)
        : QObject(parent), exposed_(std::move(exposed))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Expose)
            exposed_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> exposed_;
};

}  // namespace

void TakeEveryTypedValue()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<VForm*>(window); form && form->isVisible())
            form->TakeTypedValue();
}

void TakeTypedValueAsItCloses(QWidget* window)
{
    if (auto* form = qobject_cast<VForm*>(window); form && form->isVisible())
        form->TakeTypedValue();
}

QWidget*& MainFormWidget()
{
    static QWidget* main = nullptr;
    return main;
}

VForm::VForm(const QString& caption, QSize clientSize, QWidget* parent)
    : QDialog(parent), clientSize_(clientSize)
{
    setFixedSize(clientSize);
    setWindowTitle(caption);  // after the size, which the caption may widen
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void VForm::Show()
{
    StandOnItsOwn();
    RunShowing([this] {
        show();
        raise();
        activateWindow();
    });
}

void VForm::ShowModal()
{
    RunShowing([this] { ::ShowModal(this); });
}

// A window shown modeless after a modal showing is a window of its own again, transient for none
// (KeepAboveTheWindowItBlocks).
void VForm::StandOnItsOwn()
{
    if (windowType() != Qt::Dialog || isVisible())
        return;
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    if (windowHandle())
        windowHandle()->setTransientParent(nullptr);
}

void VForm::RunShowing(const std::function<void()>& show)
{
    if (!ownDialogOfItsOpener_) {
        show();
        return;
    }
    const OwnDialog ownDialog(this);
    show();
}

// In the active window the focus leaves the field and comes back, as a click elsewhere and back
// would do. A field of another window lost only the keyboard with its window's activation, which
// its leave ignores: it is told of its leave itself.
void VForm::TakeTypedValue()
{
    QWidget* field = focusWidget();
    if (field == nullptr)
        return;
    if (!field->hasFocus()) {
        QFocusEvent leave(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, &leave);
        return;
    }
    field->clearFocus();
    FocusAgainAfterLeave(field);
}

void VForm::ScrollOnNarrowScreen(QSize screen)
{
    if (!NeedsHorizontalScrollBar(screen))
        return;
    QScrollArea* area = ClientScrollArea();
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// The scroll area that holds the whole client area: the window's own where it has one (the
// main window's), else a new one that the client area's controls move into. It takes no
// keyboard focus: Tab goes from control to control, and a focused control scrolls into view.
// The client area is the window's size less the empty room that a caption adds beside the
// controls, so that the window scrolls sideways only where its controls need it.
QScrollArea* VForm::ClientScrollArea()
{
    if (QScrollArea* area = WholeClientScrollArea())
        return area;
    HideControlsOutsideClientArea();  // before the client area's width is measured
    auto* client = new QWidget;
    client->setFixedSize(std::min(width(), ControlsWidth()), height());
    client->setAutoFillBackground(true);
    client->setPalette(palette());
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool hidden = child->isHidden();
        child->setParent(client);
        child->setVisible(!hidden);
    }
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("ScrollArea"));
    area->setGeometry(rect());
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(client);
    area->show();  // also when the window is being shown
    return area;
}

// The scroll area over the whole window, where the window has one.
QScrollArea* VForm::WholeClientScrollArea() const
{
    for (auto* area : findChildren<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        if (area->geometry() == rect())
            return area;
    return nullptr;
}

// The window takes size; a scroll area over the whole window stays over the whole window.
void VForm::SetFixedSizeWithScrollArea(QSize size)
{
    QScrollArea* area = WholeClientScrollArea();
    setFixedSize(size);
    if (area)
        area->setGeometry(rect());
}

// The largest window that the work area of its screen takes with the window's frame and title bar.
// The frame is the plausible part of what the window system reports now (OuterGeometry); the
// window manager's answer brings the frame it draws (FitIntoWorkAreaAsAnswered).
QSize VForm::RoomOnWorkArea() const
{
    const QScreen* on = screen();
    if (!on)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return on->availableGeometry().size() - (OuterGeometry().size() - size());
}

// The width that the window's controls take, hidden ones too (a window shows them in their
// time), and at least the client area that the window is built with; the controls kept outside
// it do not count.
int VForm::ControlsWidth() const
{
    int right = clientSize_.width();
    for (const QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (control != outsideClientArea_ && !control->isWindow())
            right = std::max(right, control->geometry().right() + 1);
    return right;
}

// A window whose frame (client area and title bar) is larger than the work area shrinks to
// the work area. Where its client area does not fit, its scroll area scrolls the whole client
// area: scroll bars that the window keeps off turn on where they are needed. Where only the empty
// room that a caption adds beside the controls is cut, nothing needs to scroll. A window that
// fits is left as it is.
void VForm::FitIntoWorkArea()
{
    const QSize room = RoomOnWorkArea();
    if (room.width() <= 0 || room.height() <= 0 || (width() <= room.width() && height() <= room.height()))
        return;
    if (ControlsWidth() > room.width() || height() > room.height()) {
        QScrollArea* area = ClientScrollArea();
        if (area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        if (area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    SetFixedSizeWithScrollArea(size().boundedTo(room));
}

void VForm::ScrollOnNarrowScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ScrollOnNarrowScreen(screen->size());
}

void VForm::SetClientWidth(int width)
{
    const int bounded = std::min(width, RoomOnWorkArea().width());
    clientSize_.setWidth(bounded);
    setFixedWidth(bounded);
}

void VForm::ShiftOnCreate(WideScreenShift shift)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(ShiftedForScreen(pos(), screen->size(), shift));
}

// A window is never narrower than a title bar needs to show its caption whole, whatever caption
// it is given, as far as the work area has room: a caption never makes it wider than the work
// area, and the window manager shortens one that does not fit there. The width follows the
// caption at the screen's resolution.
void VForm::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowTitleChange)
        WidenForCaption();
    QDialog::changeEvent(e);
}

// The width that the caption takes, as far as the work area has room for it.
int VForm::CaptionWidth() const
{
    return std::min(TitleBarWidthFor(this), RoomOnWorkArea().width());
}

// A shown window is fitted into the work area after its caption or its content set its width
// (resizeEvent keeps it on it).
void VForm::WidenForCaption()
{
    const int needed = CaptionWidth();
    if (width() < needed)
        SetFixedSizeWithScrollArea({needed, height()});
    if (isVisible())
        FitIntoWorkArea();
}

void VForm::SetContentSize(QSize size)
{
    if (QScrollArea* area = WholeClientScrollArea())
        area->widget()->setFixedSize(size);
    // One resize to the width that the caption takes too: a narrower size asked for first, which the
    // window manager may answer after the widening, would leave the window too narrow.
    SetFixedSizeWithScrollArea({std::max(size.width(), CaptionWidth()), size.height()});
    WidenForCaption();
}

// Coming back from one of its own dialogs or from another program (activation.h) is no new
// activation. A window that the program has hidden takes no activation and loses none: the
// window system answers a showing in its own time (a window manager maps and focuses the window),
// and an answer that comes after the program hid the window again is not the user coming to it.
// A window that the window system hides (minimised) is not hidden by the program and stays
// visible to it. The window system's close of a window is the user's (its close box, Alt+F4).
bool VForm::event(QEvent* e)
{
    if (e->type() == QEvent::WinIdChange && windowHandle())
        WatchExposure();
    if (e->type() == QEvent::Close && e->spontaneous())
        TakeTypedValueAsItCloses(this);
    if (e->type() == QEvent::WindowDeactivate && isVisible())
        WindowLosesActivation(this);
    if (e->type() == QEvent::Hide && !e->spontaneous())
        WindowHidden(this);
    if (e->type() == QEvent::WindowActivate && isVisible() && RecordActivation(this) == Activation::New)
        FormActivate();
    return QDialog::event(e);
}

// The frame as the window system reports it now (the widget keeps the frame it was last told of
// until the window manager next moves or resizes the window, which may come long after the window
// manager has framed it), bounded to what a window manager draws (PlausibleFrame).
QRect VForm::OuterGeometry() const
{
    const QMargins reported = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect frame = geometry().marginsAdded(PlausibleFrame(reported));
    return HasTitleBar(this) ? OuterRect(geometry(), frame) : frame;
}

void VForm::MoveOuterTo(QPoint topLeft)
{
    move(pos() + (topLeft - OuterGeometry().topLeft()));
}

void VForm::PlaceOnFirstShow()
{
    const QWidget* main = MainFormWidget();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize own = OuterGeometry().size();
    if (centreOnScreen_ && screen)
        MoveOuterTo(CentredOver(QRect(QPoint(0, 0), screen->size()), own, screen->virtualGeometry()));
    else if (centreOverMain_ && main && main != this && main->screen())
        MoveOuterTo(CentredOver(OuterRect(main->geometry(), main->frameGeometry()), own,
                                main->screen()->availableGeometry()));
}

void VForm::KeepOnWorkArea()
{
    if (!screen())
        return;
    const QRect outer = OuterGeometry();
    const QPoint onScreen = TitleBarOnArea(outer, screen()->availableGeometry());
    if (onScreen != outer.topLeft())
        MoveOuterTo(onScreen);
}

// The windows keep controls that the user never sees outside their client area (the dummy race
// slot's edits, for example), with their values; Tab must not walk into them, where a typed
// value would change what the user cannot see.
void VForm::KeepFocusOffUnseenControls()
{
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus && !ShowsInItsWindow(control))
            control->setFocusPolicy(Qt::NoFocus);
}

// The windows keep controls that the user never sees wholly outside the client area they are
// built with (the dummy race slot's, with their values). A caption that widens the window would
// bring them into view, where a click would change what the window never shows, and a window's
// own code shows and hides them with their race's: they move into a child that stays hidden, where
// each keeps its own shown or hidden state, its place and its value.
void VForm::HideControlsOutsideClientArea()
{
    const QRect client(QPoint(0, 0), clientSize_);
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (control == outsideClientArea_ || control->isWindow() || client.intersects(control->geometry()))
            continue;
        if (!outsideClientArea_) {
            outsideClientArea_ = new QWidget(this);
            outsideClientArea_->setObjectName(QStringLiteral("OutsideClientArea"));
            outsideClientArea_->hide();
        }
        const bool hidden = control->isHidden();
        control->setParent(outsideClientArea_);
        control->setVisible(!hidden);
    }
}

void VForm::showEvent(QShowEvent* e)
{
    HideControlsOutsideClientArea();
    FitIntoWorkArea();
    if (!shownOnce_) {
        shownOnce_ = true;
        PlaceOnFirstShow();
    }
    placedAwaitingFrame_ = testAttribute(Qt::WA_Moved);
    if (placedAwaitingFrame_)
        KeepOnWorkArea();
    KeepFocusOffUnseenControls();
    QDialog::showEvent(e);
    // A window restored from the task bar gets a show event from the window system; that
    // is not a showing of the window.
    if (!e->spontaneous())
        FormShow();
}

// Every move by the program (a designed place, a shift, a centring, a place beside another
// window) comes here unspontaneously; the user's own moves are the window system's, which keep
// the window where the user put it, as are the window manager's answers. A window that the
// program never placed is placed by the window system.
void VForm::moveEvent(QMoveEvent* e)
{
    QDialog::moveEvent(e);
    if (e->spontaneous())
        FitIntoWorkAreaAsAnswered();
    else if (testAttribute(Qt::WA_Moved))
        KeepOnWorkArea();
}

// A shown window that is resized (a caption, the rows it shows) keeps its title bar and close box
// on the work area: it moves back where it would reach past the work area's edge. The window
// manager answers a resize of the program's in its own time, as a resize of its own that may
// still hold an earlier size: that resize is kept on the work area as the program's are. The
// first showing's own fitting comes before the window is placed, which keeps it on the work area.
void VForm::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!shownOnce_ || !isVisible())
        return;
    if (e->spontaneous())
        FitIntoWorkAreaAsAnswered();
    KeepOnWorkArea();
}

// The window manager's answer to a showing (the window exposed), a move or a resize is where the
// frame that it draws around the window becomes known (a window first shown knows none, and one
// being resized may report the frame of its former size): a shown window takes the width for its
// caption that the work area has room for with that frame, and fits into the work area again.
void VForm::FitIntoWorkAreaAsAnswered()
{
    if (isVisible())
        WidenForCaption();
}

// A window manager frames a window as it first maps it, and exposes it then: no move or resize
// need tell the window of it. A window that the program placed is kept on the work area with that
// frame once, as its showing placed it before the frame was known; later exposures leave it where
// the user put it.
void VForm::WatchExposure()
{
    if (!exposureWatch_)
        exposureWatch_ = new ExposureWatch(this, [this] { AnswerExposure(); });
    windowHandle()->installEventFilter(exposureWatch_);
}

void VForm::AnswerExposure()
{
    FitIntoWorkAreaAsAnswered();
    if (placedAwaitingFrame_ && isVisible()) {
        placedAwaitingFrame_ = false;
        KeepOnWorkArea();
    }
}

void VForm::keyPressEvent(QKeyEvent* e)
{
    // Escape does not close a window of this program; only its close box or its buttons do.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}
