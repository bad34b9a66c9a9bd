#include "platform/linebreaks.h"

namespace {

bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

}  // namespace

qsizetype LineBreakLength(const QString& text, qsizetype i)
{
    const QChar c = text.at(i);
    if (!IsLineBreak(c))
        return 0;
    return c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}

namespace {

// The text with every line break replaced by the character in its place.
QString WithBreaksAs(const QString& text, QChar replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype breakLength = LineBreakLength(text, i);
        result.append(breakLength == 0 ? text.at(i) : replacement);
        i += breakLength == 0 ? 1 : breakLength;
    }
    return result;
}

}  // namespace

QString OnOneLine(const QString& text)
{
    return WithBreaksAs(text, u' ');
}

QStringList LinesOfMemoText(const QString& text)
{
    return WithBreaksAs(text, u'\n').split(u'\n');
}
