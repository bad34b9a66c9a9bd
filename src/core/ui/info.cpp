/*
 * Builds the getting-started window and prints its text. The constructor fills a memo with
 * GuideLines in GuideStyle and wires three buttons to font choice, printing and Button1Click.
 * FontDialogInfo starts on InitialPrintFont and is the only source of the print font, so a print
 * before any choice uses that font. PrintText lays out pages from the printer's page, the font's
 * point size and PrintMarginMm, and refuses when the layout holds no lines or WidthTestLine is too
 * wide. Otherwise it writes the memo's current text, one line per layout line.
 */
#include "core/ui/info.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/linebreaks.h"
#include "platform/ui/dialogs.h"

namespace {

const HelpWindowFrame Frame{"Information", "Komma igång", QSize(461, 452), Cream, Opening::Modal};

// Handed to LayOutTextPages as the margin in millimetres; a wider margin narrows the text width
// that WidthTestLine must fit.
constexpr double PrintMarginMm = 20;

// A line as wide as the widest line of the guide: when it does not fit between the margins
// in the chosen font, the page is too small.
const QString WidthTestLine = QStringLiteral("För att kunna använda programmet behöver du manualen. Här  ");

// One entry per memo line, in order; each QString() is an empty line between sections.
// WidthTestLine must keep pace with the widest entry here, or the page check passes lines that do
// not fit.
const QStringList GuideLines = {
    QStringLiteral("KOMMA IGÅNG MED VIMSTA FÖR V65-V64"),
    QString(),
    QStringLiteral("Så här gör du ett system, från markering till rättning."),
    QString(),
    QStringLiteral("1. Markera hästarna"),
    QStringLiteral("Klicka på hästarnas rutor i huvudfönstret och lägg"),
    QStringLiteral("varje häst som du tror på i grupp A, B, C eller D."),
    QStringLiteral("A är dina säkraste hästar och D de mest osäkra."),
    QStringLiteral("Minst en häst ska vara markerad i varje avdelning."),
    QString(),
    QStringLiteral("2. Ta bort rader som du inte vill spela"),
    QStringLiteral("Med antalet vinnare i A, B, C och D bestämmer du hur"),
    QStringLiteral("många avdelningar varje grupp får vinna. ABCD-villkoren"),
    QStringLiteral("tar bort hela grupper av rader, och villkoren på"),
    QStringLiteral("startnummer tar bort rader efter de nummer de har."),
    QString(),
    QStringLiteral("3. Konstruera eller reducera systemet"),
    QStringLiteral("Klicka på \"Flerkupong\" så tar programmet fram alla"),
    QStringLiteral("rader som klarar villkoren och lägger ihop dem till"),
    QStringLiteral("kuponger. Vill du spela färre rader väljer du"),
    QStringLiteral("\"Varierande reducering\". Där ger du varje häst poäng,"),
    QStringLiteral("och programmet lottar fram enkelrader där hästarna"),
    QStringLiteral("kommer med efter sina poäng."),
    QString(),
    QStringLiteral("4. Spara systemet"),
    QStringLiteral("Spara systemet på en fil innan du lämnar in det. Då"),
    QStringLiteral("kan du läsa in det igen och rätta det efter loppen."),
    QString(),
    QStringLiteral("5. Lämna in systemet"),
    QStringLiteral("Skriv systemet som en fil för filspel och lämna in"),
    QStringLiteral("den hos ATG, eller skriv ut raderna på ATG:s kuponger."),
    QString(),
    QStringLiteral("6. Rätta systemet och värdera chanserna"),
    QStringLiteral("När loppen är körda skriver du in den rätta raden och"),
    QStringLiteral("de strukna hästarna i fönstret \"Rätta\". Programmet"),
    QStringLiteral("visar hur många rader du har med 6, 5 och 4 rätt."),
    QStringLiteral("Chansvärderingen visar hur stor chans ett reducerat"),
    QStringLiteral("system har att ge vinst."),
    QString(),
    QStringLiteral("Ansvar"),
    QStringLiteral("Programmet är gjort med stor omsorg, men det kan ändå"),
    QStringLiteral("finnas fel i det. Kontrollera alltid ditt system innan"),
    QStringLiteral("du lämnar in det. Upphovsmannen ansvarar inte för"),
    QStringLiteral("förluster eller uteblivna vinster, varken sådana som"),
    QStringLiteral("beror på programmet eller på hur det har använts."),
    QString(),
    QStringLiteral("Lycka till med spelet!"),
    QStringLiteral("Vimsta"),
};

// The font dialog's font before any choice.
QFont InitialPrintFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    // The style hint lets font matching fall back to a sans-serif face; the size of 8 points is
    // what PointSizeOf reads until the user picks another font.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

MemoStyle GuideStyle()
{
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(13);
    return MemoStyle{true, true, arial};
}

}  // namespace

TInformation::TInformation() : HelpWindow(Frame), FontDialogInfo(InitialPrintFont())
{
    Info = AddMemo("Info", GuideLines, GuideStyle());
    const auto buttons =
        AddButtons({{"Button3", "Teckensnitt"}, {"Button2", "Skriv"}, {"Button1", "Tillbaka"}});
    // The indexes follow the order of the list given to AddButtons, so reordering that list means
    // reordering these connects.
    connect(buttons[0], &QPushButton::clicked, this, &TInformation::Button3Click);
    connect(buttons[1], &QPushButton::clicked, this, &TInformation::Button2Click);
    connect(buttons[2], &QPushButton::clicked, this, &TInformation::Button1Click);
}

void TInformation::Button3Click()
{
    FontDialogInfo.Execute(this);
}

int TInformation::PrintText()
{
    const QFont font = FontDialogInfo.font();
    const PageMetrics page = PrinterPage();
    const TextPageLayout layout = LayOutTextPages(page, PointSizeOf(font), PrintMarginMm);
    // A font too wide for WidthTestLine between the margins stops here with a message, before any
    // print job is opened.
    if (!layout.HoldsLines() || PrinterTextWidth(font, WidthTestLine) > layout.TextWidth(page)) {
        ShowSaveOrPrintMessage(PageTooSmallMessage);
        return 0;
    }
    // The memo's text is printed, not GuideLines, so what the memo holds now is what goes on
    // paper.
    const QStringList lines = LinesOfMemoText(Info->toPlainText(), LineEnds::OfBlock);
    PrintJob job(windowTitle(), this, font);
    if (!job.IsActive())
        return 0;
    for (int i = 0; i < lines.size(); ++i) {
        const int t = i % layout.linesPerPage;
        if (i > 0 && t == 0)
            job.NewPage();
        job.TextOut(layout.left, layout.LineTop(t), lines.at(i));
    }
    return job.Finish() ? job.PageCount() : 0;
}

TInformation* Information = nullptr;

void TInformation::FormCreate()
{
    ScrollOnNarrowScreen();
}
