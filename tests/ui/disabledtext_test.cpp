// A disabled control keeps its text readable on whatever panel it stands: a label's, a check box's
// or a radio button's against the colour behind it, a field's against its field, a button's
// against the button. A text that the program paints in a colour of its own keeps that colour,
// enabled or not: disabled, it is to read no worse than enabled.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "model/variabl.h"
#include "reduction/ui/reduc.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// At least the contrast asked of large text and of the parts of a control.
constexpr double ReadableContrast = 3;

// The text and its background that the style draws a control in.
std::pair<QPalette::ColorRole, QPalette::ColorRole> TextAndGround(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control))
        return {QPalette::ButtonText, QPalette::Button};
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
        qobject_cast<const QAbstractScrollArea*>(control))
        return {QPalette::Text, QPalette::Base};
    return {QPalette::WindowText, QPalette::Window};
}

// The controls of window whose text, disabled, cannot be read against its background.
QStringList UnreadableWhenDisabled(const QWidget* window)
{
    QStringList found;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const bool text =
            qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
            qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control);
        if (!text || control->property("text").toString().isEmpty())
            continue;
        const auto [textRole, groundRole] = TextAndGround(control);
        const QPalette& palette = control->palette();
        const double enabled = ContrastRatio(palette.color(QPalette::Active, textRole),
                                             palette.color(QPalette::Active, groundRole));
        const QColor disabled = palette.color(QPalette::Disabled, textRole);
        const QColor ground = palette.color(QPalette::Disabled, groundRole);
        const double contrast = ContrastRatio(disabled, ground);
        if (contrast < std::min(ReadableContrast, enabled))
            found << QStringLiteral("%1 %2 \"%3\": %4 on %5, contrast %6")
                         .arg(QString::fromLatin1(window->metaObject()->className()), control->objectName(),
                              control->property("text").toString(), disabled.name(), ground.name())
                         .arg(contrast, 0, 'f', 2);
    }
    return found;
}

class DisabledText : public WindowSetTest {};

TEST_F(DisabledText, EveryControlsTextStaysReadableWhenDisabled)
{
    QStringList found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<VForm*>(window))
            found << UnreadableWhenDisabled(window);
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// "Reducera kuponger" without coupons: "Alla", "Varannan" and "Var tredje" are disabled on the
// window's silver panel, and read there.
TEST_F(DisabledText, TheReductionWindowsChoicesReadWithoutCoupons)
{
    ASSERT_EQ(CouponsBuilt, 0);
    ASSERT_TRUE(UserActivates(Reducera));
    for (const QRadioButton* choice : {Reducera->RBAlla, Reducera->RB2, Reducera->RB3}) {
        EXPECT_FALSE(choice->isEnabled()) << choice->text().toStdString();
        const QPalette& palette = choice->palette();
        EXPECT_GE(ContrastRatio(palette.color(QPalette::Disabled, QPalette::WindowText),
                                palette.color(QPalette::Disabled, QPalette::Window)),
                  ReadableContrast)
            << choice->text().toStdString();
    }
}

}  // namespace
