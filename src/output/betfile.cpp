/*
 * Builds the lines of an XML bet file from the built system: single rows when SingleRowsBuilt is
 * 1, otherwise the kept coupons. BuildBetFile first asks Refusal whether the request can be
 * written and which items to write. It then writes the fixed head, one coupon element per item
 * with one leg line per pool race taken from FillBetCouponMarks, and the closing tags.
 * BetFileCheckValue reduces the finished lines to a four-digit hexadecimal CRC-16, and BetFileName
 * puts that value into the file name. The other public helpers check or supply the date,
 * multiplier and price a caller shows or passes in.
 */
#include "output/betfile.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>

#include "output/couponhorses.h"
#include "output/crc16.h"
#include "output/reserves.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

namespace {

const QString NothingWritten = QStringLiteral(" Ingen fil har skrivits.");

QString Attribute(const QString& name, const QString& value)
{
    return QStringLiteral(" %1=\"%2\"").arg(name, value);
}

QString Attribute(const QString& name, int32 value)
{
    return Attribute(name, QString::number(value));
}

QStringList FileHead()
{
    return {
        QStringLiteral("<?xml") + Attribute(QStringLiteral("version"), QStringLiteral("1.0")) +
            Attribute(QStringLiteral("encoding"), QStringLiteral("UTF-8")) + QStringLiteral("?>"),
        QStringLiteral("<!-- Layout of the sample file of ATG's file-betting tool -->"),
        QStringLiteral("<issuer") +
            Attribute(QStringLiteral("xmlns:xsi"),
                      QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")) +
            Attribute(QStringLiteral("xsi:noNamespaceSchemaLocation"),
                      QStringLiteral("atg_filebetting.xsd")) +
            Attribute(QStringLiteral("company"), QStringLiteral("Vimsta")) +
            Attribute(QStringLiteral("version"), QStringLiteral("11")) +
            Attribute(QStringLiteral("schemaversion"), QStringLiteral("ATG File Betting XSD ver 1.8")) +
            Attribute(QStringLiteral("product"), QStringLiteral("Vimsta for V65-V64")) + QStringLiteral(">"),
        QStringLiteral("<betcoupons>"),
    };
}

// The reserves of an item are written on every leg when any of its legs 1-6 has one.
bool ReservesInForce(const BetItemMarks& item)
{
    for (int race = 1; race <= PoolRaces; ++race)
        if (item.reserveCount[race] != 0)
            return true;
    return false;
}

QString LegLine(const BetItemMarks& item, int race, bool withReserves)
{
    QString marks;
    // One character per start number 1-15, so marks on horses 2 and 5 give "010010000000000".
    for (int h = 1; h <= StartNumbers; ++h)
        marks += item.marks[race][h] ? u'1' : u'0';
    QString line = QStringLiteral("<leg") + Attribute(QStringLiteral("legno"), race) +
                   Attribute(QStringLiteral("marks"), marks) + u' ';
    // A reserve of 0 writes no r1 or r2 attribute, even when reserves are in force for the item.
    if (withReserves) {
        if (item.reserve1[race] != 0)
            line += Attribute(QStringLiteral("r1"), item.reserve1[race]);
        if (item.reserve2[race] != 0)
            line += Attribute(QStringLiteral("r2"), item.reserve2[race]);
    }
    return line + QStringLiteral("/>");
}

void AppendItem(QStringList& lines, const BetFileRequest& request, int32 item, int32 sequence)
{
    const QString element = request.v65 ? QStringLiteral("v65Coupon") : QStringLiteral("v64Coupon");
    // couponid is the running number within the written range, not the item number, so every file
    // starts at 1.
    lines << u'<' + element + Attribute(QStringLiteral("couponid"), sequence) +
                 Attribute(QStringLiteral("date"), request.date) +
                 Attribute(QStringLiteral("betmultiplier"), request.multiplier) +
                 Attribute(QStringLiteral("v6"), request.v6 ? QStringLiteral("1") : QStringLiteral("0")) +
                 u'>';
    const BetItemMarks marks = FillBetCouponMarks(item);
    // The decision is made once for the whole item, so a single leg with a reserve puts reserves
    // on every leg.
    const bool withReserves = ReservesInForce(marks);
    for (int race = 1; race <= PoolRaces; ++race)
        lines << LegLine(marks, race, withReserves);
    lines << QStringLiteral("</") + element + u'>';
}

bool SystemBuilt()
{
    // Single rows and coupons both count as a built system; BetItemCount decides which of them is
    // written.
    return SingleRowsBuilt == 1 || CouponsBuilt == 1;
}

// Why the request cannot be written, or empty; range: the items to write.
QString Refusal(const BetFileRequest& request, int32& from, int32& to)
{
    // The checks run in this order, and from and to are only set once the first four pass.
    if (!SystemBuilt())
        return QStringLiteral("Systemet är inte konstruerat.") + NothingWritten;
    const int32 count = BetItemCount();
    if (count == 0)
        return QStringLiteral("Det finns inga kuponger att skriva.") + NothingWritten;
    if (!IsBetFileDate(request.date))
        return QStringLiteral("Datumet måste vara ett riktigt datum skrivet åååå-mm-dd.") + NothingWritten;
    if (!IsBetMultiplier(request.multiplier))
        return QStringLiteral("Antal system per kupong kan vara 1, 2, 3, 4, 5, 10, 50 eller 100.") +
               NothingWritten;
    // Out-of-range bounds are clamped rather than refused. With 40 items, from 45 becomes 40 and
    // to 10 stays 10, so the reversed-range message is returned.
    from = request.allItems ? 1 : std::clamp(request.from, 1, count);
    to = request.allItems ? count : std::clamp(request.to, 1, count);
    if (to < from)
        return BetRangeReversedMessage;
    // The range is inclusive, so items 1 to 9 999 count as 9 999.
    if (to - from + 1 > MaxBetFileCoupons)
        return QStringLiteral(
                   "En fil kan innehålla högst 9 999 kuponger. Skriv systemet i flera delar, "
                   "högst 9 999 kuponger i varje fil.") +
               NothingWritten;
    return QString();
}

}  // namespace

int32 BetItemCount()
{
    // Single rows win when both flags are set; each count is clamped to the size of its own table.
    if (SingleRowsBuilt == 1)
        return std::clamp(SingleRowCount, 0, RowStoreEntries);
    return CouponsBuilt == 1 ? std::clamp(KeptCouponCount, 0, MaxCoupons) : 0;
}

QString BuiltSystemRowsPrice()
{
    return SystemBuilt() ? ResultLabels.Prisrader : QString();
}

BetItemMarks FillBetCouponMarks(int32 item)
{
    BetItemMarks marks;
    for (int race = 1; race <= RaceSlots; ++race) {
        // For single rows the item is a row number. For coupons it is a position in KeptCoupons,
        // which maps it to the coupon number.
        const THorseMask horses =
            SingleRowsBuilt == 1 ? SingleRowHorses(race, item) : CouponHorses(race, KeptCoupons[item]);
        for (int h = 1; h <= StartNumbers; ++h)
            marks.marks[race][h] = (horses & HorseBit(h)) != 0;
        const ReservePair pair = PickReserves(race, horses, true, true);
        marks.reserveCount[race] = pair.count;
        marks.reserve1[race] = pair.first;
        marks.reserve2[race] = pair.second;
    }
    return marks;
}

BetFileContent BuildBetFile(const BetFileRequest& request)
{
    int32 from = 0;
    int32 to = 0;
    BetFileContent content;
    content.refusal = Refusal(request, from, to);
    if (!content.refusal.isEmpty())
        return content;
    content.lines = FileHead();
    // Writing items 11 to 13 gives couponids 1, 2 and 3.
    for (int32 item = from; item <= to; ++item)
        AppendItem(content.lines, request, item, item - from + 1);
    content.lines << QStringLiteral("</betcoupons>") << QStringLiteral("</issuer>");
    return content;
}

bool IsBetFileDate(const QString& text)
{
    // The pattern checks only the shape. QDate then rejects impossible days such as a thirtieth of
    // February, and the explicit test rejects year 0000.
    static const QRegularExpression shape(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
    return shape.match(text).hasMatch() && QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid() &&
           !text.startsWith(QStringLiteral("0000"));
}

bool IsBetMultiplier(int32 multiplier)
{
    static constexpr int32 accepted[] = {1, 2, 3, 4, 5, 10, 50, 100};
    return std::find(std::begin(accepted), std::end(accepted), multiplier) != std::end(accepted);
}

QString BetFileCheckValue(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += EncodeWindows1252(line) + "\r\n";
    // The value is padded to four hex digits and upper-cased, so 0x1a becomes "001A".
    return QStringLiteral("%1").arg(Crc16Arc(bytes), 4, 16, QLatin1Char('0')).toUpper();
}

// The extension is what follows the last "." of the name's last part.
QString BetFileName(const QString& chosen, const QString& checkValue)
{
    // A dot only counts as the extension if it comes after the last slash or backslash.
    // "out/bet.xml" becomes "out/bet-001A.xml", but "dir.v/file" keeps its name and becomes
    // "dir.v/file-001A.xml".
    const qsizetype lastSeparator = std::max(chosen.lastIndexOf(u'/'), chosen.lastIndexOf(u'\\'));
    const qsizetype dot = chosen.lastIndexOf(u'.');
    const QString base = dot > lastSeparator ? chosen.left(dot) : chosen;
    return base + u'-' + checkValue + QStringLiteral(".xml");
}

QString BetPriceText(const QString& rowsPrice, int32 multiplier)
{
    // The product is computed in 64 bits, so a large row price times the multiplier of 100 cannot
    // overflow int32. A row price of 12000 with multiplier 5 gives 60000 kr.
    const std::int64_t price = static_cast<std::int64_t>(IntOr(rowsPrice, 0)) * multiplier;
    return QStringLiteral("Pris, alla kup. ") + QString::number(price) + QStringLiteral(" kr");
}

QString TodayBetFileDate()
{
    // Today's local date, in the same yyyy-MM-dd form that IsBetFileDate accepts.
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}
