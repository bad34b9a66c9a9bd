#include "platform/ui/kit.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTranslator>
#include <QValidator>
#include <algorithm>
#include <cmath>

#include "platform/linebreaks.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/swedishtexts.h"
#include "platform/ui/x11screen.h"

QFont SansFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFont MonoFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(pixels);
    return font;
}

const QFont& WindowFont()
{
    static const QFont font = SansFont(11);
    return font;
}

namespace {

QLabel* LabelInFont(QWidget* parent, const QString& name, const QString& caption, const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    return label;
}

}  // namespace

QLabel* NewLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect, const QFont& font,
                 Qt::Alignment align)
{
    QLabel* label = LabelInFont(parent, name, caption, font);
    label->setAlignment(align);
    // A left-aligned label is at least as wide as its text in its own font, so that the
    // platform's font never cuts its last characters.
    if (align & Qt::AlignLeft)
        rect.setWidth(std::max(rect.width(), label->sizeHint().width()));
    label->setGeometry(rect);
    return label;
}

QLabel* NewWrappedLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font)
{
    QLabel* label = LabelInFont(parent, name, caption, font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    label->setGeometry(rect);
    return label;
}

namespace {

// The first words of the text that fit the room together with "…"; a first word too long for
// the room is cut inside.
QString WordsThatFit(const QString& text, const QFontMetrics& metrics, int room)
{
    const QString ellipsis(QChar(0x2026));
    QString shown = text.simplified();
    while (metrics.horizontalAdvance(shown + ellipsis) > room && shown.contains(QLatin1Char(' ')))
        shown.truncate(shown.lastIndexOf(QLatin1Char(' ')));
    return metrics.elidedText(shown + ellipsis, Qt::ElideRight, room);
}

}  // namespace

void SetFittedText(QLabel* label, const QString& text)
{
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    const bool fits = metrics.horizontalAdvance(text) <= room;
    label->setText(fits ? text : WordsThatFit(text, metrics, room));
    label->setToolTip(fits ? QString() : text);
}

QLabel* NewCentredLabel(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                        const QFont& font)
{
    return NewLabel(parent, name, caption, rect, font, Qt::AlignCenter);
}

QLabel* NewBox(QWidget* parent, const QString& name, const QString& caption, QRect rect, const QFont& font,
               const QColor& background, const QColor& text)
{
    QLabel* label = NewCentredLabel(parent, name, caption, rect, font);
    SetBackground(label, background);
    SetTextColour(label, text);
    return label;
}

QLabel* NewShape(QWidget* parent, const QString& name, QRect rect, const QColor& fill)
{
    QLabel* shape = NewBox(parent, name, QString(), rect, WindowFont(), fill);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    return shape;
}

namespace {

// A pressed button takes the focus, whether by the mouse or by its shortcut (whose click follows
// the press later), so the field that had the focus is left, and takes its value, before the
// button acts on it.
void TakeFocusWhenPressed(QPushButton* button)
{
    QObject::connect(button, &QAbstractButton::pressed, button,
                     [button] { button->setFocus(Qt::OtherFocusReason); });
}

}  // namespace

QPushButton* NewButton(QWidget* parent, const QString& name, const QString& caption, QRect rect,
                       const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    button->setFont(font);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    TakeFocusWhenPressed(button);
    return button;
}

QCheckBox* NewCheckBox(QWidget* parent, const QString& name, const QString& caption, QRect rect)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    box->setFont(SansFont(12));
    return box;
}

QRadioButton* NewRadioButton(QWidget* parent, const QString& name, const QString& caption, QRect rect)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    return button;
}

namespace {

// Keeps a field on one line: a line break typed or pasted into it becomes a blank as it comes,
// before the field's text is read and kept in the code page, which lacks U+0085, U+2028 and
// U+2029 and would keep a "?".
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        pos = static_cast<int>(OnOneLine(input.left(pos)).size());
        input = OnOneLine(input);
        return Acceptable;
    }
};

}  // namespace

QLineEdit* NewEdit(QWidget* parent, const QString& name, QRect rect, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(rect);
    edit->setFont(SansFont(12, true));
    edit->setMaxLength(maxLength);
    edit->setValidator(new OneLineValidator(edit));
    return edit;
}

QSpinBox* NewSpinEdit(QWidget* parent, const QString& name, QRect rect, int low, int high)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setGeometry(rect);
    spin->setRange(low, high);
    return spin;
}

namespace {

// What a field shows: its text, its selection and where its cursor is.
struct FieldState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;
};

FieldState StateOf(const QLineEdit* edit)
{
    return {edit->text(), edit->cursorPosition(), edit->selectionStart(), edit->selectionLength()};
}

// Gives the field back its text, its selection and its cursor: at the selection's start for a
// selection made leftwards (shift+Home), at its end otherwise.
void Restore(QLineEdit* edit, const FieldState& state)
{
    edit->setText(state.text);
    if (state.selectionLength == 0)
        edit->setCursorPosition(state.cursor);
    else if (state.cursor == state.selectionStart)
        edit->setSelection(state.selectionStart + state.selectionLength, -state.selectionLength);
    else
        edit->setSelection(state.selectionStart, state.selectionLength);
}

// Takes a field's changes of text (TakeChanges). The field's state is noted as each event of the
// user's begins (among them those that change a field's text: a key, also a paste or a cut by the
// keyboard, an input method's text, the middle button's paste, a drop and the context menu's
// edits, which run inside its event), so that a refused change can give that state back whole.
class ChangeTaker : public QObject {
public:
    ChangeTaker(QLineEdit* edit, ChangesTaken which, std::function<QString(const QString&)> take)
        : QObject(edit), edit_(edit), take_(std::move(take)), before_(StateOf(edit))
    {
        edit->installEventFilter(this);
        if (which == ChangesTaken::Every)
            connect(edit, &QLineEdit::textChanged, this, &ChangeTaker::Take);
        else
            connect(edit, &QLineEdit::textEdited, this, &ChangeTaker::Take);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (IsUserInput(event->type()))
            before_ = StateOf(edit_);
        return QObject::eventFilter(watched, event);
    }

private:
    // A change that the field's own setting back makes is none to take.
    void Take(const QString& text)
    {
        if (taking_)
            return;
        const QScopedValueRollback<bool> taking(taking_, true);
        const QString shown = take_(text);
        if (shown == text)
            return;
        if (shown == before_.text)
            Restore(edit_, before_);
        else
            edit_->setText(shown);
    }

    QLineEdit* edit_;
    std::function<QString(const QString&)> take_;
    FieldState before_;
    bool taking_ = false;
};

}  // namespace

void TakeChanges(QLineEdit* edit, ChangesTaken which, std::function<QString(const QString&)> take)
{
    new ChangeTaker(edit, which, std::move(take));
}

namespace {
// The resolution that the window manager draws the title at. Qt reports 96 dpi as the logical
// resolution on X11 unless Xft.dpi is set, while a window manager that is given no Xft.dpi
// draws its title at the X screen's own resolution: the higher of the two counts. Off X the
// screen's physical resolution stands for the screen's own. Under Qt's own scaling every
// figure is in the scaled pixels.
double TitleDotsPerInch(const QScreen* screen)
{
    if (screen == nullptr)
        return 96;
    const std::optional<double> x11 = X11ScreenDotsPerInch();
    const double own = x11 ? *x11 / screen->devicePixelRatio() : screen->physicalDotsPerInch();
    return std::isfinite(own) ? std::max(screen->logicalDotsPerInch(), own) : screen->logicalDotsPerInch();
}
}  // namespace

QList<QFont> TitleFontsFor(const QWidget* window)
{
    constexpr double TitlePoints = 11;
    constexpr double PointsPerInch = 72;
    // The primary screen for a window not shown yet.
    const int pixels =
        static_cast<int>(std::ceil(TitlePoints * TitleDotsPerInch(window->screen()) / PointsPerInch));
    QFont dejaVu(QStringLiteral("DejaVu Sans"));
    dejaVu.setPixelSize(pixels);
    dejaVu.setBold(true);
    return {SansFont(pixels, true), dejaVu};
}

// Openbox's default title bar (Clearlooks) sizes its icon, buttons and padding from the title
// font's height; the room they and the caption's blank edges leave beside a DejaVu Sans caption,
// measured on Xvfb with openbox 3.6 and an 11-point title without Xft.dpi, is 126 pixels at 96
// dpi (a 15-pixel font), 127 at 100 (16), 151 at 120 (19) and 185 at 144 (22). 132 pixels at 15
// in proportion covers each: 132, 141, 168 and 194.
int RoomBesideCaption(int fontPixels)
{
    constexpr double BesideAt15Pixels = 132;
    return static_cast<int>(std::ceil(BesideAt15Pixels * fontPixels / 15));
}

int TitleBarWidthFor(const QWidget* window)
{
    const QString caption = window->windowTitle();
    int widest = 0;
    for (const QFont& font : TitleFontsFor(window))
        widest = std::max(
            widest, QFontMetrics(font).horizontalAdvance(caption) + RoomBesideCaption(font.pixelSize()));
    return widest;
}

QLabel* NewHeading(QWidget* parent, const QString& caption, QRect rect)
{
    return NewBox(parent, QString(), caption, rect, SansFont(12, true), BlueColour, YellowColour);
}

namespace {

// Qt's Swedish catalogue names the standard buttons under the button box, where Qt 6 asks for
// them under the platform theme: a text the catalogue lacks under the theme is looked up there.
// The texts of the standard dialogs that the catalogue lacks altogether come from the program's
// own table (swedishtexts.h), which also serves when the catalogue is not installed.
class QtSwedishTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
        if (text.isEmpty())
            text = OwnSwedishText(context, source);
        return text;
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void InstallSwedishTranslation()
{
    static QtSwedishTranslator translator;
    static bool installed = false;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    if (installed)
        return;
    ShowEveryFileDialogInSwedish();
    // Without Qt's catalogue only the program's own Swedish texts are translated.
    [[maybe_unused]] const bool catalogue =
        translator.load(QLocale(), QStringLiteral("qt"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installed = QCoreApplication::installTranslator(&translator);
}

void ApplyProgramLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    KeepDisabledTextReadable(palette);
    QApplication::setPalette(palette);
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    QApplication::setApplicationName(ApplicationName);
    InstallSwedishTranslation();
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}
