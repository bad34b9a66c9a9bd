/*
 * Wires the race-data window's check boxes and buttons to handlers. It also loads, saves, exports
 * and prints the window's data. A check-box toggle passes the whole TData to a handler that reads
 * the box and sets the visibility or text of one kind of per-row label. File buttons ask for a
 * name, add the file's extension, and read or write text lines; a file that does not parse is
 * refused with a message. Printing lays out the whole printout first, using text widths measured
 * on the printer, and only then replays it on a print job. Race buttons toggle that race's popup.
 */
#include "racedata/ui/datavisa_columns.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "conditions/pointsfile.h"
#include "model/variabl.h"
#include "platform/filenames.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "racedata/ownorderfile.h"
#include "racedata/pointscolumn.h"
#include "racedata/racedataexport.h"
#include "racedata/racedataprint.h"
#include "racedata/ui/datavisa.h"
#include "racedata/ui/racepopup.h"

namespace {

const QString PointsFilter = QStringLiteral("Poäng(*.str)|*.str");
const QString OwnOrderFilter = QStringLiteral("Egen ordning (*.odg)|*.odg");
const QString CsvFilter = QStringLiteral("För kalkylprogram (*.csv)|*.csv");
// Each horse-name label H takes this width while the driver labels are shown. It takes the wider
// width below when they are hidden, so the name gets their room.
constexpr int NameWidthWithDriver = 70;
constexpr int NameWidthWithoutDriver = 116;

// Shows or hides one kind of row label of every row of races 1..lastRace.
void ShowRowParts(QLabel* const (&parts)[RaceSlots + 1][StartNumbers + 1], bool shown,
                  int lastRace = RaceSlots)
{
    // Index 0 of both dimensions is unused, and null entries are skipped, so tables that lack
    // labels for some rows still work.
    for (int r = 1; r <= lastRace; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            if (parts[r][h])
                parts[r][h]->setVisible(shown);
}

void ShowRankLabels(TData& data, bool shown)
{
    // Unlike ShowRowParts, this does no null check, so every rank label of every slot must exist.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            data.RankLabels[r][s]->setVisible(shown);
}

// Writes lines to path after asking before replacing a file; a failed write is reported.
void WriteChosenFile(const QString& path, const QStringList& lines)
{
    // When the user declines to replace an existing file, nothing is written and no message is
    // shown.
    if (!MayReplaceFile(path))
        return;
    if (!WriteTextLines(path, lines))
        ShowSaveOrPrintError(NotWrittenMessage(path));
}

void PlayPrintout(PrintJob& job, const RaceDataPrintout& printout, const QFont& font)
{
    // Texts are replayed in their stored order. A new page is started as many times as it takes to
    // reach each text's page, so a text on page 2 after one on page 0 starts two pages.
    int page = 0;
    for (const PrintedText& text : printout.texts) {
        while (page < text.page) {
            job.NewPage();
            ++page;
        }
        QFont styled = font;
        styled.setBold(text.bold);
        styled.setStrikeOut(text.strikeOut);
        job.SetFont(styled);
        job.TextOut(text.x, text.y, text.text);
    }
    // The plain font is restored so that the styling of the last text does not stay set on the
    // job.
    job.SetFont(font);
}

}  // namespace

FontDialog& RaceDataFontDialog()
{
    // Created once on the first call and kept for the rest of the run, so a chosen font stays
    // chosen between print runs.
    static FontDialog* dialog = new FontDialog(QFont(QStringLiteral("Liberation Sans"), 8));
    return *dialog;
}

void ConnectDataWindowHandlers(TData& data)
{
    const struct {
        QCheckBox* box;
        void (*handler)(TData&);
    } boxes[] = {{data.CBKusk, ApplyDriverSwitch},   {data.CBOdds, ApplyOddsSwitch},
                 {data.CBStreck, ApplyStreckSwitch}, {data.CBPoeng, ApplyPointsSwitch},
                 {data.CBRank, ApplyRankSwitch},     {data.CBStart, ApplyStartNrSwitch}};
    // Each lambda captures the handler pointer by value. Using &data as the context ends the
    // connection when the window is destroyed.
    for (const auto& b : boxes)
        QObject::connect(b.box, &QCheckBox::toggled, &data, [&data, handler = b.handler] { handler(data); });
    const struct {
        QPushButton* button;
        void (*handler)(TData&);
    } buttons[] = {{data.Button12, LoadPointsClick},         {data.Button13, PrintRaceDataClick},
                   {data.Button14, ChooseRaceDataFontClick}, {data.Button15, ExportRaceDataCsvClick},
                   {data.SparaKnapp, SaveOwnOrderClick},     {data.HemtaKnapp, LoadOwnOrderClick}};
    for (const auto& b : buttons)
        QObject::connect(b.button, &QPushButton::clicked, &data,
                         [&data, handler = b.handler] { handler(data); });
    for (int r = 1; r <= RaceSlots; ++r)
        QObject::connect(data.Kavd[r], &QPushButton::clicked, &data, [r] { ToggleRacePopup(r); });
}

void ApplyDriverSwitch(TData& data)
{
    const bool on = data.CBKusk->isChecked();
    // Driver labels and name widths cover only races 1..PoolRaces, while the other switches cover
    // every race slot.
    ShowRowParts(data.Ps, on, PoolRaces);
    for (int r = 1; r <= PoolRaces; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            data.H[r][h]->resize(on ? NameWidthWithDriver : NameWidthWithoutDriver, data.H[r][h]->height());
}

void ApplyOddsSwitch(TData& data)
{
    ShowRowParts(data.O, data.CBOdds->isChecked());
}

void ApplyStreckSwitch(TData& data)
{
    ShowRowParts(data.P, data.CBStreck->isChecked());
}

void ApplyPointsSwitch(TData& data)
{
    // The texts are refreshed before the labels are shown, so they never show stale points.
    ShowDataWindowPoints(data);
    ShowRowParts(data.Po, data.CBPoeng->isChecked());
}

void ApplyRankSwitch(TData& data)
{
    ShowRankLabels(data, data.CBRank->isChecked());
}

void ApplyStartNrSwitch(TData& data)
{
    const bool on = data.CBStart->isChecked();
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            data.H[r][h]->setText(on ? QString::number(h) + QLatin1Char(' ') + HorseNames[r][h]
                                     : HorseNames[r][h]);
}

void ShowDataWindowPoints(TData& data)
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            data.Po[r][h]->setText(PointsLabelText(r, h));
}

void LoadPointsClick(TData& data)
{
    const QString chosen = ChooseOpenFileName(&data, PointsFilter, data.PointsOpenName);
    if (chosen.isEmpty())
        return;
    const QString path = WithExtension(chosen, PointsFileExtension);
    const std::optional<QStringList> lines =
        ReadChosenTextFile(path, PointsFileMaxBytes, {PointsFileTooLargeMessage(path)});
    if (!lines)
        return;
    // The path is remembered even when parsing then fails, so the next open dialog starts from
    // this file.
    data.PointsOpenName = path;
    const std::optional<PointsFileContent> content = ParsePointsFile(*lines);
    // On refusal the stored points, the file name label and the points box all stay as they were.
    if (!content) {
        ShowFileRefusal(QStringLiteral("Filen ") + path +
                        QStringLiteral(" är ingen poängfil med 114 rader. Poängen har inte ändrats."));
        return;
    }
    StoreLoadedPoints(content->points);
    data.Pfil->setText(content->name);
    // The points box becomes usable only after a points file has loaded.
    data.CBPoeng->setEnabled(true);
    ShowDataWindowPoints(data);
}

void ChooseRaceDataFontClick(TData& data)
{
    FontDialog& dialog = RaceDataFontDialog();
    dialog.Execute(&data);
    // The print font size is read back from the dialog's font after Execute returns.
    RaceDataPrintFontSize = PointSizeOf(dialog.font());
}

void PrintRaceDataClick(TData& data)
{
    const RaceDataPrintColumns columns{data.CBPoeng->isChecked(), data.CBStreck->isChecked(),
                                       data.CBStr100->isChecked(), data.CBOdds->isChecked()};
    data.ComputeDisplayedSlots();
    const QFont font = RaceDataFontDialog().font();
    const double pointSize = PointSizeOf(font);  // the lines are as high as the font printed
    QFont bold = font;
    bold.setBold(true);
    const RaceDataPrintout printout = LayOutRaceDataPrintout(
        PrinterPage(), pointSize, columns, [&font, &bold](const QString& text, bool isBold) {
            return PrinterTextWidth(isBold ? bold : font, text);
        });
    // A refusal from layout means no print job is opened at all.
    if (!printout.refusal.isEmpty()) {
        ShowSaveOrPrintMessage(printout.refusal);
        return;
    }
    PrintJob job(QStringLiteral("Startlistor"), &data, font);
    if (job.Declined())
        return;
    // The font size is stored only once the job has been accepted.
    RaceDataPrintFontSize = pointSize;
    PlayPrintout(job, printout, font);
}

void ExportRaceDataCsvClick(TData& data)
{
    // Without a loaded start list there is nothing to export, so no file dialog is shown.
    if (StartListLoaded == 0) {
        ShowMessage(NoStartListToExportMessage);
        return;
    }
    const QString chosen = ChooseSaveFileName(&data, CsvFilter);
    if (chosen.isEmpty())
        return;
    WriteChosenFile(WithExtension(chosen, QStringLiteral(".csv")), RaceDataCsvLines());
}

void SaveOwnOrderClick(TData& data)
{
    const QString chosen = ChooseSaveFileName(&data, OwnOrderFilter);
    if (chosen.isEmpty())
        return;
    WriteChosenFile(WithExtension(chosen, QStringLiteral(".odg")), OwnOrderFileLines(OwnOrder));
}

void LoadOwnOrderClick(TData& data)
{
    const QString chosen = ChooseOpenFileName(&data, OwnOrderFilter, data.OwnOrderOpenName);
    if (chosen.isEmpty())
        return;
    const QString path = WithExtension(chosen, QStringLiteral(".odg"));
    const std::optional<QStringList> lines =
        ReadChosenTextFile(path, OwnOrderFileMaxBytes, {OwnOrderFileTooLargeMessage(path)});
    if (!lines)
        return;
    data.OwnOrderOpenName = path;
    const OwnOrderFileResult read = ParseOwnOrderFile(*lines);
    if (!read.table) {
        ShowFileRefusal(read.error);
        return;
    }
    // The direction and reposition flags are set before ApplyOwnOrderMove is called, so the move
    // sees them.
    PutOwnOrderInForce(*read.table);
    data.Lordning->setText(QStringLiteral("egen"));
    MoveDirection = 0;
    RepositionAllRaces = 1;
    data.ApplyOwnOrderMove();
}
