// The standard dialogs speak Swedish: the program's look installs Qt's Swedish translation and
// the program's own Swedish for what that lacks.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QWindow>
#include <functional>
#include <iterator>
#include <utility>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

#include "lookatshown.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/printer.h"
#include "testprinter.h"
#include "windowset.h"

namespace {

TEST(SwedishDialogs, AQuestionAnswersJaOrNej)
{
    TestDialogs() = DialogSeam();  // the real question box
    QStringList captions;
    bool yes = true;
    LookAtWhatOpens([&yes] { yes = AskYesNo(QStringLiteral("Ska filen x.str skrivas över?")); },
                    [&captions](QWidget* shown) {
                        for (QAbstractButton* button : shown->findChildren<QAbstractButton*>())
                            captions << button->text().remove(QLatin1Char('&'));
                        auto* box = qobject_cast<QMessageBox*>(shown);
                        ASSERT_NE(box, nullptr);
                        box->button(QMessageBox::No)->click();
                    });
    EXPECT_FALSE(yes);
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nej")}));
    EXPECT_EQ(QLocale().language(), QLocale::Swedish);
}

// A text as the user reads it: without its mnemonic marks and a menu entry's shortcut.
QString AsRead(QString text)
{
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The texts a dialog or menu shows: labels, buttons, group boxes, the entries of its lists and
// menus.
QStringList VisibleTexts(QWidget* top)
{
    QStringList texts;
    for (QAction* action : top->actions())
        if (action->isVisible() && !action->isSeparator())
            texts << AsRead(action->text());
    for (QWidget* child : top->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(top))
            continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            texts << AsRead(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts << AsRead(button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(child))
            texts << AsRead(box->title());
        else if (auto* list = qobject_cast<QComboBox*>(child))
            for (int i = 0; i < list->count(); ++i)
                texts << AsRead(list->itemText(i));
    }
    return texts;
}

// Runs open, which shows a dialog or a menu and waits for it; takes the texts it shows once
// prepare has run on it, then closes it.
QStringList TextsShownBy(
    const std::function<void()>& open, const std::function<void(QWidget*)>& prepare = [](QWidget*) {})
{
    TestDialogs() = DialogSeam();  // the real dialogs
    QStringList texts;
    LookAtWhatOpens(open, [&](QWidget* shown) {
        prepare(shown);
        texts = VisibleTexts(shown);
        shown->close();
    });
    return texts;
}

// The texts that Qt's Swedish catalogue lacks, as the dialogs would show them in English.
const QStringList EnglishTexts = {
    QStringLiteral("Print"),      QStringLiteral("Properties"),   QStringLiteral("Options >>"),
    QStringLiteral("Options <<"), QStringLiteral("Name:"),        QStringLiteral("Location:"),
    QStringLiteral("Type:"),      QStringLiteral("Output file:"), QStringLiteral("Print to File (PDF)"),
    QStringLiteral("Look in:"),   QStringLiteral("Select All"),   QStringLiteral("Any"),
    QStringLiteral("Latin"),      QStringLiteral("Greek"),        QStringLiteral("Cyrillic"),
};

void ClickOptions(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text().endsWith(QLatin1String(">>")))
            button->click();
}

void OpenSpinBoxMenu()
{
    QSpinBox spinBox;
    spinBox.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), spinBox.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&spinBox, &event);
}

TEST(SwedishDialogs, PrinterFileFontDialogsAndContextMenusShowNoEnglish)
{
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<void(QWidget*)> prepare;
        QStringList swedish;  // texts that show the dialog was read in Swedish
    };
    const Case cases[] = {
        {"printer dialog with its options",
         [] {
             QPageLayout::Orientation orientation = QPageLayout::Portrait;
             ChoosePrinter(nullptr, orientation);
         },
         ClickOptions,
         {QStringLiteral("Namn:"), QStringLiteral("Egenskaper"), QStringLiteral("Plats:"),
          QStringLiteral("Utdatafil:"), QStringLiteral("Skriv ut till fil (PDF)"), QStringLiteral("Skriv ut"),
          QStringLiteral("Alternativ <<"), QStringLiteral("Kopior:")}},
        {"file dialog",
         [] { ChooseOpenFileName(nullptr, QStringLiteral("Vimsta V6 (*.SV6)|*.SV6")); },
         [](QWidget*) {},
         {QStringLiteral("Leta i:"), QStringLiteral("Filnamn:")}},
        {"font dialog",
         [] { FontDialog(SansFont(12)).Execute(nullptr); },
         [](QWidget*) {},
         {QStringLiteral("Alla"), QStringLiteral("Latinskt"), QStringLiteral("Kyrilliskt")}},
        {"spin box menu",
         OpenSpinBoxMenu,
         [](QWidget*) {},
         {QStringLiteral("Markera alla"), QStringLiteral("Stega uppåt"), QStringLiteral("Kopiera")}},
    };
    for (const Case& c : cases) {
        const QStringList shown = TextsShownBy(c.open, c.prepare);
        for (const QString& english : EnglishTexts)
            EXPECT_FALSE(shown.contains(english)) << c.what << ": " << english.toStdString();
        for (const QString& swedish : c.swedish)
            EXPECT_TRUE(shown.contains(swedish)) << c.what << ": " << swedish.toStdString();
    }
    TestDialogs() = DialogSeam();
}

// A desktop's theme (GTK's, which GNOME, Cinnamon, MATE and Xfce give Qt) offers file and font
// dialogs of its own: the ones that come are the program's own all the same, shown on the screen
// themselves. Run under such a theme (QT_QPA_PLATFORMTHEME), the theme has loaded and offers
// them, so the test cannot pass for want of them.
TEST(SwedishDialogs, TheFileAndFontDialogsAreTheProgramsOwnOnEveryDesktop)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME")) {
        const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
        ASSERT_TRUE(theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog) &&
                    theme->usePlatformNativeDialog(QPlatformTheme::FontDialog))
            << "the desktop's theme " << qgetenv("QT_QPA_PLATFORMTHEME").toStdString() << " did not load";
    }
    const QString filter = QStringLiteral("Vimsta V6 (*.SV6)|*.SV6");
    const struct {
        const char* what;
        std::function<void()> open;
        const char* dialog;
    } cases[] = {
        {"open dialog", [&filter] { ChooseOpenFileName(nullptr, filter); }, "QFileDialog"},
        {"save dialog", [&filter] { ChooseSaveFileName(nullptr, filter); }, "QFileDialog"},
        {"font dialog", [] { FontDialog(SansFont(12)).Execute(nullptr); }, "QFontDialog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestDialogs() = DialogSeam();  // the real dialogs
        LookAtWhatOpens(c.open, [&c](QWidget* shown) {
            EXPECT_STREQ(shown->metaObject()->className(), c.dialog);
            EXPECT_FALSE(shown->testAttribute(Qt::WA_DontShowOnScreen)) << "the desktop's dialog came";
            EXPECT_TRUE(shown->windowHandle() && shown->windowHandle()->isVisible());
        });
    }
    TestDialogs() = DialogSeam();
}

// A file's cells in a file dialog's detail view, read when the dialog shows.
struct FileCells {
    QString size;
    QString date;
    int dateNeeds = 0;   // the width that the date cell needs
    int dateColumn = 0;  // the width that the date column has
};

// Reads the cells of path in the file dialog that open shows, then chooses the file; another
// dialog in its place fails the test and is closed.
void ReadCellsInTheFileDialogOf(const std::function<void()>& open, const QString& path, FileCells& cells)
{
    LookAtWhatOpens(open, [&cells, path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        const auto* files = dialog->findChild<QFileSystemModel*>();
        const auto* details = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(files && details);
        // The file's cells as the detail view shows them, through whatever model it is given.
        const auto shown = [&](int column) {
            const QModelIndex cell = files->index(path, column);
            const auto* proxy = qobject_cast<const QAbstractProxyModel*>(details->model());
            return proxy ? proxy->mapFromSource(cell) : cell;
        };
        cells.size = shown(1).data().toString();
        cells.date = shown(3).data().toString();
        cells.dateNeeds = details->sizeHintForIndex(shown(3)).width();
        cells.dateColumn = details->header()->sectionSize(3);
        QMetaObject::invokeMethod(dialog, "accept");  // "Öppna", "Spara"
    });
}

// Qt's file dialog writes a file's date and size in the system's locale, English on a system
// set to English or to none ("11 Dec"), and sizes its date column for a short English date: every
// file dialog, the program's own and the one that the printer dialog opens for its output file
// ("..."), shows them as Swedish writes them, in a column as wide as the date.
TEST(SwedishDialogs, EveryFileDialogShowsDatesAndSizesInSwedishInAColumnThatHoldsThem)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("omg.SV6")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(QByteArray(1536, 'x')), 1536);
    ASSERT_TRUE(file.flush());
    const QDateTime modified(QDate(2024, 12, 11), QTime(16, 37));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    const QString path = file.fileName();

    // Each opens the file dialog and reads its cells; answers the name chosen in it.
    const struct {
        const char* dialog;
        std::function<QString(FileCells& cells)> choose;
    } dialogs[] = {
        {"open dialog",
         [&path](FileCells& cells) {
             QString chosen;
             ReadCellsInTheFileDialogOf(
                 [&] {
                     chosen = ChooseOpenFileName(nullptr, QStringLiteral("Vimsta V6 (*.SV6)|*.SV6"), path);
                 },
                 path, cells);
             return chosen;
         }},
        {"printer dialog's output file",
         [&path](FileCells& cells) {
             SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
             SharedPrinter().setOutputFileName(path);
             QString chosen;
             LookAtWhatOpens(
                 [] {
                     QPageLayout::Orientation orientation = QPageLayout::Portrait;
                     ChoosePrinter(nullptr, orientation);
                 },
                 [&](QWidget* printerDialog) {
                     auto* browse = printerDialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
                     auto* output = printerDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                     if (browse && output && browse->isEnabled()) {
                         ReadCellsInTheFileDialogOf([browse] { browse->click(); }, path, cells);  // "..."
                         chosen = output->text();
                     }
                     printerDialog->close();
                 });
             SharedPrinter().setOutputFileName(QString());
             return chosen;
         }},
    };
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    for (const auto& d : dialogs) {
        TestDialogs() = DialogSeam();  // the real dialogs
        // Qt's file dialog restores the columns that the last one left: each shows as the first.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
        FileCells cells;
        const QString chosen = d.choose(cells);
        EXPECT_EQ(chosen, path) << d.dialog;  // the proposed file, chosen as it stands
        EXPECT_EQ(cells.date.toStdString(), swedish.toString(modified, QLocale::ShortFormat).toStdString())
            << d.dialog;
        EXPECT_EQ(cells.size.toStdString(), swedish.formattedDataSize(1536).toStdString()) << d.dialog;
        EXPECT_GT(cells.dateNeeds, 0) << d.dialog;
        EXPECT_GE(cells.dateColumn, cells.dateNeeds) << d.dialog;
    }
    TestDialogs() = DialogSeam();
}

// Qt sizes the file dialog's size and type columns for short English texts ("128.88 GB",
// "mp3Folder"), so Swedish ones were cut ("30,…KiB", "PD…nt"): over a folder of files of a few
// sizes and types, every column of the detail view is as wide as its heading and every cell's
// text.
TEST(SwedishDialogs, EveryColumnOfAFileDialogShowsItsTextsWhole)
{
    QTemporaryDir dir;
    const std::pair<const char*, qint64> files[] = {
        {"a.txt", 3}, {"dokument.pdf", 31250}, {"system.SV6", 1536}, {"arkiv.zip", 2500000}, {"bild.png", 0}};
    for (const auto& [name, size] : files) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("mapp")));
    const int entries = static_cast<int>(std::size(files)) + 1;

    TestDialogs() = DialogSeam();  // the real dialog
    QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    QStringList cut;
    int cells = 0;
    const auto open = [&dir] {
        ChooseOpenFileName(nullptr, QStringLiteral("Alla filer (*)"), dir.filePath(QStringLiteral("a.txt")));
    };
    LookAtWhatOpens(open, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        const auto* model = dialog->findChild<QFileSystemModel*>();
        auto* details = dialog->findChild<QTreeView*>();
        ASSERT_TRUE(model && details);
        // The folder's files and their details arrive from another thread; a fail-safe stops
        // the wait.
        const QModelIndex folder = model->index(dir.path());
        const auto loaded = [&] {
            for (int row = 0; row < model->rowCount(folder); ++row)
                if (model->data(model->index(row, 2, folder)).toString().isEmpty())
                    return false;
            return model->rowCount(folder) == entries;
        };
        bool gaveUp = false;
        QTimer failSafe;
        QObject::connect(&failSafe, &QTimer::timeout, [&gaveUp] { gaveUp = true; });
        failSafe.start(20000);
        while (!loaded() && !gaveUp)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();  // the view takes the last of them in
        EXPECT_FALSE(gaveUp) << "the folder never showed all its files";
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(details->model());
        ASSERT_NE(proxy, nullptr);
        QHeaderView* header = details->header();
        for (int column = 0; column < header->count(); ++column) {
            const QString heading = details->model()->headerData(column, Qt::Horizontal).toString();
            if (header->sectionSize(column) < header->sectionSizeHint(column))
                cut << QStringLiteral("heading ") + heading;
            for (int row = 0; row < model->rowCount(folder); ++row) {
                const QModelIndex cell = proxy->mapFromSource(model->index(row, column, folder));
                ++cells;
                if (header->sectionSize(column) < details->sizeHintForIndex(cell).width())
                    cut << heading + QStringLiteral(": ") + cell.data().toString();
            }
        }
        dialog->reject();
    });
    EXPECT_EQ(cells, 4 * entries);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    TestDialogs() = DialogSeam();
}

// The texts of a memo's context menu, opened by a right click in its text as the user opens it;
// empty when no menu opened.
QStringList MemoMenuTexts(QAbstractScrollArea* memo)
{
    const QPoint at(5, 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, memo->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(memo->viewport(), &click);
    QWidget* menu = QApplication::activePopupWidget();
    if (menu == nullptr)
        return {};
    const QStringList texts = VisibleTexts(menu);
    menu->close();
    return texts;
}

class SwedishMemoMenus : public WindowSetTest {};

// The context menu of every memo and text of every window, editable or read-only, speaks
// Swedish, as the line edits' and spin boxes' menus do.
TEST_F(SwedishMemoMenus, EveryMemosContextMenuShowsNoEnglish)
{
    const QStringList english = {QStringLiteral("Undo"),       QStringLiteral("Redo"),
                                 QStringLiteral("Cut"),        QStringLiteral("Copy"),
                                 QStringLiteral("Paste"),      QStringLiteral("Delete"),
                                 QStringLiteral("Select All"), QStringLiteral("Copy Link Location")};
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QList<QAbstractScrollArea*> memos;
        for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>())
            if (qobject_cast<QPlainTextEdit*>(area) || qobject_cast<QTextEdit*>(area))
                memos << area;
        if (memos.isEmpty())
            continue;
        windows << window->windowTitle();
        window->show();
        for (QAbstractScrollArea* memo : memos) {
            const std::string what =
                (window->windowTitle() + QStringLiteral(": ") + memo->objectName()).toStdString();
            const QStringList shown = MemoMenuTexts(memo);
            EXPECT_TRUE(shown.contains(QStringLiteral("Kopiera"))) << what;
            EXPECT_TRUE(shown.contains(QStringLiteral("Markera alla"))) << what;
            for (const QString& text : english)
                EXPECT_FALSE(shown.contains(text)) << what << ": " << text.toStdString();
            const auto* plain = qobject_cast<QPlainTextEdit*>(memo);
            if (plain == nullptr || plain->isReadOnly())
                continue;
            for (const char* swedish : {"Ångra", "Gör om", "Klipp ut", "Klistra in", "Ta bort"})
                EXPECT_TRUE(shown.contains(QString::fromUtf8(swedish))) << what << ": " << swedish;
        }
        window->hide();
    }
    for (const char* caption : {"Komma igång", "Egen text", "Textfil", "Om reducering", "Rättningsdelen",
                                "Information om reserver", "Startlistor, streck och odds"})
        EXPECT_TRUE(windows.contains(QString::fromUtf8(caption))) << caption;
}

}  // namespace
