/*
 * Converts print-out font descriptions to and from QFont, and carries the PrinterCanvas members
 * that do more than forward: the page in the print's orientation, text widths and lines.
 */
#include "platform/ui/printercanvas.h"

#include <QPointF>

QFont ToQFont(const PrintFont& font)
{
    QFont q(font.family);
    // A size of zero or less falls back to 10 points, so ToPrintFont on the result reads back 10,
    // not the size that was given.
    q.setPointSizeF(font.pointSize > 0 ? font.pointSize : 10);
    q.setBold(font.bold);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    q.setStrikeOut(font.strikeOut);
    return q;
}

PrintFont ToPrintFont(const QFont& font)
{
    PrintFont p;
    p.family = font.family();
    p.pointSize = PointSizeOf(font);
    p.bold = font.bold();
    p.italic = font.italic();
    p.underline = font.underline();
    p.strikeOut = font.strikeOut();
    return p;
}

PageMetrics PrinterCanvas::Page() const
{
    return PrinterPage(documents_.Orientation());
}

double PrinterCanvas::TextWidth(const QString& text) const
{
    // Measured with the document's cached metrics of its current font, so the width is in the
    // shared printer's pixels.
    return documents_.Metrics().horizontalAdvance(text);
}

void PrinterCanvas::Line(double x1, double y1, double x2, double y2)
{
    documents_.Line(QPointF(x1, y1), QPointF(x2, y2));
}
