// The standard dialogs speak Swedish: the program's look installs Qt's Swedish translation and
// the program's own Swedish for what that lacks.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <iterator>
#include <utility>

#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/printer.h"

namespace {

TEST(SwedishDialogs, AQuestionAnswersJaOrNej)
{
    TestDialogs() = DialogSeam();  // the real question box
    QStringList captions;
    QTimer::singleShot(0, [&captions] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            captions << button->text().remove(QLatin1Char('&'));
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(AskYesNo(QStringLiteral("Ska filen x.str skrivas över?")));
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
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                           : QApplication::activeModalWidget();
        ASSERT_NE(shown, nullptr);
        prepare(shown);
        texts = VisibleTexts(shown);
        shown->close();
    });
    open();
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
         [] { ChoosePrinter(nullptr); },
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

// A file's cells in a file dialog's detail view, read when the dialog shows.
struct FileCells {
    QString size;
    QString date;
    int dateNeeds = 0;   // the width that the date cell needs
    int dateColumn = 0;  // the width that the date column has
};

// Reads the cells of path in the file dialog that the event loop shows next, then chooses the
// file; another dialog in its place fails the test and is closed.
void ReadCellsInTheNextFileDialog(const QString& path, FileCells& cells)
{
    QTimer::singleShot(0, [&cells, path] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no file dialog";
            if (modal)
                modal->close();
            return;
        }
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

    // Each opens the file dialog, having readCells read it; answers the name chosen in it.
    using ReadCells = std::function<void()>;
    const struct {
        const char* dialog;
        std::function<QString(const ReadCells& readCells)> choose;
    } dialogs[] = {
        {"open dialog",
         [&path](const ReadCells& readCells) {
             readCells();
             return ChooseOpenFileName(nullptr, QStringLiteral("Vimsta V6 (*.SV6)|*.SV6"), path);
         }},
        {"printer dialog's output file",
         [&path](const ReadCells& readCells) {
             SharedPrinter().setOutputFormat(QPrinter::PdfFormat);
             SharedPrinter().setOutputFileName(path);
             QString chosen;
             QTimer::singleShot(0, [&chosen, &readCells] {
                 QWidget* printerDialog = QApplication::activeModalWidget();
                 ASSERT_NE(printerDialog, nullptr);
                 auto* browse = printerDialog->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
                 auto* output = printerDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                 if (browse && output && browse->isEnabled()) {
                     readCells();
                     browse->click();  // "..."
                     chosen = output->text();
                 }
                 printerDialog->close();
             });
             ChoosePrinter(nullptr);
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
        const QString chosen = d.choose([&] { ReadCellsInTheNextFileDialog(path, cells); });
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
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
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
    ChooseOpenFileName(nullptr, QStringLiteral("Alla filer (*)"), dir.filePath(QStringLiteral("a.txt")));
    EXPECT_EQ(cells, 4 * entries);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    TestDialogs() = DialogSeam();
}

}  // namespace
