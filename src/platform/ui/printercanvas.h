#pragma once
// The print canvas on the program's shared printer (platform/ui/printer.h), and the
// conversions between the printer's fonts and the print-outs' font descriptions.

#include <QFont>

#include "platform/printcanvas.h"
#include "platform/ui/printer.h"

class QWidget;

QFont ToQFont(const PrintFont& font);
PrintFont ToPrintFont(const QFont& font);

// Draws on the shared printer for a window, through the printer's documents (PrinterDocuments):
// made, it asks whether the window may print there (MayPrintFrom, which can have the user name
// the file); when the user declines, Declined() says so, its documents do not begin and it
// changes nothing of the printer's, whoever calls it. A document that cannot begin is told to
// the user by the canvas. Each document starts in PrinterFont() until the print-out sets its
// own, and its page is in the print's orientation (the printer's own when none is given); both
// hold for this print alone. EndDocument() answers whether the document printed, for the
// print-out to stop on; the canvas has told the user of a failure (PrinterDocuments), also of a
// document that a print-out leaves open, which the next BeginDocument() or the canvas's end
// ends.
class PrinterCanvas : public PrintCanvas {
public:
    explicit PrinterCanvas(QWidget* window, PrintOrientation orientation = std::nullopt)
        : documents_(window, orientation)
    {
    }

    PageMetrics Page() const override;
    bool BeginDocument(const QString& title) override { return documents_.Begin(title); }
    bool EndDocument() override { return documents_.End(); }
    void NewPage() override { documents_.NewPage(); }
    void SetFont(const PrintFont& font) override { documents_.SetFont(ToQFont(font)); }
    PrintFont Font() const override { return ToPrintFont(documents_.Font()); }
    double TextWidth(const QString& text) const override;
    void SetPenWidth(int pixels) override { documents_.SetPenWidth(pixels); }
    int PenWidth() const override { return documents_.PenWidth(); }
    void Text(double x, double y, const QString& text) override { documents_.Text(x, y, text); }
    void Line(double x1, double y1, double x2, double y2) override;

    // The user declined to name the file or to replace it: nothing is printed.
    bool Declined() const { return documents_.Declined(); }

private:
    PrinterDocuments documents_;
};
