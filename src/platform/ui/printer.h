#pragma once
// The one printer that every print-out of the program uses, its page in pixels and millimetres,
// the printer and font dialogs, and a print job that writes text and lines on it. Only the print
// path of this header reaches the printer itself: a print's documents put the print's font and
// orientation on it for that print alone, once the window may print there, so no window's
// choice carries over into another window's print.

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <deque>
#include <optional>
#include <utility>

#include "platform/printlayout.h"
#include "platform/ui/activation.h"

class QPrinter;
class QWidget;

// What a print tells the user when the printer failed on the way. A print into a file that
// stopped short names the file and why instead (a full disk, the largest file the program may
// write).
inline const QString PrintFailedMessage = QStringLiteral("Utskriften kunde inte slutföras.");

// The shared printer: the system's default printer until one is chosen in the printer dialog,
// in high resolution. Reached only by the print path in printer.cpp and, through
// PrinterForTests (which only the window tests define), by the tests that send its output into
// files.
class SharedPrinterAccess {
    friend struct PrinterForTests;

    static QPrinter& Printer();
    // Begins and ends painter's document on the shared printer. A failed print can leave the
    // printer unusable: marked as printing after a failed start, which refuses every later
    // choice of printer or file, or writing nothing more after a failed write. Such a printer
    // gives way to a fresh one with the same choices. A document printed to a file goes into a
    // new file beside the chosen one and takes the chosen one's place only when whole (a full
    // disk cuts it), as every save of the program does: a failed print leaves the chosen file as
    // it was.
    static bool BeginPrinting(QPainter& painter);
};

// The font a print's document starts in until the print puts its own on it.
QFont PrinterFont();

// The point size of font; a font given in pixels counts at 96 pixels an inch.
double PointSizeOf(const QFont& font);

// The orientation of a print: the printer's own (none), or the one its window keeps.
using PrintOrientation = std::optional<QPageLayout::Orientation>;
QPageLayout::Orientation OrientationOf(bool portrait);

// The printable area of the shared printer's page in the print's orientation, in pixels and in
// whole millimetres.
PageMetrics PrinterPage(PrintOrientation orientation = std::nullopt);
// The width of text in font, in the shared printer's pixels.
double PrinterTextWidth(const QFont& font, const QString& text);

// The platform's printer dialog for the shared printer, over window; true when the user chose
// a printer. A file chosen there is window's consent to print into it: window's prints go there
// without a question until a file is chosen again, in any window. The dialog shows orientation,
// the window's own, and the orientation chosen there becomes the window's; the printer keeps
// its own for the other windows' prints.
bool ChoosePrinter(QWidget* window, QPageLayout::Orientation& orientation);
// The printer dialog of a window that keeps its own orientation as a portrait flag: whether its
// print is portrait after the dialog (as before when the user cancels).
bool PortraitAfterPrinterDialog(QWidget* window, bool portrait);

// Whether a print from window may go where the shared printer prints: to a printer, or into the
// file that window chose in its own printer dialog. Into any other file (one that another
// window's dialog chose, one named for an earlier print, or none yet, as where no printer is
// installed) the print goes only once the user has named the file and an existing file only
// after the overwrite question; the printer then prints into the named file, with ".pdf" put
// to a name without an extension. The question proposes the file that window printed into
// last, else a new name in the folder of the printer's file. False when the user cancels or
// keeps the file: then nothing is printed.
bool MayPrintFrom(QWidget* window);
// Forgets every window's print file and printer-dialog choice, as at start.
void ForgetPrintFiles();

// A font dialog that keeps its font from one showing to the next.
class FontDialog {
public:
    explicit FontDialog(const QFont& font) : font_(font) {}

    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    // Shows the dialog; the font changes only when the user confirms. True on confirm.
    bool Execute(QWidget* parent);

private:
    QFont font_;
};

// An answer of the printer dialog under the dialog seam: the file chosen, which the printer then
// prints into as PDF, and the orientation chosen, none where the user kept the one shown.
struct TestPrinterChoice {
    TestPrinterChoice(QString chosenFile, PrintOrientation chosenOrientation = std::nullopt)
        : file(std::move(chosenFile)), orientation(chosenOrientation)
    {
    }
    QString file;
    PrintOrientation orientation;
};

// While the dialog seam (platform/dialogs.h) is active no printer or font dialog is shown: each
// printer dialog takes the next queued choice, as when the user made it in the dialog; each font
// dialog takes the next queued answer, a font (confirmed) or nothing (cancelled). An empty
// queue cancels.
std::deque<TestPrinterChoice>& TestPrinterFiles();
std::deque<std::optional<QFont>>& TestFontChoices();

// What every print on the shared printer goes through, for one window (PrintJob and
// PrinterCanvas hold one): made, it asks whether the window may print where the printer prints
// (MayPrintFrom); declined, it begins no document, draws nothing and changes nothing of the
// printer's. Each document begins in the font last set on it (at first PrinterFont()) and in the
// print's orientation, which the printer takes for that document alone; one that cannot begin is
// told to the user here: a file that cannot be written by its name, else the printer that cannot
// start. A document that fails is told to the user as it ends, as an error: a print into a file
// that stopped short by the file and why, else PrintFailedMessage. A document left open is ended
// by the next Begin() or at the end. Coordinates are printer pixels of the printable area.
class PrinterDocuments {
public:
    PrinterDocuments(QWidget* window, PrintOrientation orientation);
    ~PrinterDocuments();
    PrinterDocuments(const PrinterDocuments&) = delete;
    PrinterDocuments& operator=(const PrinterDocuments&) = delete;

    bool Declined() const { return declined_; }
    bool IsActive() const { return painter_.isActive(); }
    // Begins a document titled title (its name in the print queue); false when declined or when
    // the printer cannot start, which the user has then been told.
    bool Begin(const QString& title);
    // Ends the document; false when none was open or the printer failed on the way, which the
    // user has then been told.
    bool End();
    // False, and the document failed, when the printer could not turn the page.
    bool NewPage();
    // Puts font on the document, for the rest of this print.
    void SetFont(const QFont& font);
    const QFont& Font() const { return font_; }
    PrintOrientation Orientation() const { return orientation_; }
    // The metrics of the font, measured once per font.
    const QFontMetricsF& Metrics() const;
    void SetPenWidth(int pixels);
    int PenWidth() const { return pen_; }
    // Text with the top-left corner of its cell at (x, y).
    void Text(double x, double y, const QString& text);
    void Line(QPointF from, QPointF to);

private:
    // The printer's own orientation back after a document in the print's.
    void RestorePrintersOrientation();

    // What the print tells the user (a file that cannot be written, a print cut) is part of the
    // print, as its file question is.
    const OwnDialog ownDialogs_;
    QPainter painter_;
    QFont font_;
    const PrintOrientation orientation_;
    PrintOrientation printersOwn_;  // while a document is in the print's orientation
    mutable std::optional<QFontMetricsF> metrics_;
    int pen_ = 1;
    bool failed_ = false;
    bool declined_ = false;
};

// One document on the shared printer, started on construction in the print-out's font and
// orientation and ended
// by Finish() or, at the latest, when the job goes out of scope. Either end tells the user of a
// print that failed or was cut (PrinterDocuments), so no caller can drop the failure.
// Coordinates are printer pixels of the printable area.
class PrintJob {
public:
    // title: the document's name in the print queue; window: the window that prints; font and
    // orientation: the print-out's, which the printer takes for this print alone once the
    // window may print there. When the printer cannot start, the user is told and the job is
    // inactive: nothing it is asked to do is printed. A printer that prints into a file that
    // window did not choose first has the user name the file (MayPrintFrom); when the user
    // declines the job is inactive without a word and changes nothing.
    PrintJob(const QString& title, QWidget* window, const QFont& font,
             PrintOrientation orientation = std::nullopt);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    bool Declined() const { return documents_.Declined(); }
    bool IsActive() const { return documents_.IsActive(); }
    int PageCount() const { return pages_; }

    void NewPage();
    // Puts font on the document, for the rest of this print.
    void SetFont(const QFont& font) { documents_.SetFont(font); }
    void SetPenWidth(int pixels) { documents_.SetPenWidth(pixels); }
    // Text with its left edge at x and its top at y.
    void TextOut(double x, double y, const QString& text) { documents_.Text(x, y, text); }
    double TextWidth(const QString& text) const;
    void Line(QPointF from, QPointF to) { documents_.Line(from, to); }
    // Ends the document; false, after telling the user, when the printer failed on the way.
    // False also for a job that never started or has ended.
    bool Finish();

private:
    PrinterDocuments documents_;
    int pages_ = 1;
};
