#include "output/owntext.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

#include "platform/filestogether.h"
#include "platform/linebreaks.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

namespace {

QString Word(bool on, const char* yes, const char* no)
{
    return QString::fromUtf8(on ? yes : no);
}

constexpr int32 FontSizeLine = 1;
constexpr int32 WidthLine = 6;

// A size that no font has counts as not a number.
bool ReadFontSize(const QString& line, double& size)
{
    int32 value = 0;
    if (!TryParseInt(line, value) || value < 1 || value > 999)
        return false;
    size = value;
    return true;
}

bool IsFontSize(const QString& line)
{
    double size = 0;
    return ReadFontSize(line, size);
}

// What each of the seven lines holds: the font's name and size, the four styles, the width.
const std::array<SettingsLineCheck, 7> FontLinePlaces = {
    IsFontName, IsFontSize, IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsNumber};

// Applies the checked lines of "inst1.mmo" to state in their order; false when the file ends
// early (what came before stays).
bool ApplyFontLines(OwnTextState& state, const QStringList& lines, int32 minWidth, int32 maxWidth)
{
    if (lines.isEmpty())
        return false;
    state.font.family = lines.at(0);
    if (lines.size() <= FontSizeLine)
        return false;
    ReadFontSize(lines.at(FontSizeLine), state.font.pointSize);
    state.font.bold = state.font.italic = state.font.underline = state.font.strikeOut = false;
    bool* styles[] = {&state.font.bold, &state.font.italic, &state.font.underline, &state.font.strikeOut};
    const char* words[] = {"Fet", "Kursiv", "Understruken", "Genomstruken"};
    for (int i = 0; i < 4; ++i) {
        if (lines.size() < i + 3)
            return false;
        *styles[i] = lines.at(i + 2) == QLatin1String(words[i]);
    }
    if (lines.size() <= WidthLine)
        return false;
    state.memoWidth = std::clamp(IntOr(lines.at(WidthLine), state.memoWidth), minWidth, maxWidth);
    return true;
}

// What became of the two files where a save failed: neither changed (also where the lock of the
// save could not be taken: the message then says why), or the other one was replaced and could not
// be put back (its old file is kept, and the repair at the next start puts it back).
QString OwnTextNotSavedMessage(const FilesWritten& written, const QString& fontPath)
{
    const QString unchanged =
        QStringLiteral("%1 och %2 är som de var.").arg(OwnTextFontFileName, OwnTextTextFileName);
    if (!written.lockRefusal.isEmpty())
        return QStringLiteral("Den egna texten sparades inte. ") + written.lockRefusal + QLatin1Char(' ') +
               unchanged;
    const QString fileName = written.unwritten == fontPath ? OwnTextFontFileName : OwnTextTextFileName;
    if (!written.changed.isEmpty())
        return NotWrittenMessage(fileName) +
               QStringLiteral(
                   " Den egna texten sparades bara till hälften: %1 skrevs om, %2 är som den var. "
                   "%1 läggs tillbaka som den var när programmet startar nästa gång.")
                   .arg(fileName == OwnTextFontFileName ? OwnTextTextFileName : OwnTextFontFileName,
                        fileName);
    return NotWrittenMessage(fileName) + QStringLiteral(" Den egna texten sparades inte: ") + unchanged;
}

// What the user is told of an old file that a repair of a save cut off kept.
QString KeptOldFileMessage(const OldFileKept& old)
{
    const QString name = QFileInfo(old.target).fileName();
    if (old.putBackLater)
        return QStringLiteral(
                   "En sparning av den egna texten avbröts, och %1 kunde inte läggas tillbaka som den var. "
                   "Den gamla %1 finns kvar som %2 och läggs tillbaka när programmet startar nästa gång, "
                   "om det går.")
            .arg(name, old.path);
    return QStringLiteral(
               "En sparning av den egna texten avbröts, och det går inte att veta om den gamla %1 ska "
               "läggas tillbaka. Den finns kvar som %2: byt namn på den till %1 om du vill ha den "
               "tillbaka, annars kan den tas bort.")
        .arg(name, old.path);
}

// What stands at path where it is a symbolic link that leads to no file: a link in a loop, or
// one to a file that is not there; empty otherwise.
QString BrokenLinkMessage(const QString& path)
{
    const QFileInfo node(path);
    if (!node.isSymLink() || node.exists())
        return QString();
    const QString loop = RefusalToRead(path);
    if (!loop.isEmpty())
        return loop;
    return QStringLiteral(
               "%1 är en symbolisk länk till %2, där ingen fil finns. Den egna texten är oförändrad.")
        .arg(path, node.symLinkTarget());
}

}  // namespace

QStringList OwnTextFontLines(const OwnTextState& state)
{
    const PrintFont& f = state.font;
    return {f.family,
            QString::number(RoundHalfEven(f.pointSize)),
            Word(f.bold, "Fet", "ejFet"),
            Word(f.italic, "Kursiv", "ejKursiv"),
            Word(f.underline, "Understruken", "ejUnderstruken"),
            Word(f.strikeOut, "Genomstruken", "ejGenomstruken"),
            QString::number(state.memoWidth)};
}

std::optional<OwnTextState> ReadOwnTextFiles(const OwnTextState& current,
                                             const std::optional<QStringList>& fontLines,
                                             const std::optional<QStringList>& textLines, int32 minWidth,
                                             int32 maxWidth)
{
    if (!fontLines)
        return current;
    if (!EveryLineFitsItsPlace(*fontLines, FontLinePlaces))
        return std::nullopt;
    OwnTextState state = current;
    if (!ApplyFontLines(state, *fontLines, minWidth, maxWidth) || !textLines) {
        state.font.pointSize = 10;
        return state;
    }
    state.text = textLines->join(QLatin1Char('\n'));
    return state;
}

OwnTextLoad LoadOwnText(const OwnTextState& current, const QString& folder, int32 minWidth, int32 maxWidth)
{
    const QString fontPath = folder + OwnTextFontFileName;
    const QString textPath = folder + OwnTextTextFileName;
    if (!QFileInfo::exists(fontPath))
        return {current, BrokenLinkMessage(fontPath)};
    // The two files are read as one save left them, never while another copy saves them.
    OwnTextLoad load{current, QString()};
    const QString refusal = ReadFilesTogether({fontPath, textPath}, [&] {
        const MemoFileRead text = ReadMemoFile(textPath, OwnTextMaxLength);
        if (text.outcome == MemoFileRead::Outcome::TooLong) {
            load.message = OwnTextFileTooLongMessage;
            return;
        }
        const std::optional<QStringList> textLines =
            text.outcome == MemoFileRead::Outcome::Read ? std::optional(text.lines) : std::nullopt;
        load = LoadSettingsFile(fontPath, current, [&](const QStringList& fontLines) {
            return ReadOwnTextFiles(current, fontLines, textLines, minWidth, maxWidth);
        });
    });
    if (!refusal.isEmpty())
        return {current, QStringLiteral("Den egna texten lästes inte in. ") + refusal};
    return load;
}

QString SaveOwnText(const OwnTextState& state, const QString& folder)
{
    // The font and width belong to the text: a "Läs in" after a failed save must not find the
    // new font beside the old text.
    const QString fontPath = folder + OwnTextFontFileName;
    const FilesWritten written = WriteFilesTogether(
        {{fontPath, TextFileBytes(OwnTextFontLines(state))},
         {folder + OwnTextTextFileName, TextFileBytes(LinesOfMemoText(state.text, LineEnds::OfSavedText))}});
    if (written.unwritten.isEmpty())
        return QString();
    return OwnTextNotSavedMessage(written, fontPath);
}

QString RepairOwnTextFiles(const QString& folder)
{
    const FilesRepaired repaired =
        RepairFilesWrittenTogether({folder + OwnTextFontFileName, folder + OwnTextTextFileName});
    QStringList told;
    if (!repaired.lockRefusal.isEmpty())
        told.append(QStringLiteral("En sparning av den egna texten som avbröts kunde inte lagas. ") +
                    repaired.lockRefusal);
    for (const OldFileKept& old : repaired.kept)
        told.append(KeptOldFileMessage(old));
    return told.join(QStringLiteral("\n\n"));
}

QString ConditionCommentsText()
{
    QString text;
    for (int i = 1; i <= ConditionCount; ++i) {
        const QString comment = StartNrCondComments[i];
        if (comment.isEmpty())
            continue;
        if (text.isEmpty())
            text += QStringLiteral("Villkor på startnr.  ");
        text += QStringLiteral("%1:").arg(i) + comment + QStringLiteral("   ");
    }
    bool pointsHeading = false;
    for (int i = 1; i <= ConditionCount; ++i) {
        const QString name = PointsCondNames[i];
        if (name.isEmpty())
            continue;
        if (!pointsHeading)
            text += QStringLiteral("Villkor på chans/poäng.  ");
        pointsHeading = true;
        text += QStringLiteral("%1:").arg(i) + name + QStringLiteral("   ");
    }
    return text;
}

int32 WiderMemo(int32 width, int32 outerWidth)
{
    return width < outerWidth - 50 ? width + 6 : width;
}

int32 NarrowerMemo(int32 width)
{
    return width > 150 ? width - 6 : width;
}
