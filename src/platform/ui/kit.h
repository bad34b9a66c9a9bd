#pragma once
// The one kit every window is built from: fonts, labels, boxes, shapes, buttons, check boxes,
// edits, spin edits and headings, each named (objectName) and placed at its absolute geometry,
// and the table-driven builders for rows of components (member, name, caption, geometry).

#include <QEvent>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/ui/colours.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// Arial and Tahoma are drawn with Liberation Sans, Courier New with Liberation Mono.
QFont SansFont(int pixels, bool bold = false);
QFont MonoFont(int pixels);
// The windows' default font.
const QFont& WindowFont();

// The look of the whole program: the Fusion style, the windows' font and the Swedish locale
// with Qt's own Swedish translation, so that standard buttons read "Ja", "Nej", "Avbryt" and
// the file and font dialogs speak Swedish. Called by the program, the window tests and the
// benchmarks, so that all of them see the same windows.
void ApplyProgramLook();
// The Swedish locale and Qt's Swedish translation from the installed translations (Debian's
// qt6-translations-l10n), completed by the program's own Swedish for the texts of the standard
// dialogs that it lacks (swedishtexts.h).
void InstallSwedishTranslation();

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                 const QFont& font = WindowFont(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QLabel* NewCentredLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font = WindowFont());
// A left-aligned label whose text wraps into lines of the label's own width.
QLabel* NewWrappedLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font);
// An opaque label in the given colours.
QLabel* NewBox(QWidget* parent, const QString& name, const QString& caption, QRect rect, const QFont& font,
               const QColor& background, const QColor& text = Qt::black);
// A filled rectangle with a thin black border.
QLabel* NewShape(QWidget* parent, const QString& name, QRect rect, const QColor& fill);
// A button that Tab reaches and that takes the focus when it is pressed (by the mouse or by its
// shortcut), so that the field the user leaves takes its value before the button acts.
QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                       const QFont& font = SansFont(12));
QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, QRect rect);
// A radio button in its parent's font.
QRadioButton* NewRadioButton(QWidget* parent, const QString& name, const QString& caption, QRect rect);
// A one-line field: every line break typed or pasted into it becomes a blank.
QLineEdit* NewEdit(QWidget* parent, const QString& name, QRect rect, int maxLength);
// A spin edit for the whole numbers from low to high, in its parent's font.
QSpinBox* NewSpinEdit(QWidget* parent, const QString& name, QRect rect, int low, int high);
// The events by which the user acts on the program: a mouse button, the wheel, a key, a shortcut,
// an input method's text, the context menu, and a drag that comes in and drops. A field notes its
// state as each begins (TakeChanges); a long run lets none reach anything but its "Avbryt"
// (RunGuard).
bool IsUserInput(QEvent::Type type);
// Which changes of a field's text its taker takes: every change, or only the user's (typing, a
// paste, a drop), not the program's.
enum class ChangesTaken { Every, ByUser };
// Gives the field's changes of text to take, which stores what it takes and answers with the text
// that the field is to show: the changed text itself, or another that the field is then set to.
// An answer that is the text the field had when the user's change began refuses the change: the
// field gets back that text with its selection and cursor, so that a refused key leaves the field
// as it was and the next key replaces the selection as the refused one would have.
void TakeChanges(QLineEdit* edit, ChangesTaken which, std::function<QString(const QString&)> take);
// Shows the text in a label of fixed width: whole when it fits; otherwise its first words that
// fit, followed by "…", and the whole text in the label's tooltip.
void SetFittedText(QLabel* label, const QString& text);
// The fonts a title bar may show the window's caption in on the window's screen: bold 11 points
// (the title font of common desktops) at the resolution the window manager draws it at, the
// higher of the screen's logical resolution and the X screen's own (off X the physical one),
// rounded up to whole pixels (15 at 96 dpi, 16 at 100, 19 at 120, 22 at 144); in Liberation Sans
// and in the wider DejaVu Sans, whichever the desktop uses.
QList<QFont> TitleFontsFor(const QWidget* window);
// The room that openbox's default title bar takes beside a caption in a font of that many
// pixels (its icon, three buttons, margins and the caption's blank edges), centred as openbox
// centres it: 132 pixels at 15, growing in proportion with the font.
int RoomBesideCaption(int fontPixels);
// The width that a window needs for a title bar to show its caption whole on the window's
// screen: the caption in the wider of its title fonts with the room beside it.
int TitleBarWidthFor(const QWidget* window);
// The yellow-on-blue captions over boxes.
QLabel* NewHeading(QWidget* parent, const QString& caption, QRect rect);

// One component of a table of components: the window's member, its name and caption (UTF-8)
// and its geometry.
template <typename Form, typename Control>
struct ControlSpec {
    Control* Form::*member;
    const char* name;
    const char* caption;
    QRect rect;
};

template <typename Form>
void BuildButtons(Form* form, QWidget* parent, std::initializer_list<ControlSpec<Form, QPushButton>> specs,
                  const QFont& font = SansFont(12))
{
    for (const auto& s : specs)
        form->*s.member =
            NewButton(parent, QString::fromLatin1(s.name), QString::fromUtf8(s.caption), s.rect, font);
}

template <typename Form>
void BuildCheckBoxes(Form* form, QWidget* parent, std::initializer_list<ControlSpec<Form, QCheckBox>> specs)
{
    for (const auto& s : specs)
        form->*s.member =
            NewCheckBox(parent, QString::fromLatin1(s.name), QString::fromUtf8(s.caption), s.rect);
}

template <typename Form>
void BuildLabels(Form* form, QWidget* parent, std::initializer_list<ControlSpec<Form, QLabel>> specs,
                 const QFont& font = WindowFont(), Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    for (const auto& s : specs)
        form->*s.member =
            NewLabel(parent, QString::fromLatin1(s.name), QString::fromUtf8(s.caption), s.rect, font, align);
}
