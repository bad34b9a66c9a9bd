/*
 * Supplies Swedish wording for Qt's own dialog and menu texts, and rewrites the detail columns of
 * every file dialog in the default locale. OwnSwedishText looks a text up by its translation
 * context and source text in a hash that is built once from the Texts table. An unknown pair or a
 * null argument gives an empty string. ShowEveryFileDialogInSwedish installs one application-wide
 * event filter. When a file dialog shows without a SwedishFileDetails proxy, the filter puts that
 * proxy between the dialog's model and its views. It then keeps the size, type and date columns
 * wide enough for their texts as the files arrive.
 */
#include "platform/ui/swedishtexts.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// One entry of the table: Qt's translation context and source text, both matched exactly, and the
// Swedish text as UTF-8, which SwedishByKey decodes with QString::fromUtf8.
struct SwedishText {
    const char* context;
    const char* source;
    const char* swedish;
};

// A lookup hits only when the bytes match the context and source that Qt asks with exactly,
// ampersands, trailing spaces and punctuation included. If a pair were listed twice, the later
// Swedish text would win, since QHash::insert replaces an existing value.
constexpr SwedishText Texts[] = {
    // The printer dialog.
    {"QPrintDialog", "&Print", "&Skriv ut"},
    {"QPrintDialog", "&Options >>", "&Alternativ >>"},
    {"QPrintDialog", "&Options <<", "&Alternativ <<"},
    {"QPrintDialog", "Print to File (PDF)", "Skriv ut till fil (PDF)"},
    {"QPrintDialog", "Local file", "Lokal fil"},
    {"QPrintDialog", "Write PDF file", "Skriv PDF-fil"},
    {"QPrintDialog", "All Pages", "Alla sidor"},
    {"QPrintDialog", "Odd Pages", "Udda sidor"},
    {"QPrintDialog", "Even Pages", "Jämna sidor"},
    {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.",
     "Värdet \"från\" kan inte vara större än värdet \"till\"."},
    {"QPrintDialog", "Left to Right, Top to Bottom", "Vänster till höger, uppifrån och ned"},
    {"QPrintDialog", "Left to Right, Bottom to Top", "Vänster till höger, nedifrån och upp"},
    {"QPrintDialog", "Right to Left, Bottom to Top", "Höger till vänster, nedifrån och upp"},
    {"QPrintDialog", "Right to Left, Top to Bottom", "Höger till vänster, uppifrån och ned"},
    {"QPrintDialog", "Bottom to Top, Left to Right", "Nedifrån och upp, vänster till höger"},
    {"QPrintDialog", "Bottom to Top, Right to Left", "Nedifrån och upp, höger till vänster"},
    {"QPrintDialog", "Top to Bottom, Left to Right", "Uppifrån och ned, vänster till höger"},
    {"QPrintDialog", "Top to Bottom, Right to Left", "Uppifrån och ned, höger till vänster"},
    {"QPrintWidget", "&Name:", "&Namn:"},
    {"QPrintWidget", "P&roperties", "&Egenskaper"},
    {"QPrintWidget", "Location:", "Plats:"},
    {"QPrintWidget", "Type:", "Typ:"},
    {"QPrintWidget", "Output &file:", "Utdata&fil:"},
    {"QPrintWidget", "Preview", "Förhandsgranska"},
    {"QPrintSettingsOutput", "Pages", "Sidor"},
    {"QPrintSettingsOutput", "Current Page", "Aktuell sida"},
    {"QPrintSettingsOutput", "Page Set:", "Sidurval:"},
    {"QPrintSettingsOutput", "Output Settings", "Utskriftsinställningar"},
    {"QPrintSettingsOutput", "Copies:", "Kopior:"},
    {"QPrintSettingsOutput", "Reverse", "Omvänd ordning"},
    {"QPrintSettingsOutput", "Options", "Alternativ"},
    {"QPrintSettingsOutput", "Color Mode", "Färgläge"},
    {"QPrintSettingsOutput", "Color", "Färg"},
    {"QPrintSettingsOutput", "Grayscale", "Gråskala"},
    {"QPrintSettingsOutput", "Double Sided Printing", "Dubbelsidig utskrift"},
    {"QPrintSettingsOutput", "Off", "Av"},
    {"QPrintSettingsOutput", "Long side binding", "Bindning längs långsidan"},
    {"QPrintSettingsOutput", "Short side binding", "Bindning längs kortsidan"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Ange sidor eller intervall åtskilda med kommatecken. Ett intervall anges med två tal och ett "
     "bindestreck emellan. T.ex. skriver 3,5-7,9 ut sidorna 3, 5, 6, 7 och 9."},
    // The printer's properties.
    {"QPrintPropertiesDialog", "Printer Properties", "Skrivarens egenskaper"},
    {"QPrintPropertiesDialog", "Job Options", "Jobbalternativ"},
    {"QPrintPropertiesWidget", "Page", "Sida"},
    {"QPrintPropertiesWidget", "Advanced", "Avancerat"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Några alternativ står i konflikt med varandra. Rätta dem."},
    {"QPageSetupWidget", "Paper", "Papper"},
    {"QPageSetupWidget", "Width:", "Bredd:"},
    {"QPageSetupWidget", "Height:", "Höjd:"},
    {"QPageSetupWidget", "Orientation", "Orientering"},
    {"QPageSetupWidget", "Reverse landscape", "Omvänt liggande"},
    {"QPageSetupWidget", "Reverse portrait", "Omvänt stående"},
    {"QPageSetupWidget", "Margins", "Marginaler"},
    {"QPageSetupWidget", "top margin", "övre marginal"},
    {"QPageSetupWidget", "left margin", "vänster marginal"},
    {"QPageSetupWidget", "right margin", "höger marginal"},
    {"QPageSetupWidget", "bottom margin", "nedre marginal"},
    {"QPageSetupWidget", "Page Layout", "Sidlayout"},
    {"QPageSetupWidget", "Page order:", "Sidordning:"},
    {"QPageSetupWidget", "Pages per sheet:", "Sidor per ark:"},
    {"QPageSetupWidget", "Custom", "Anpassad"},
    {"QPageSetupWidget", "Millimeters (mm)", "Millimeter (mm)"},
    {"QPageSetupWidget", "Inches (in)", "Tum (in)"},
    {"QPageSetupWidget", "Points (pt)", "Punkter (pt)"},
    {"QCupsJobWidget", "Job", "Jobb"},
    {"QCupsJobWidget", "Job Control", "Jobbhantering"},
    {"QCupsJobWidget", "Scheduled printing:", "Schemalagd utskrift:"},
    {"QCupsJobWidget", "Billing information:", "Faktureringsuppgifter:"},
    {"QCupsJobWidget", "Job priority:", "Jobbprioritet:"},
    {"QCupsJobWidget", "Banner Pages", "Försättsblad"},
    {"QCupsJobWidget", "End:", "Slut:"},
    {"QCupsJobWidget", "Start:", "Början:"},
    {"QCupsJobWidget", "Print Immediately", "Skriv ut genast"},
    {"QCupsJobWidget", "Hold Indefinitely", "Vänta tills vidare"},
    {"QCupsJobWidget", "Day (06:00 to 17:59)", "Dag (06:00 till 17:59)"},
    {"QCupsJobWidget", "Night (18:00 to 05:59)", "Natt (18:00 till 05:59)"},
    {"QCupsJobWidget", "Second Shift (16:00 to 23:59)", "Andra skiftet (16:00 till 23:59)"},
    {"QCupsJobWidget", "Third Shift (00:00 to 07:59)", "Tredje skiftet (00:00 till 07:59)"},
    {"QCupsJobWidget", "Weekend (Saturday to Sunday)", "Helg (lördag till söndag)"},
    {"QCupsJobWidget", "Specific Time", "Angiven tid"},
    {"QCupsJobWidget", "None", "Inget"},
    {"QCupsJobWidget", "Unclassified", "Oklassificerat"},
    {"QCupsJobWidget", "Confidential", "Konfidentiellt"},
    {"QCupsJobWidget", "Classified", "Klassificerat"},
    {"QCupsJobWidget", "Secret", "Hemligt"},
    {"QCupsJobWidget", "Top Secret", "Kvalificerat hemligt"},
    // The file dialog.
    {"QFileDialog", "Look in:", "Leta i:"},
    {"QFileDialog", "Go back", "Gå tillbaka"},
    {"QFileDialog", "Go forward", "Gå framåt"},
    {"QFileDialog", "Go to the parent directory", "Gå till föräldrakatalogen"},
    {"QFileDialog", "Create a New Folder", "Skapa en ny mapp"},
    {"QFileDialog", "Change to list view mode", "Byt till listvy"},
    {"QFileDialog", "Change to detail view mode", "Byt till detaljerad vy"},
    {"QFileDialog", "Sidebar", "Sidopanel"},
    {"QFileDialog", "List of places and bookmarks", "Platser och bokmärken"},
    {"QFileDialog", "Files", "Filer"},
    {"QFileDialog", "Show ", "Visa "},
    {"QFileDialog", "&New Folder", "&Ny mapp"},
    {"QFileSystemModel", "Computer", "Dator"},
    {"QAbstractFileIconProvider", "Drive", "Enhet"},
    {"QAbstractFileIconProvider", "Folder", "Mapp"},
    // The font dialog's writing systems and styles.
    {"QFontDatabase", "Any", "Alla"},
    {"QFontDatabase", "Latin", "Latinskt"},
    {"QFontDatabase", "Greek", "Grekiskt"},
    {"QFontDatabase", "Cyrillic", "Kyrilliskt"},
    {"QFontDatabase", "Armenian", "Armeniskt"},
    {"QFontDatabase", "Hebrew", "Hebreiskt"},
    {"QFontDatabase", "Arabic", "Arabiskt"},
    {"QFontDatabase", "Syriac", "Syriskt"},
    {"QFontDatabase", "Bengali", "Bengaliskt"},
    {"QFontDatabase", "Tamil", "Tamilskt"},
    {"QFontDatabase", "Sinhala", "Singalesiskt"},
    {"QFontDatabase", "Thai", "Thailändskt"},
    {"QFontDatabase", "Lao", "Laotiskt"},
    {"QFontDatabase", "Tibetan", "Tibetanskt"},
    {"QFontDatabase", "Myanmar", "Burmesiskt"},
    {"QFontDatabase", "Georgian", "Georgiskt"},
    {"QFontDatabase", "Simplified Chinese", "Förenklad kinesiska"},
    {"QFontDatabase", "Traditional Chinese", "Traditionell kinesiska"},
    {"QFontDatabase", "Japanese", "Japanska"},
    {"QFontDatabase", "Korean", "Koreanska"},
    {"QFontDatabase", "Vietnamese", "Vietnamesiska"},
    {"QFontDatabase", "Symbol", "Symboler"},
    {"QFontDatabase", "Runic", "Runor"},
    {"QFontDatabase", "Italic", "Kursiv"},
    {"QFontDatabase", "Oblique", "Lutande"},
    // The spin boxes' context menu.
    {"QAbstractSpinBox", "&Select All", "Markera &alla"},
    // The memos' context menu (Qt 6 asks under the text control's new name), in the words of the
    // line edits' menu.
    {"QWidgetTextControl", "&Undo", "&Ångra"},
    {"QWidgetTextControl", "&Redo", "&Gör om"},
    {"QWidgetTextControl", "Cu&t", "Klipp &ut"},
    {"QWidgetTextControl", "&Copy", "&Kopiera"},
    {"QWidgetTextControl", "Copy &Link Location", "Kopiera &länkplats"},
    {"QWidgetTextControl", "&Paste", "Klistra &in"},
    {"QWidgetTextControl", "Delete", "Ta bort"},
    {"QWidgetTextControl", "Select All", "Markera alla"},
};

// The zero byte keeps different pairs apart, because neither C string can contain one. For
// example, context "AB" with source "C" and context "A" with source "BC" give different keys.
QByteArray Key(const char* context, const char* source)
{
    return QByteArray(context) + '\0' + source;
}

const QHash<QByteArray, QString>& SwedishByKey()
{
    // The table is built on the first call only, by the language's rule for function-local
    // statics, and it lives until the program ends.
    static const QHash<QByteArray, QString> table = [] {
        QHash<QByteArray, QString> byKey;
        for (const SwedishText& text : Texts)
            byKey.insert(Key(text.context, text.source), QString::fromUtf8(text.swedish));
        return byKey;
    }();
    return table;
}

}  // namespace

// A null argument and a pair that is not in the table both give an empty QString. Callers tell a
// miss by that empty result.
QString OwnSwedishText(const char* context, const char* source)
{
    // A null context or source counts as a miss, and no key is built from it.
    if (!context || !source)
        return QString();
    return SwedishByKey().value(Key(context, source));
}

namespace {

// The file dialog's detail columns.
enum FileColumn { Size = 1, Type = 2, Date = 3 };
// These are the columns that FitDetailColumnsToTheirTexts widens. Column 0, the file name, is left
// to the view's own sizing.
constexpr FileColumn DetailColumns[] = {Size, Type, Date};

// The file dialog's files as its model gives them, the size and the date written in the
// default locale.
class SwedishFileDetails : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of the size and date columns is replaced. Every other role and column,
    // and any source model that is not a QFileSystemModel, passes through unchanged. A folder
    // shows no size. A file shows its size as QLocale::formattedDataSize writes it, for example
    // 1536 bytes as "1.50 KiB" in the C locale.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != Size && index.column() != Date))
            return QIdentityProxyModel::data(index, role);
        // The index is mapped because lastModified, isDir and size take the file system model's
        // indexes, not the proxy's.
        const QModelIndex file = mapToSource(index);
        if (index.column() == Date)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    }
};

// Widens a column to width; a column as wide or wider (the user's own width) stays.
void WidenColumn(QTreeView& details, int column, int width)
{
    // The column only grows, to the larger of its current size and width. A column the user
    // dragged wider, or one fitted earlier, is never narrowed. For example, a current width of 120
    // with a wanted width of 95 stays 120.
    details.header()->resizeSection(column, std::max(details.header()->sectionSize(column), width));
}

// Qt sizes the date column for a short English date ("10/29/81 02:02PM"), too narrow for a
// Swedish one: the column takes the width of the widest date with the cell's margins (and a
// pixel for the text's fraction), whichever files the folder holds.
void FitDateColumn(QTreeView& details)
{
    // The text is built from the current default locale's short format. The fitted width therefore
    // follows that locale rather than any fixed text.
    const QString widest =
        QLocale().toString(QDateTime(QDate(2000, 12, 28), QTime(20, 58)), QLocale::ShortFormat);
    const int margins =
        2 * (details.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &details) + 1);
    WidenColumn(details, Date, details.fontMetrics().horizontalAdvance(widest) + margins + 1);
}

// Qt sizes the size and type columns for short English texts ("128.88 GB", "mp3Folder"): each
// detail column takes the width of its heading and of the widest cell the view holds, as the
// folder's files arrive.
void FitDetailColumnsToTheirTexts(QTreeView& details)
{
    // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, so it is called
    // through a base reference. The virtual call still reaches the tree view's override.
    const QAbstractItemView& view = details;  // the tree view's own measure, public as a view's
    // Each column takes the larger of its heading's hint and its cells' hint. WidenColumn then
    // keeps any wider width already set, so the columns only grow as a folder fills.
    for (const FileColumn column : DetailColumns)
        WidenColumn(details, column,
                    std::max(details.header()->sectionSizeHint(column), view.sizeHintForColumn(column)));
}

void ShowFileDetailsInSwedish(QFileDialog& dialog)
{
    // The proxy is a child of the dialog and is deleted with it. setProxyModel places it between
    // the dialog's file system model and its views.
    auto* files = new SwedishFileDetails(&dialog);
    dialog.setProxyModel(files);
    // A dialog without a tree view still gets the Swedish proxy, but none of its columns are
    // fitted.
    auto* details = dialog.findChild<QTreeView*>();
    if (!details)
        return;
    // The date column is fitted once, at once, because its width depends on the locale's format,
    // not on the files.
    FitDateColumn(*details);
    // Once after every pass of the event loop in which files or their details arrived, when the
    // view has taken them in.
    auto* fit = new QTimer(details);
    // The timer is single-shot with a zero interval. Several model signals in one pass of the
    // event loop restart the same pending timer, so the columns are fitted once after that pass
    // rather than once per signal.
    fit->setSingleShot(true);
    fit->setInterval(0);
    QObject::connect(fit, &QTimer::timeout, details, [details] { FitDetailColumnsToTheirTexts(*details); });
    // qOverload<> picks QTimer's start() without arguments among its overloads. Calling it on a
    // pending timer restarts it, pushing the fit back to the next pass.
    const auto refit = qOverload<>(&QTimer::start);
    // The timer is the receiver and a child of the view, so these connections end when the view is
    // destroyed.
    QObject::connect(files, &QAbstractItemModel::rowsInserted, fit, refit);
    QObject::connect(files, &QAbstractItemModel::dataChanged, fit, refit);
    QObject::connect(files, &QAbstractItemModel::layoutChanged, fit, refit);
    QObject::connect(files, &QAbstractItemModel::modelReset, fit, refit);
    // This first fit covers the rows the model already holds when the dialog shows.
    fit->start();
}

// Catches every file dialog as it is shown, Qt's own too.
class FileDialogsInSwedish : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Only Show events of QFileDialog objects are acted on. Every event still goes on to its
        // receiver, because the base filter answers false.
        auto* dialog = e->type() == QEvent::Show ? qobject_cast<QFileDialog*>(watched) : nullptr;
        // A dialog shown again already carries the Swedish proxy and is left alone. Without this
        // check, each showing would wrap it in another proxy and give the view another timer.
        if (dialog && !dynamic_cast<SwedishFileDetails*>(dialog->proxyModel()))
            ShowFileDetailsInSwedish(*dialog);
        return QObject::eventFilter(watched, e);
    }
};

}  // namespace

void ShowEveryFileDialogInSwedish()
{
    // The static flag makes later calls install nothing more. The call needs qApp to exist
    // already, because the filter is installed on it and is its child, deleted along with it.
    static bool installed = false;
    if (!installed)
        qApp->installEventFilter(new FileDialogsInSwedish(qApp));
    installed = true;
}
