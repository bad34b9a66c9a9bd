#pragma once
// The base of every window: a fixed-size top-level window that is created once at start,
// hidden on close, shown modeless (Show) or modal (ShowModal), with the create, activate and
// first-show hooks that the windows use. A window is never narrower than a title bar needs to
// show its caption (the kit's TitleBarWidthFor) where the work area has room for that, and a
// caption never makes it wider than the work area. A window larger than the work area of its
// screen takes at most the work area, and scrolls its whole client area where the client area
// does not fit; the frame that the window manager draws counts once it has answered, whenever its
// answer comes. Wherever the program places a window, and whenever a shown one is resized,
// its title bar lies on the screen, and the whole window where it fits; controls that lie
// outside what the window shows take no keyboard focus. Controls that a window keeps wholly
// outside the client area it is built with (the dummy race slot's) never show and take no click,
// however wide a caption makes the window: beyond its controls a wider window shows nothing.

#include <QDialog>
#include <functional>

#include "platform/ui/placement.h"

class QScrollArea;

class VForm : public QDialog {
    Q_OBJECT
public:
    // caption: the window's caption; clientSize: its fixed client area.
    VForm(const QString& caption, QSize clientSize, QWidget* parent = nullptr);

    void Show();
    void ShowModal();

    // Run once by the window registry after the window's global reference is set.
    virtual void FormCreate() {}
    // Brings the window's own widget state (what no table holds) back to how it was after
    // FormCreate; the window tests call it between tests.
    virtual void ResetToStartState() {}

    // The field that holds the window's focus takes the value typed there as its leave would
    // take it, and keeps the focus. A field is left only for another control of its window, so
    // a value typed and not left counts for a save or a question about unsaved work only once
    // this has run.
    void TakeTypedValue();

    // On a screen narrower than 800 pixels the client area moves into a scroll area with both
    // scroll bars on, as the main window's does; on a wider screen nothing changes. Called by
    // the create handler of each window that the placement rule names.
    void ScrollOnNarrowScreen(QSize screen);
    void ScrollOnNarrowScreen();  // on the primary screen

protected:
    // Runs each time the window becomes the active window; not when it gets the activation
    // back from one of its own dialogs or from another program (platform/ui/activation.h).
    virtual void FormActivate() {}
    // Runs each time the program shows the window; not when it is restored after being
    // minimised.
    virtual void FormShow() {}

    // The window's width, which its content sets (a race popup's lines), as the width of the
    // client area it is built with: controls that it moves into the room beyond show. Bounded as
    // every window is: never wider than the work area of its screen with its frame
    // (RoomOnWorkArea); what lies beyond is cut, and nothing scrolls.
    void SetClientWidth(int width);
    // The window's size as its content sets it (a start list's rows): widened for its caption and
    // bounded by the work area as every window is; where it scrolls its client area, the client
    // area takes the size. The client area that it is built with stays.
    void SetContentSize(QSize size);
    // Moves the window on creation as the placement rules say for wide screens.
    void ShiftOnCreate(WideScreenShift shift);
    // Centres the window over the main window when it is first shown.
    void CentreOverMainWhenFirstShown() { centreOverMain_ = true; }
    // Centres the window on the screen when it is first shown (the main window).
    void CentreOnScreenWhenFirstShown() { centreOnScreen_ = true; }
    // Makes each later showing of the window one of the own dialogs of the window that is active
    // then (a help window; platform/ui/activation.h): that window gets its activation back from it
    // as from the platform's dialogs. Shows nothing.
    void SetOwnDialogOfItsOpener() { ownDialogOfItsOpener_ = true; }

    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Runs show, which shows the window, as an own dialog of the active window where it is one.
    void RunShowing(const std::function<void()>& show);
    void StandOnItsOwn();
    // The window on the screen, title bar included where it has one (placement.h's OuterRect),
    // and a move that puts its top-left at topLeft.
    QRect OuterGeometry() const;
    void MoveOuterTo(QPoint topLeft);
    void PlaceOnFirstShow();
    void KeepOnWorkArea();
    void KeepFocusOffUnseenControls();
    void HideControlsOutsideClientArea();
    QScrollArea* ClientScrollArea();
    QScrollArea* WholeClientScrollArea() const;
    void SetFixedSizeWithScrollArea(QSize size);
    QSize RoomOnWorkArea() const;
    int CaptionWidth() const;
    int ControlsWidth() const;
    void FitIntoWorkArea();
    void FitIntoWorkAreaAsAnswered();
    void AnswerExposure();
    void WatchExposure();
    void WidenForCaption();

    QSize clientSize_;                      // the client area that the window is built with
    QWidget* outsideClientArea_ = nullptr;  // hidden; holds the controls kept outside it
    bool centreOverMain_ = false;
    bool centreOnScreen_ = false;
    bool shownOnce_ = false;
    bool placedAwaitingFrame_ = false;  // shown where the program placed it, not yet exposed
    bool ownDialogOfItsOpener_ = false;
    QObject* exposureWatch_ = nullptr;  // on the window system's window
};

// Before a save and before a question about unsaved work: every shown window takes the value
// typed in its focused field (VForm::TakeTypedValue), whichever window is active.
void TakeEveryTypedValue();

// The user closes a shown window (its close box, Alt+F4, a close put off during a long run): the
// window keeps what it holds, so its focused field takes the value typed there first, before the
// window's own close handling asks about it; once hidden, the field is never left. "Stäng" and
// "Tillbaka" take the focus before they close, which leaves the field; the program's own closes
// of a window whose tables were replaced (a load, a recount) take nothing.
void TakeTypedValueAsItCloses(QWidget* window);

// The main window that other windows centre over; set by the registry.
QWidget*& MainFormWidget();
