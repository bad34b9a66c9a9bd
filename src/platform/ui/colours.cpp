#include "platform/ui/colours.h"

#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// The contrast of a disabled text with its background: readable, and yet plainly weaker than
// the black or white of an enabled text.
constexpr double DisabledTextContrast = 3.5;

// An sRGB channel of 0-255 in linear light, and back.
double LinearLight(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int SrgbChannel(double linear)
{
    const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(c * 255));
}

double RelativeLuminance(const QColor& colour)
{
    return 0.2126 * LinearLight(colour.red()) + 0.7152 * LinearLight(colour.green()) +
           0.0722 * LinearLight(colour.blue());
}

// A grey at DisabledTextContrast from background, on the side (darker or lighter) where black or
// white has the more contrast. The luminance aimed at lies a hair beyond the contrast, so that
// the rounding to whole channels does not bring it below.
QColor DisabledTextOn(const QColor& background)
{
    const double ground = RelativeLuminance(background) + 0.05;
    const double ratio = DisabledTextContrast + 0.05;
    const bool darker = ground / 0.05 >= 1.05 / ground;
    const double luminance = darker ? ground / ratio - 0.05 : ground * ratio - 0.05;
    const int grey = SrgbChannel(std::clamp(luminance, 0.0, 1.0));
    return QColor(grey, grey, grey);
}

// The palette's disabled text on its disabled background, for the one pair.
void KeepDisabledTextReadable(QPalette& palette, QPalette::ColorRole text, QPalette::ColorRole ground)
{
    palette.setColor(QPalette::Disabled, text, DisabledTextOn(palette.color(QPalette::Disabled, ground)));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double first = RelativeLuminance(a) + 0.05;
    const double second = RelativeLuminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

void KeepDisabledTextReadable(QPalette& palette)
{
    KeepDisabledTextReadable(palette, QPalette::WindowText, QPalette::Window);
    KeepDisabledTextReadable(palette, QPalette::Text, QPalette::Base);
    KeepDisabledTextReadable(palette, QPalette::ButtonText, QPalette::Button);
}

void SetBackground(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    KeepDisabledTextReadable(palette, QPalette::WindowText, QPalette::Window);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void SetFieldBackground(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    KeepDisabledTextReadable(palette, QPalette::Text, QPalette::Base);
    field->setPalette(palette);
}

void SetTextColour(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

QColor BackgroundOf(const QWidget* control)
{
    return control->palette().color(QPalette::Window);
}

QColor TextColourOf(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}
