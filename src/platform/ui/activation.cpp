#include "platform/ui/activation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

// A window that the program has hidden is none, also where the platform made it active after the
// program hid it (VForm takes no activation then).
QWidget* ActiveShownWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

namespace {

int& OwnDialogDepth()
{
    static int depth = 0;
    return depth;
}

// The window that gave its activation to one of its own dialogs or to another program and has
// not had it back.
QPointer<QWidget>& ActivationLender()
{
    static QPointer<QWidget> lender;
    return lender;
}

// The window that had the activation last, as its own activation and its dialogs' tell it.
QPointer<QWidget>& ActivationHolder()
{
    static QPointer<QWidget> holder;
    return holder;
}

// The shown windows in the order they last became active, the latest first; a window leaves it as
// the program hides it.
QList<QPointer<QWidget>>& ActivationOrder()
{
    static QList<QPointer<QWidget>> order;
    return order;
}

void LeaveActivationOrder(const QWidget* window)
{
    ActivationOrder().removeIf([window](const QPointer<QWidget>& w) { return w.isNull() || w == window; });
}

// The own dialogs that stay open beside their openers (the help windows), each with its opener.
QHash<const QWidget*, QPointer<QWidget>>& DialogOpeners()
{
    static QHash<const QWidget*, QPointer<QWidget>> openers;
    return openers;
}

// The window whose activation a window's stands for: the opener of one of its own dialogs, else
// the window itself.
QWidget* ActivationOwner(QWidget* window)
{
    const QPointer<QWidget> opener = DialogOpeners().value(window);
    return opener ? opener.data() : window;
}

// The window active as dialog is shown becomes its opener.
void RecordOpener(QWidget* dialog)
{
    QWidget* active = ActiveShownWindow();
    QWidget* opener = active ? ActivationOwner(active) : nullptr;
    if (opener && opener != dialog)
        DialogOpeners().insert(dialog, opener);
    else
        DialogOpeners().remove(dialog);
}

// Another program takes the activation: the window active then gets it back as from one of its
// own dialogs.
void ProgramLosesActivation()
{
    QWidget* active = ActiveShownWindow();
    if (OwnDialogDepth() == 0 && active)
        ActivationLender() = ActivationOwner(active);
}

}  // namespace

OwnDialog::OwnDialog()
{
    ++OwnDialogDepth();
}

OwnDialog::OwnDialog(QWidget* stayingOpen) : OwnDialog()
{
    RecordOpener(stayingOpen);
}

OwnDialog::~OwnDialog()
{
    --OwnDialogDepth();
}

// One of an opener's own dialogs that becomes active takes the opener's activation as a loan when
// the opener had it last or had lent it already; any other window's activation ends every loan.
Activation RecordActivation(QWidget* window)
{
    QWidget* owner = ActivationOwner(window);
    const bool lentToOwnDialog =
        owner != window && (ActivationLender() == owner || ActivationHolder() == owner);
    const bool givenBack = ActivationLender() == window;
    ActivationLender() = lentToOwnDialog ? owner : nullptr;
    ActivationHolder() = owner;
    LeaveActivationOrder(window);
    ActivationOrder().prepend(window);
    return givenBack ? Activation::GivenBack : Activation::New;
}

void WindowLosesActivation(QWidget* window)
{
    if (OwnDialogDepth() > 0)
        ActivationLender() = ActivationOwner(window);
}

QWidget* LatestActiveWindow(const QWidget* besides)
{
    QWidget* active = ActiveShownWindow();
    if (active && active != besides)
        return active;
    for (const QPointer<QWidget>& window : ActivationOrder())
        if (window && window != besides && window->isVisible())
            return window;
    return nullptr;
}

void WindowHidden(QWidget* window)
{
    LeaveActivationOrder(window);
    for (QPointer<QWidget>* record : {&ActivationLender(), &ActivationHolder()})
        if (*record == window)
            *record = nullptr;
}

// A message box that is not one of a window's own dialogs: the window it takes the activation
// from counts as activated anew when the box closes.
void MessageBoxTakesActivation()
{
    if (OwnDialogDepth() > 0)
        return;
    ActivationLender() = nullptr;
    ActivationHolder() = nullptr;
}

void FollowApplicationState()
{
    // One connection per application object, however often this is called.
    static QPointer<QCoreApplication> followed;
    if (followed == QCoreApplication::instance())
        return;
    followed = QCoreApplication::instance();
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            ProgramLosesActivation();
    });
}
