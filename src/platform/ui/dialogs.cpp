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
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/textfile.h"
#include "platform/ui/activation.h"
#include "platform/ui/form.h"
#include "platform/ui/kit.h"
#include "platform/ui/modalstacking.h"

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
