#pragma once
// The program's colours as QColor, and painting a control's fill and
// text colour through its palette.

#include <QColor>

#include "model/colours.h"

class QPalette;
class QWidget;

constexpr QColor ToQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

inline const QColor LimeColour = ToQColor(Lime);
inline const QColor RedColour = ToQColor(Red);
inline const QColor SilverColour = ToQColor(Silver);
inline const QColor YellowColour = ToQColor(Yellow);
inline const QColor BlueColour = ToQColor(Blue);

// How far apart in lightness two colours are: the ratio of their relative luminances, each plus
// 0.05, the lighter over the darker (1 for equal colours, 21 for black on white).
double ContrastRatio(const QColor& a, const QColor& b);
// Gives the palette's disabled texts a grey that stays readable on their background, whatever its
// colour: the text of a label or option on the window's colour, of a field on its base, of a
// button on the button's colour, each at ContrastRatio 3.5 (darker than a light background,
// lighter than a dark one). The application's palette has it, and so does every background set
// below.
void KeepDisabledTextReadable(QPalette& palette);

// Background (fill) and text colour of a label, panel or shape.
void SetBackground(QWidget* control, const QColor& colour);
// The fill of an edit's or a spin box's field, inside its frame; the frame keeps its place on
// the background around it.
void SetFieldBackground(QWidget* field, const QColor& colour);
void SetTextColour(QWidget* control, const QColor& colour);
QColor BackgroundOf(const QWidget* control);
QColor TextColourOf(const QWidget* control);
