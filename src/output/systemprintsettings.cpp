/*
 * Turns the system print-out settings into the 18 text lines of their file and reads such lines
 * back over existing settings. The member-pointer tables below tie each line position to a field,
 * and both the writer and the reader walk them, so their order is the file layout. Saving goes
 * through SystemPrintSettingsLines, then WriteTextLines. Loading goes through LoadSettingsFile,
 * then ReadSystemPrintSettings, which checks every line against kLinePlaces before copying any
 * value.
 */
#include "output/systemprintsettings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/settingsfile.h"
#include "platform/textfile.h"

namespace {

// One yes/no line: the field it fills and the word written when the field is true. Word prefixes
// "ej" when it is false, so ranking gives "Rank" or "ejRank".
struct BoxWords {
    bool SystemPrintSettings::*box;
    const char* ticked;
};

// Lines 1-6 in file order.
const std::array<BoxWords, 6> kBoxLines = {{
    {&SystemPrintSettings::ranking, "Rank"},
    {&SystemPrintSettings::chances, "Chanser"},
    {&SystemPrintSettings::winners, "Vinnare"},
    {&SystemPrintSettings::conditions, "Villkor"},
    {&SystemPrintSettings::rows, "Avskrifter"},
    {&SystemPrintSettings::ownText, "EgenText"},
}};

// Lines 7-10 in file order.
const std::array<int SystemPrintSettings::*, 4> kMarginLines = {
    &SystemPrintSettings::topMm, &SystemPrintSettings::bottomMm, &SystemPrintSettings::leftMm,
    &SystemPrintSettings::rightMm};

struct StyleWords {
    bool PrintFont::*style;
    const char* set;
};

// Lines 15-18 in file order.
const std::array<StyleWords, 4> kStyleLines = {{
    {&PrintFont::bold, "Fet"},
    {&PrintFont::italic, "Kursiv"},
    {&PrintFont::underline, "Understruken"},
    {&PrintFont::strikeOut, "Genomstruken"},
}};

// Indexed by the LineSpacing value, so the words must keep the enum's order; Normal, the third
// enumerator, writes and reads "normalt".
const std::array<const char*, 4> kSpacingWords = {"extrastort", "stort", "normalt", "litet"};

// Indices of the lines.
constexpr int kFirstMarginLine = 6;
constexpr int kSpacingLine = 10;
constexpr int kFontNameLine = 11;
constexpr int kFontSizeLine = 12;
constexpr int kFirstStyleLine = 14;
// Index 13, between the font size and the styles, holds the orientation; it is written, but
// nothing here reads it.
constexpr int kLineCount = 18;
constexpr int kMaxMargin = 999;

QString Word(bool set, const char* word)
{
    const QString w = QString::fromLatin1(word);
    return set ? w : QStringLiteral("ej") + w;
}

std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

bool IsWholeNumber(const QString& line)
{
    return WholeNumber(line).has_value();
}

bool IsFontSize(const QString& line)
{
    const std::optional<int> size = WholeNumber(line);
    return size && *size > 0;
}

// What each of the 18 lines holds: the boxes, the margins, the spacing, the font's name and
// size, the orientation and the styles.
const std::array<SettingsLineCheck, kLineCount> kLinePlaces = {
    IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord,
    IsWholeNumber,  IsWholeNumber,  IsWholeNumber,  IsWholeNumber,  IsSettingsWord, IsFontName,
    IsFontSize,     IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord, IsSettingsWord};

}  // namespace

QStringList SystemPrintSettingsLines(const SystemPrintSettings& settings, bool portrait)
{
    QStringList lines;
    for (const BoxWords& b : kBoxLines)
        lines << Word(settings.*(b.box), b.ticked);
    for (int SystemPrintSettings::*margin : kMarginLines)
        lines << QString::number(settings.*margin);
    lines << QString::fromLatin1(kSpacingWords[static_cast<std::size_t>(settings.spacing)]);
    // The size is rounded because the reader accepts only a whole number above 0 on this line.
    lines << settings.font.family << QString::number(qRound(settings.font.pointSize));
    lines << (portrait ? QStringLiteral("Portrait") : QStringLiteral("Landscape"));
    for (const StyleWords& s : kStyleLines)
        lines << Word(settings.font.*(s.style), s.set);
    return lines;
}

std::optional<SystemPrintSettings> ReadSystemPrintSettings(const SystemPrintSettings& current,
                                                           const QStringList& lines)
{
    if (!EveryLineFitsItsPlace(lines, kLinePlaces))
        return std::nullopt;
    SystemPrintSettings s = current;
    // Lines past the 18th are ignored. A shorter list bounds each loop and branch below, so an
    // older, shorter file overwrites only the fields it has.
    const int count = static_cast<int>(std::min<qsizetype>(lines.size(), kLineCount));
    // Any word other than the exact ticked word clears the box, so both "ejRank" and "rank" clear
    // ranking.
    for (int line = 0; line < std::min(count, kFirstMarginLine); ++line)
        s.*(kBoxLines[static_cast<std::size_t>(line)].box) =
            lines[line] == QString::fromLatin1(kBoxLines[static_cast<std::size_t>(line)].ticked);
    // The dereference relies on the place check having accepted these lines as whole numbers. The
    // clamp turns "-5" into 0 and "1500" into 999.
    for (int line = kFirstMarginLine; line < std::min(count, kSpacingLine); ++line)
        s.*(kMarginLines[static_cast<std::size_t>(line - kFirstMarginLine)]) =
            std::clamp(*WholeNumber(lines[line]), 0, kMaxMargin);
    if (count > kSpacingLine)
        for (std::size_t i = 0; i < kSpacingWords.size(); ++i)
            if (lines[kSpacingLine] == QString::fromLatin1(kSpacingWords[i]))
                s.spacing = static_cast<LineSpacing>(i);
    if (count > kFontNameLine)
        s.font.family = lines[kFontNameLine];
    if (count > kFontSizeLine)
        s.font.pointSize = *WholeNumber(lines[kFontSizeLine]);
    // With fewer than 18 lines the styles stay as they are in current; only a full file replaces
    // all four.
    if (count < kLineCount)
        return s;
    for (std::size_t i = 0; i < kStyleLines.size(); ++i)
        s.font.*(kStyleLines[i].style) =
            lines[kFirstStyleLine + static_cast<int>(i)] == QString::fromLatin1(kStyleLines[i].set);
    return s;
}

SystemPrintSettingsLoad LoadSystemPrintSettings(const SystemPrintSettings& current, const QString& folder)
{
    // The folder is joined to the name as given, so it must already end with a path separator. The
    // lambda reads over the same current settings that LoadSettingsFile receives.
    return LoadSettingsFile(folder + SystemPrintSettingsFileName, current, [&](const QStringList& lines) {
        return ReadSystemPrintSettings(current, lines);
    });
}

QString SaveSystemPrintSettings(const SystemPrintSettings& settings, bool portrait, const QString& folder)
{
    if (WriteTextLines(folder + SystemPrintSettingsFileName, SystemPrintSettingsLines(settings, portrait)))
        return QString();
    return NotWrittenMessage(SystemPrintSettingsFileName);
}
