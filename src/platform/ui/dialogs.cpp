#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/textfile.h"
#include "platform/ui/activation.h"
#include "platform/ui/form.h"
#include "platform/ui/kit.h"

DialogSeam& TestDialogs()
{
    static DialogSeam seam;
    return seam;
}

namespace {

int& LongRunDepth()
{
    static int depth = 0;
    return depth;
}

std::vector<std::function<void()>>& PutOff()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

LongRun::LongRun()
{
    ++LongRunDepth();
}

LongRun::~LongRun()
{
    if (--LongRunDepth() > 0)
        return;
    for (auto& action : std::exchange(PutOff(), {}))
        QTimer::singleShot(0, qApp, std::move(action));
}

bool LongRun::Active()
{
    return LongRunDepth() > 0;
}

void AfterLongRun(std::function<void()> action)
{
    if (LongRun::Active())
        PutOff().push_back(std::move(action));
    else
        action();
}

void SeamDialogTakesActivation()
{
    QWidget* active = QApplication::activeWindow();
    if (!TestDialogs().active || !TestDialogs().activating || !active)
        return;
    QApplication::setActiveWindow(nullptr);
    QMetaObject::invokeMethod(
        qApp,
        [window = QPointer<QWidget>(active)] {
            if (window)
                QApplication::setActiveWindow(window);
        },
        Qt::QueuedConnection);
}

namespace {

// A message box at least as wide as a title bar that shows its caption whole, however short its
// text: the box takes its layout's minimum width when shown, and a row of that width under its
// text and buttons keeps it so wide.
void KeepCaptionWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = TitleBarWidthFor(&box) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// The text with a zero-width space between each two characters of every run without a blank
// that is wider than widest in font: each such space is a place where a line may break.
QString BreakableRuns(const QString& text, const QFont& font, int widest)
{
    const QFontMetrics metrics(font);
    QString broken;
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && text[end].isSpace() == text[start].isSpace())
            ++end;
        const QString run = text.mid(start, end - start);
        if (run[0].isSpace() || metrics.horizontalAdvance(run) <= widest) {
            broken += run;
        } else {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run);
            for (int from = 0, to = graphemes.toNextBoundary(); to > 0;
                 from = to, to = graphemes.toNextBoundary())
                broken += (from > 0 ? QString(QChar(0x200B)) : QString()) + run.mid(from, to - from);
        }
        start = end;
    }
    return broken;
}

// What the box takes beside its text in the text's row (its margins, its icon): measured with
// the text as wide as the work area, beside which the box's other rows (the caption's room, the
// buttons) are narrow.
int RoomBesideText(QMessageBox& box, QLabel& label, int workWidth)
{
    const int own = label.minimumWidth();
    label.setMinimumWidth(workWidth);
    const int beside = box.layout()->totalMinimumSize().width() - workWidth;
    label.setMinimumWidth(own);
    return beside;
}

// A message box wraps its text only where it has a blank: a run without one (a long file name)
// widens the box, past the screen's edge, where the box cuts it. No run may make the box wider than
// half the work area (nor than the 1000 pixels that a message box takes at most): a longer one may
// break anywhere, as the text's words break; a text whose runs are shorter is left as it is. Only
// the box shows the breaks: the seam has recorded the text as the program gave it.
void LetLongRunsBreak(QMessageBox& box)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* screen = box.screen();
    if (!label || !screen || box.textFormat() == Qt::RichText ||
        (box.textFormat() == Qt::AutoText && Qt::mightBeRichText(box.text())))
        return;
    const int work = screen->availableGeometry().width();
    const int widest = std::min(work / 2, 1000) - RoomBesideText(box, *label, work);
    const QString broken = BreakableRuns(box.text(), label->font(), widest);
    if (broken != box.text())
        box.setText(broken);
}

// Whether the seam records the boxes without showing them.
bool SeamAnswersUnseen()
{
    return TestDialogs().active && !TestDialogs().realBoxes;
}

// The seam's next answer to a question: No when none is queued.
bool NextSeamAnswer()
{
    DialogSeam& seam = TestDialogs();
    if (seam.answers.empty())
        return false;
    const bool yes = seam.answers.front();
    seam.answers.pop_front();
    return yes;
}

// The seam's real boxes: answers its box as a user does, once the box is the active window and
// what its showing brought about has been delivered.
class AnswerWhenActive : public QObject {
public:
    AnswerWhenActive(QMessageBox& box, QMessageBox::StandardButton answer, std::function<void()> whileOpen)
        : QObject(&box), box_(box), answer_(answer), whileOpen_(std::move(whileOpen))
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &box_ && e->type() == QEvent::WindowActivate && !answering_) {
            answering_ = true;
            QTimer::singleShot(0, this, [this] { Answer(); });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    void Answer()
    {
        QCoreApplication::processEvents();
        if (whileOpen_)
            whileOpen_();
        box_.button(answer_)->click();
    }

    QMessageBox& box_;
    QMessageBox::StandardButton answer_;
    std::function<void()> whileOpen_;
    bool answering_ = false;
};

// Runs box modally; under the seam's real boxes it is answered with seamAnswer, and whileOpen
// runs just before. Returns what exec returns.
int ExecBox(QMessageBox& box, QMessageBox::StandardButton seamAnswer, std::function<void()> whileOpen = {})
{
    LetLongRunsBreak(box);
    if (TestDialogs().active)
        new AnswerWhenActive(box, seamAnswer, std::move(whileOpen));
    KeepAboveTheWindowItBlocks(&box);
    return box.exec();
}

// A notice with only an OK button and the application title, or its record in the seam. The
// text is plain: markup in it (a web server's answer) is shown as it is, with no links to follow
// and no pictures to load.
void ShowNotice(const QString& text, QMessageBox::Icon icon, QStringList& record)
{
    if (LongRun::Active()) {
        AfterLongRun([text, icon, &record] { ShowNotice(text, icon, record); });
        return;
    }
    MessageBoxTakesActivation();
    const auto noticed = [text] {
        if (TestDialogs().noticed)
            TestDialogs().noticed(text);
    };
    if (SeamAnswersUnseen()) {
        SeamDialogTakesActivation();
        record << text;
        noticed();
        return;
    }
    if (TestDialogs().active)
        record << text;
    QMessageBox box(icon, ApplicationTitle, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    KeepCaptionWhole(box);
    ExecBox(box, QMessageBox::Ok, noticed);
}

// A question's answer: from the seam while it answers unseen, else from the box, which the seam's
// real boxes answer with the queued answer: yes or no.
bool AskWith(QMessageBox& box, QMessageBox::StandardButton yes, QMessageBox::StandardButton no)
{
    DialogSeam& seam = TestDialogs();
    if (seam.active)
        seam.questions << box.text();
    if (SeamAnswersUnseen()) {
        SeamDialogTakesActivation();
        return NextSeamAnswer();
    }
    const QMessageBox::StandardButton seamAnswer = seam.active && NextSeamAnswer() ? yes : no;
    return ExecBox(box, seamAnswer) == yes;
}

}  // namespace

void ShowMessage(const QString& text)
{
    ShowNotice(text, QMessageBox::Information, TestDialogs().messages);
}

void ShowErrorMessage(const QString& text)
{
    ShowNotice(text, QMessageBox::Critical, TestDialogs().errors);
}

void ShowSaveOrPrintMessage(const QString& text)
{
    const OwnDialog ownDialog;
    ShowMessage(text);
}

void ShowSaveOrPrintError(const QString& text)
{
    const OwnDialog ownDialog;
    ShowErrorMessage(text);
}

bool AskYesNo(const QString& text)
{
    MessageBoxTakesActivation();
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    return AskWith(box, QMessageBox::Yes, QMessageBox::No);
}

bool MayReplaceFile(const QString& path)
{
    const OwnDialog ownDialog;
    const QString refusal = RefusalToReplace(path);
    if (!refusal.isEmpty()) {
        ShowErrorMessage(refusal);
        return false;
    }
    const QFileInfo file(path);
    return !file.exists() || AskYesNo(QStringLiteral("Ska filen %1 skrivas över?").arg(file.fileName()));
}

bool AskOkCancel(const QString& text)
{
    MessageBoxTakesActivation();
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Ok | QMessageBox::Cancel);
    return AskWith(box, QMessageBox::Ok, QMessageBox::Cancel);
}

namespace {

// A Yes/No box that tells a dismissal apart from No: Escape and the close box set Cancelled.
class CancellableQuestion : public QMessageBox {
public:
    explicit CancellableQuestion(const QString& text)
        : QMessageBox(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No)
    {
    }
    bool Cancelled() const { return cancelled_; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->matches(QKeySequence::Cancel)) {
            cancelled_ = true;
            reject();
            return;
        }
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        cancelled_ = true;
        QMessageBox::closeEvent(e);
    }

private:
    bool cancelled_ = false;
};

}  // namespace

namespace {

Answer AskCancellable(const QString& text, bool withCancelButton)
{
    MessageBoxTakesActivation();
    CancellableQuestion box(text);
    QAbstractButton* cancel = withCancelButton ? box.addButton(QMessageBox::Cancel) : nullptr;
    const bool yes = AskWith(box, QMessageBox::Yes, QMessageBox::No);
    if (box.Cancelled() || (cancel && box.clickedButton() == cancel))
        return Answer::Cancel;
    return yes ? Answer::Yes : Answer::No;
}

}  // namespace

Answer AskYesNoEscapeCancels(const QString& text)
{
    return AskCancellable(text, false);
}

Answer AskYesNoWithCancelButton(const QString& text)
{
    return AskCancellable(text, true);
}

namespace {

// The folder of the system last opened or saved; empty: the folder the program was started from.
QString& FileDialogFolder()
{
    static QString folder;
    return folder;
}

// Where a file dialog starts: the file it proposes, else the folder of the last system.
QString DialogStart(const QString& startName)
{
    return startName.isEmpty() ? FileDialogFolder() : startName;
}

// Turns a "Text (*.ext)|*.ext" filter into Qt's "Text (*.ext)".
QString QtFilter(const QString& filter)
{
    const int bar = filter.indexOf(QLatin1Char('|'));
    return bar < 0 ? filter : filter.left(bar);
}

// Qt's own open or save dialog; it shows the files' sizes and dates in Swedish
// (ShowEveryFileDialogInSwedish). Both pass a typed name on whether or not a file of that name
// exists: an open dialog's caller puts its own extension to it ("mitt" reads mitt.odg) and
// tells of a missing file in its own words.
QString RunFileDialog(QWidget* parent, const QString& filter, const QString& startName,
                      QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, QString(), startName, QtFilter(filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString NextSeamFileName(const QString& proposed)
{
    SeamDialogTakesActivation();
    DialogSeam& seam = TestDialogs();
    seam.proposedNames << proposed;
    if (seam.fileNames.empty())
        return QString();
    const QString name = seam.fileNames.front();
    seam.fileNames.pop_front();
    return name;
}

}  // namespace

QString ChooseOpenFileName(QWidget* parent, const QString& filter, const QString& startName)
{
    const OwnDialog ownDialog;
    if (TestDialogs().active)
        return NextSeamFileName(DialogStart(startName));
    return RunFileDialog(parent, filter, DialogStart(startName), QFileDialog::AcceptOpen);
}

QString ChooseSaveFileName(QWidget* parent, const QString& filter, const QString& startName)
{
    const OwnDialog ownDialog;
    if (TestDialogs().active)
        return NextSeamFileName(DialogStart(startName));
    return RunFileDialog(parent, filter, DialogStart(startName), QFileDialog::AcceptSave);
}

void OpenFileDialogsBeside(const QString& systemFile)
{
    FileDialogFolder() = QFileInfo(systemFile).absolutePath();
}

void ForgetFileDialogFolder()
{
    FileDialogFolder().clear();
}

namespace {

// The window that the user is at, else the main window.
QWidget* WindowBlockedBy(const QWidget* modal)
{
    QWidget* latest = LatestActiveWindow(modal);
    QWidget* blocked = latest ? latest : MainFormWidget();
    return blocked != modal ? blocked : nullptr;
}

// Whether the window stays on top by its own design (a race popup, a start-list window, a
// condition window): its widget carries the flag, which its shown window gives up while a modal
// window is up.
bool StaysOnTopByDesign(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether the window system keeps the window on top: a window on top by design, a modal window
// shown while one of those is shown, the window of a long run's "Avbryt" (runguard.h).
bool KeptOnTop(const QWidget* window)
{
    return window->windowHandle() && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

void KeepOnTop(QWidget* window, bool onTop)
{
    if (window->windowHandle() && KeptOnTop(window) != onTop)
        window->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

bool IsModalWindow(const QWidget* window)
{
    return window->isWindow() && window->isModal() && !StaysOnTopByDesign(window);
}

// Whether a shown window of the program other than window is one that matches.
template <typename Matches>
bool AnotherShownWindow(const QWidget* window, Matches matches)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window, matches](const QWidget* other) {
        return other != window && other->isVisible() && matches(other);
    });
}

// Every window of the program that stays on top by design, shown or not: kept on top again, or
// brought down among the ordinary windows.
void KeepThoseOnTopByDesign(bool onTop)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (StaysOnTopByDesign(window))
            KeepOnTop(window, onTop);
}

// The window manager raises the window that a modal window is transient for together with it
// as it shows it: the shown windows on top by design, brought down, are raised after that, once
// the event loop runs, so that they lie just under the modal windows and not behind the main
// window.
void RaiseThoseOnTopByDesignOverTheOthers()
{
    QTimer::singleShot(0, qApp, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (StaysOnTopByDesign(window) && window->isVisible() && !KeptOnTop(window))
                window->raise();
    });
}

// The window manager keeps a window that stays on top above every ordinary window, a modal one
// transient for an ordinary window too, which would lie under it unseen while it swallows every
// click; and it raises a window that the user clicks or activates (a task bar, Alt+Tab) above
// the others of its layer. So a modal window shown while a window of the program stays on top
// stays on top itself, and the windows on top by design come down among the ordinary windows
// until the last modal window is hidden, and so does one of them that is shown meanwhile: no
// raising of one of them brings it over the modal window. The flag goes on the shown window
// (changing the widget's flags would re-create it); a modal window gives it up as it is hidden:
// shown modeless later, it is an ordinary window.
class ModalWindowsOnTop : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const bool shown = e->type() == QEvent::Show;
        if ((!shown && e->type() != QEvent::Hide) || e->spontaneous() || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (IsModalWindow(window) && shown)
            ModalShown(window);
        else if (IsModalWindow(window))
            ModalHidden(window);
        else if (shown && StaysOnTopByDesign(window) && AnotherShownWindow(window, IsModalWindow))
            KeepOnTop(window, false);
        return false;
    }

private:
    static void ModalShown(QWidget* modal)
    {
        const bool onTop = AnotherShownWindow(
            modal, [](const QWidget* other) { return StaysOnTopByDesign(other) || KeptOnTop(other); });
        KeepOnTop(modal, onTop);
        if (!onTop)
            return;
        KeepThoseOnTopByDesign(false);
        RaiseThoseOnTopByDesignOverTheOthers();
    }

    static void ModalHidden(QWidget* modal)
    {
        KeepOnTop(modal, false);
        if (!AnotherShownWindow(modal, IsModalWindow))
            KeepThoseOnTopByDesign(true);
    }
};

}  // namespace

void KeepModalWindowsAboveThoseOnTop()
{
    static bool installed = false;
    if (!installed)
        qApp->installEventFilter(new ModalWindowsOnTop(qApp));
    installed = true;
}

// Only a window of a dialog's type is transient for another on X (WM_TRANSIENT_FOR); the type is
// set while the window is hidden, and its platform window is made first so that it has one to
// record its transient parent in.
void KeepAboveTheWindowItBlocks(QWidget* modal)
{
    QWidget* blocked = WindowBlockedBy(modal);
    if (blocked == nullptr)
        return;
    if (modal->windowType() != Qt::Dialog && !modal->isVisible())
        modal->setWindowFlags((modal->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    blocked->winId();
    modal->winId();
    modal->windowHandle()->setTransientParent(blocked->windowHandle());
}

void ShowModal(QWidget* window)
{
    KeepAboveTheWindowItBlocks(window);
    DialogSeam& seam = TestDialogs();
    if (seam.active) {
        seam.modalWindows << window->metaObject()->className();
        window->show();
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->exec();
        return;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}
