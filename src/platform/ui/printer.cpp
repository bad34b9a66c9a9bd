#include "platform/ui/printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontMetricsF>
#include <QHash>
#include <QPen>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <sys/resource.h>

#include "platform/numbers.h"
#include "platform/printcanvas.h"
#include "platform/textfile.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs.h"

namespace {

const QString PrintFileFilter = QStringLiteral("PDF (*.pdf)|*.pdf");
const QString PrintFileExtension = QStringLiteral(".pdf");

QPrinter*& PrinterInUse()
{
    // Kept for the whole run, past the end of the application object.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return printer;
}

// A fresh printer with the choices of old: the printer or file, the page and the copies.
QPrinter* PrinterLike(const QPrinter& old)
{
    auto* fresh = new QPrinter(QPrinter::HighResolution);
    if (old.outputFormat() == QPrinter::NativeFormat)
        fresh->setPrinterName(old.printerName());
    else
        fresh->setOutputFormat(old.outputFormat());
    if (!old.outputFileName().isEmpty())
        fresh->setOutputFileName(old.outputFileName());
    fresh->setPageLayout(old.pageLayout());
    fresh->setFullPage(old.fullPage());
    fresh->setCopyCount(old.copyCount());
    fresh->setCollateCopies(old.collateCopies());
    fresh->setPageOrder(old.pageOrder());
    fresh->setColorMode(old.colorMode());
    fresh->setDuplex(old.duplex());
    fresh->setPaperSource(old.paperSource());
    return fresh;
}

QPrinter& SharedPrinter()
{
    return *PrinterInUse();
}

void RenewPrinter()
{
    QPrinter*& printer = PrinterInUse();
    QPrinter* failed = printer;
    printer = PrinterLike(*failed);
    delete failed;
}

// The PDF's end-of-file marker, which the printer writes last. The file is opened as every
// reader opens one: a named pipe put at its name is refused, never waited on.
bool PrintedFileIsWhole(const QString& path)
{
    constexpr qint64 tail = 32;
    QFile file;
    if (!OpenRegularFile(file, path) || !file.seek(std::max<qint64>(0, file.size() - tail)))
        return false;
    return file.read(tail).trimmed().endsWith("%%EOF");
}

// Less room than this left beside a print that stopped short counts as a full disk: a write
// that does not fit fills the disk to its last block before it fails.
constexpr qint64 FullDiskRoom = 1 << 20;

// Why the print written into part stopped short, as far as the system shows it: the part reached
// the largest file that the program may write (a shell's "ulimit -f"), or the disk it is on has
// no room left; else only that the file did not come out whole.
QString WhyPrintWasCut(const QString& part)
{
    const QFileInfo written(part);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        written.size() >= static_cast<qint64>(limit.rlim_cur))
        return QStringLiteral("filen får inte bli större än %1 byte")
            .arg(WithThousandsBlanks(static_cast<qint64>(limit.rlim_cur)));
    if (QStorageInfo(written.absolutePath()).bytesAvailable() < FullDiskRoom)
        return QStringLiteral("disken är full");
    return QStringLiteral("filen blev inte hel");
}

// What the user is told of a print into target that stopped short: the file and why.
QString PrintIntoFileCutMessage(const QString& target, const QString& part)
{
    return QStringLiteral("Utskriften till filen %1 kunde inte slutföras: %2.")
        .arg(QDir::toNativeSeparators(target), WhyPrintWasCut(part));
}

// The file that the print in progress replaces once it is whole; empty while no print to a
// file is in progress.
QString& PrintTarget()
{
    static QString target;
    return target;
}

// A new empty file beside target for the print to go into, with target's permissions (those of
// a new file when there is none); empty when none can be made.
QString PartFileBeside(const QString& target)
{
    QTemporaryFile part(target + QStringLiteral(".XXXXXX"));
    part.setAutoRemove(false);
    if (!part.open())
        return QString();
    const QFileInfo existing(target);
    part.setPermissions(existing.exists() ? existing.permissions()
                                          : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    return part.fileName();
}

// Sends the print into a file beside the chosen one; false when none can be made, and when
// what stands at the chosen name is not a regular file (it is never replaced).
bool PrintBesideTarget()
{
    QPrinter& printer = SharedPrinter();
    const QString target = printer.outputFileName();
    if (target.isEmpty())
        return true;
    if (!NotAFileAt(target).isEmpty())
        return false;
    const QString part = PartFileBeside(FileBehindLinks(target));
    if (part.isEmpty())
        return false;
    PrintTarget() = target;
    printer.setOutputFileName(part);
    return true;
}

// Points the printer at the chosen file again; answers the file that the print went into
// (empty when it went to a printer).
QString PrintIntoTargetAgain()
{
    const QString target = std::exchange(PrintTarget(), QString());
    if (target.isEmpty())
        return QString();
    QPrinter& printer = SharedPrinter();
    const QString part = printer.outputFileName();
    printer.setOutputFileName(target);
    return part;
}

// Puts the whole file part in place of the file behind target's links in one step, as every
// writer does.
bool ReplaceWith(const QString& part, const QString& target)
{
    return std::rename(QFile::encodeName(part).constData(),
                       QFile::encodeName(FileBehindLinks(target)).constData()) == 0;
}

// The file that a window's printer dialog chose for the shared printer, with that window: its
// prints go into that file without a question. A file named for one print replaces it.
struct FileChosenInDialog {
    QPointer<QWidget> window;
    QString file;
};

FileChosenInDialog& LastFileChosenInDialog()
{
    // Kept for the whole run, past the end of the application object.
    static auto* chosen = new FileChosenInDialog;
    return *chosen;
}

bool ChoseFileInDialog(QWidget* window, const QString& file)
{
    const FileChosenInDialog& chosen = LastFileChosenInDialog();
    return window != nullptr && !file.isEmpty() && chosen.window == window && chosen.file == file;
}

// The printer dialog, or under the dialog seam the next queued file; true when a choice was made.
bool RunPrinterDialog(QWidget* parent)
{
    const OwnDialog ownDialog;
    if (!TestDialogs().active) {
        QPrintDialog dialog(&SharedPrinter(), parent);
        return dialog.exec() == QDialog::Accepted;
    }
    SeamDialogTakesActivation();
    std::deque<TestPrinterChoice>& choices = TestPrinterFiles();
    if (choices.empty())
        return false;
    const TestPrinterChoice choice = choices.front();
    choices.pop_front();
    SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    SharedPrinter().setOutputFileName(choice.file);
    if (choice.orientation)
        SharedPrinter().setPageOrientation(*choice.orientation);
    return true;
}

// The printer dialog showing orientation, which takes the orientation chosen there; the
// printer keeps its own. True when a choice was made.
bool RunPrinterDialogIn(QWidget* parent, QPageLayout::Orientation& orientation)
{
    QPrinter& printer = SharedPrinter();
    const QPageLayout::Orientation own = printer.pageLayout().orientation();
    printer.setPageOrientation(orientation);
    const bool chosen = RunPrinterDialog(parent);
    orientation = SharedPrinter().pageLayout().orientation();
    SharedPrinter().setPageOrientation(own);
    return chosen;
}

// The file each window printed into last: the one chosen in its printer dialog or named for one
// of its prints.
QHash<const QWidget*, QString>& OwnPrintFiles()
{
    // Kept for the whole run, past the end of the application object.
    static auto* files = new QHash<const QWidget*, QString>;
    return *files;
}

// A name for window's print in the folder of beside (the user's home folder when beside is
// empty, not the folder the program was started from) that names no file yet: the window's
// caption, with " 2", " 3", ... where that is taken.
QString NewPrintFileName(const QWidget* window, const QString& beside)
{
    const QString caption = window ? window->windowTitle() : QString();
    const QString folder =
        (beside.isEmpty() ? QDir::homePath() : QFileInfo(beside).absolutePath()) + QLatin1Char('/');
    const QString stem = folder + (caption.isEmpty() ? QStringLiteral("Utskrift") : caption);
    QString name = stem + PrintFileExtension;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = QStringLiteral("%1 %2%3").arg(stem).arg(n).arg(PrintFileExtension);
    return name;
}

// The name that the file question of a print from window proposes: the window's own last print
// file, else a new name beside the file the printer was set to (which another window chose).
QString ProposedPrintFile(const QWidget* window)
{
    const QString own = OwnPrintFiles().value(window);
    return own.isEmpty() ? NewPrintFileName(window, SharedPrinter().outputFileName()) : own;
}

// A name that does not end in ".pdf" gets it, as a PDF is what is written: also one with a dot
// of its own ("omg v.12").
QString WithPrintFileExtension(const QString& path)
{
    return path.endsWith(PrintFileExtension, Qt::CaseInsensitive) ? path : path + PrintFileExtension;
}

// The user names the file that one print from window goes into; false when the user cancels or
// keeps an existing file.
bool ChoosePrintFile(QWidget* window)
{
    const QString typed = ChooseSaveFileName(window, PrintFileFilter, ProposedPrintFile(window));
    if (typed.isEmpty())
        return false;
    const QString chosen = WithPrintFileExtension(typed);
    if (!MayReplaceFile(chosen))
        return false;
    QPrinter& printer = SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(chosen);
    OwnPrintFiles().insert(window, chosen);
    LastFileChosenInDialog() = FileChosenInDialog();
    return true;
}

// Whether the shared printer prints to a printer, not into a file. Where no printer is
// installed it prints into a file from the start, and none is named until the user names one.
bool PrintsToPrinter()
{
    const QPrinter& printer = SharedPrinter();
    return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

bool BeginPrinting(QPainter& painter)
{
    if (!PrintBesideTarget())
        return false;
    if (painter.begin(&SharedPrinter()))
        return true;
    const QString part = PrintIntoTargetAgain();
    if (!part.isEmpty())
        QFile::remove(part);
    if (SharedPrinter().printerState() == QPrinter::Active)
        RenewPrinter();
    return false;
}

// Ends painter's document; what tells the user why it did not print whole, empty when it did.
QString EndPrinting(QPainter& painter)
{
    const bool ended = painter.end() && SharedPrinter().printerState() != QPrinter::Error;
    const QString part = PrintIntoTargetAgain();
    if (part.isEmpty())
        return ended ? QString() : PrintFailedMessage;
    const QString target = SharedPrinter().outputFileName();
    QString failure;
    if (!ended || !PrintedFileIsWhole(part))
        failure = PrintIntoFileCutMessage(target, part);
    else if (!ReplaceWith(part, target))
        failure = NotWrittenMessage(QDir::toNativeSeparators(target));
    else
        return QString();
    QFile::remove(part);
    RenewPrinter();
    return failure;
}

// Tells the user why the shared printer could not start a document: the file it prints into
// by its name, as every other file that cannot be written or replaced, else the printer.
void TellWhyPrintingCannotStart()
{
    const QString file = SharedPrinter().outputFileName();
    const QString refusal = RefusalToReplace(file);
    if (file.isEmpty())
        ShowMessage(QStringLiteral("Skrivaren kunde inte starta utskriften."));
    else if (!refusal.isEmpty())
        ShowErrorMessage(refusal);
    else
        ShowErrorMessage(NotWrittenMessage(file));
}

}  // namespace

QPrinter& SharedPrinterAccess::Printer()
{
    return SharedPrinter();
}

bool SharedPrinterAccess::BeginPrinting(QPainter& painter)
{
    return ::BeginPrinting(painter);
}

QFont PrinterFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 10);
}

QPageLayout::Orientation OrientationOf(bool portrait)
{
    return portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

double PointSizeOf(const QFont& font)
{
    return font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
}

PageMetrics PrinterPage(PrintOrientation orientation)
{
    const QPrinter& printer = SharedPrinter();
    QPageLayout layout = printer.pageLayout();
    if (orientation)
        layout.setOrientation(*orientation);
    const QRect pixels = layout.paintRectPixels(printer.resolution());
    const QRectF mm = layout.paintRect(QPageLayout::Millimeter);
    return PageMetrics{static_cast<double>(pixels.width()), static_cast<double>(pixels.height()),
                       std::round(mm.width()), std::round(mm.height())};
}

double PrinterTextWidth(const QFont& font, const QString& text)
{
    return QFontMetricsF(font, &SharedPrinter()).horizontalAdvance(text);
}

bool ChoosePrinter(QWidget* window, QPageLayout::Orientation& orientation)
{
    if (!RunPrinterDialogIn(window, orientation))
        return false;
    const QString chosen = SharedPrinter().outputFileName();
    const QString file = chosen.isEmpty() ? chosen : WithPrintFileExtension(chosen);
    if (file != chosen)
        SharedPrinter().setOutputFileName(file);
    // The dialog asked before replacing the file it named, not the one with ".pdf" put to it.
    const bool consented = file == chosen || MayReplaceFile(file);
    LastFileChosenInDialog() = consented ? FileChosenInDialog{window, file} : FileChosenInDialog();
    if (consented && !file.isEmpty())
        OwnPrintFiles().insert(window, file);
    return true;
}

bool PortraitAfterPrinterDialog(QWidget* window, bool portrait)
{
    QPageLayout::Orientation orientation = OrientationOf(portrait);
    ChoosePrinter(window, orientation);
    return orientation == QPageLayout::Portrait;
}

bool MayPrintFrom(QWidget* window)
{
    return PrintsToPrinter() || ChoseFileInDialog(window, SharedPrinter().outputFileName()) ||
           ChoosePrintFile(window);
}

void ForgetPrintFiles()
{
    OwnPrintFiles().clear();
    LastFileChosenInDialog() = FileChosenInDialog();
}

std::deque<TestPrinterChoice>& TestPrinterFiles()
{
    static std::deque<TestPrinterChoice> choices;
    return choices;
}

std::deque<std::optional<QFont>>& TestFontChoices()
{
    static std::deque<std::optional<QFont>> choices;
    return choices;
}

bool FontDialog::Execute(QWidget* parent)
{
    const OwnDialog ownDialog;
    std::optional<QFont> chosen;
    if (TestDialogs().active) {
        SeamDialogTakesActivation();
        std::deque<std::optional<QFont>>& choices = TestFontChoices();
        if (!choices.empty()) {
            chosen = choices.front();
            choices.pop_front();
        }
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, font_, parent);
        if (ok)
            chosen = font;
    }
    if (chosen)
        font_ = *chosen;
    return chosen.has_value();
}

PrinterDocuments::PrinterDocuments(QWidget* window, PrintOrientation orientation)
    : font_(PrinterFont()), orientation_(orientation), declined_(!MayPrintFrom(window))
{
}

PrinterDocuments::~PrinterDocuments()
{
    End();
}

bool PrinterDocuments::Begin(const QString& title)
{
    End();
    if (declined_)
        return false;
    failed_ = false;
    QPrinter& printer = SharedPrinter();
    printer.setDocName(title);
    if (orientation_) {
        printersOwn_ = printer.pageLayout().orientation();
        printer.setPageOrientation(*orientation_);
    }
    if (!BeginPrinting(painter_)) {
        RestorePrintersOrientation();
        TellWhyPrintingCannotStart();
        return false;
    }
    painter_.setFont(font_);
    SetPenWidth(pen_);
    return true;
}

bool PrinterDocuments::End()
{
    if (!IsActive())
        return false;
    QString failure = EndPrinting(painter_);
    if (failure.isEmpty() && failed_)
        failure = PrintFailedMessage;
    RestorePrintersOrientation();
    if (!failure.isEmpty())
        ShowErrorMessage(failure);
    return failure.isEmpty();
}

void PrinterDocuments::RestorePrintersOrientation()
{
    if (printersOwn_)
        SharedPrinter().setPageOrientation(*std::exchange(printersOwn_, std::nullopt));
}

bool PrinterDocuments::NewPage()
{
    if (!IsActive())
        return false;
    if (SharedPrinter().newPage())
        return true;
    failed_ = true;
    return false;
}

void PrinterDocuments::SetFont(const QFont& font)
{
    font_ = font;
    metrics_.reset();
    if (IsActive())
        painter_.setFont(font);
}

const QFontMetricsF& PrinterDocuments::Metrics() const
{
    if (!metrics_)
        metrics_.emplace(font_, &SharedPrinter());
    return *metrics_;
}

void PrinterDocuments::SetPenWidth(int pixels)
{
    pen_ = pixels;
    if (!IsActive())
        return;
    QPen pen = painter_.pen();
    pen.setWidth(pixels);
    painter_.setPen(pen);
}

void PrinterDocuments::Text(double x, double y, const QString& text)
{
    if (IsActive())
        painter_.drawText(QPointF(x, y + Metrics().ascent()), text);
}

void PrinterDocuments::Line(QPointF from, QPointF to)
{
    if (IsActive())
        painter_.drawLine(from, to);
}

PrintJob::PrintJob(const QString& title, QWidget* window, const QFont& font, PrintOrientation orientation)
    : documents_(window, orientation)
{
    documents_.SetFont(font);
    documents_.Begin(title);
}

void PrintJob::NewPage()
{
    if (documents_.NewPage())
        ++pages_;
}

double PrintJob::TextWidth(const QString& text) const
{
    return documents_.Metrics().horizontalAdvance(text);
}

bool PrintJob::Finish()
{
    return documents_.End();
}
