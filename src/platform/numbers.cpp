/*
 * Parses, rounds and formats numbers without the user's locale. Whole numbers are built digit by
 * digit in 64 bits, so overflow past the 32-bit range is caught. Decimals are checked against the
 * comma grammar by hand, then read by the C locale. Formatting builds the comma form from the
 * shortest round-trip digits of std::to_chars.
 */
#include "platform/numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Starts at base, so a character that is no hex digit, and a letter in a decimal number, both fail
// the final check and give -1.
int DigitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int digit = base;
    if (u >= '0' && u <= '9')
        digit = u - '0';
    else if (u >= 'a' && u <= 'f')
        digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        digit = u - 'A' + 10;
    return digit < base ? digit : -1;
}

// Length of the hexadecimal prefix at position i ("$", "x", "X", "0x", "0X"), or 0.
qsizetype HexPrefixLength(const QString& text, qsizetype i)
{
    // Positions past the end read as the null character, so a lone "0" at the end is no prefix.
    const auto at = [&](qsizetype k) { return k < text.size() ? text.at(k) : QChar(); };
    if (at(i) == QLatin1Char('$') || at(i) == QLatin1Char('x') || at(i) == QLatin1Char('X'))
        return 1;
    if (at(i) == QLatin1Char('0') && (at(i + 1) == QLatin1Char('x') || at(i + 1) == QLatin1Char('X')))
        return 2;
    return 0;
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype SkipDigits(const QString& text, qsizetype i)
{
    while (i < text.size() && IsDigit(text.at(i)))
        ++i;
    return i;
}

}  // namespace

bool TryParseInt(const QString& text, std::int32_t& value)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype prefix = HexPrefixLength(text, i);
    const int base = prefix > 0 ? 16 : 10;
    i += prefix;
    // An empty text, or a sign or prefix with no digits after it (a lone "x" or "-$"), fails here.
    if (i >= text.size())
        return false;
    // The magnitude may reach 2^31 so that "-2147483648" parses, and the check after the loop
    // turns away +2^31. Since it is checked after each digit, it is at most 2^31 before the next
    // multiply, and that multiply cannot overflow 64 bits.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text.at(i), base);
        if (digit < 0)
            return false;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::int32_t IntOr(const QString& text, std::int32_t fallback)
{
    std::int32_t value = fallback;
    return TryParseInt(text, value) ? value : fallback;
}

std::int64_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    // Values at or beyond ±2^63 would overflow the cast, so they are clamped first.
    constexpr double top = 9223372036854775808.0;  // 2^63
    if (value >= top)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -top)
        return std::numeric_limits<std::int64_t>::min();
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every double
    auto rounded = static_cast<std::int64_t>(below);
    // floor keeps the fraction non-negative, so negative halves also go to even. For -2.5, below
    // is -3 and the fraction is 0.5; -3 is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && rounded % 2 != 0))
        ++rounded;
    return rounded;
}

std::int64_t DivideRoundHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    if (denominator == 0)
        return 0;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t quotient = numerator / denominator;
    std::int64_t remainder = numerator % denominator;
    if (remainder < 0) {  // floor division: 0 <= remainder < denominator
        --quotient;
        remainder += denominator;
    }
    // rest is the distance up to the next multiple. For 7 / 2 the quotient is 3, remainder 1 and
    // rest 1, a tie with 3 odd, giving 4. For -7 / 2, floor gives -4 with remainder 1, a tie with
    // -4 even, so the result stays -4.
    const std::int64_t rest = denominator - remainder;
    if (remainder > rest || (remainder == rest && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

std::int64_t PercentHalfEven(std::int64_t part, std::int64_t whole)
{
    // For a part of 1 in a whole of 8, 100 / 8 = 12.5 is a tie with 12 even, giving 12.
    return DivideRoundHalfEven(part * 100, whole);
}

QString FormatDecimal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    // The fewest significant digits that read back to the same value: "-d.ddde+XX".
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const QString scientific = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const bool negative = scientific.startsWith(QLatin1Char('-'));
    QString digits = scientific.left(e).remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    const int exponent = scientific.mid(e + 1).toInt();  // value = d.ddd x 10^exponent

    QString text;
    // Exponent 15 means 16 digits before the comma, so 1e15 is written "1E15". Values below 0,0001
    // (exponent -5 or less) also get the E form.
    if (exponent >= 15 || exponent < -4) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += QLatin1Char(',') + digits.mid(1);
        text += QLatin1Char('E') + QString::number(exponent);
    } else if (exponent < 0) {
        // Exponent -3 with digits "25" gives "0," then two zeros then "25": 0,0025.
        text = QStringLiteral("0,") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        // With exponent e there are e + 1 digits before the comma, and missing ones become zeros.
        // Digits "15" at exponent 3 give "1500"; "125" at exponent 0 gives "1,25".
        const qsizetype whole = exponent + 1;
        if (digits.size() <= whole)
            text = digits + QString(whole - digits.size(), QLatin1Char('0'));
        else
            text = digits.left(whole) + QLatin1Char(',') + digits.mid(whole);
    }
    return negative ? QLatin1Char('-') + text : text;
}

bool TryParseDecimal(const QString& text, double& value)
{
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('+') || trimmed.at(i) == QLatin1Char('-')))
        ++i;
    const qsizetype wholeStart = i;
    i = SkipDigits(trimmed, i);
    // Digits on both sides of the comma count together, so ",5" and "5," pass this check while ","
    // alone fails.
    qsizetype digitCount = i - wholeStart;
    if (i < trimmed.size() && trimmed.at(i) == QLatin1Char(',')) {
        const qsizetype fractionStart = ++i;
        i = SkipDigits(trimmed, i);
        digitCount += i - fractionStart;
    }
    if (digitCount == 0)
        return false;
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('e') || trimmed.at(i) == QLatin1Char('E'))) {
        ++i;
        if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('+') || trimmed.at(i) == QLatin1Char('-')))
            ++i;
        const qsizetype exponentStart = i;
        i = SkipDigits(trimmed, i);
        if (i == exponentStart)
            return false;
    }
    if (i != trimmed.size())
        return false;
    bool ok = false;
    const double parsed =
        QLocale::c().toDouble(QString(trimmed).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

QString WithThousandsBlanks(std::int64_t value)
{
    QString text = QString::number(value);
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    // A blank goes in every three digits from the right, never before the first digit or after the
    // minus: -1234567 becomes -1 234 567, with no-break blanks.
    for (qsizetype i = text.size() - 3; i > firstDigit; i -= 3)
        text.insert(i, QChar(0x00A0));
    return text;
}
