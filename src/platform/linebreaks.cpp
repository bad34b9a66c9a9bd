/*
 * Sorts characters into the three kinds of line break in LineEnds, each kind holding the one
 * before, and cuts or flattens text at them. LineBreakLength alone decides where a break is and
 * how wide it is, so CR LF counts as one break in SplitLines, OnOneLine and LinesOfMemoText alike.
 */
#include "platform/linebreaks.h"

namespace {

bool EndsAFileLine(QChar c)
{
    return c == u'\n' || c == u'\r';
}

bool EndsASavedLine(QChar c)
{
    return EndsAFileLine(c) || c == QChar(0x0085) || c == QChar(0x2028) || c == QChar(0x2029);
}

bool BreaksABlock(QChar c)
{
    return EndsASavedLine(c) || c == u'\v' || c == u'\f';
}

bool IsLineBreak(QChar c, LineEnds ends)
{
    switch (ends) {
        case LineEnds::OfFile:
            return EndsAFileLine(c);
        case LineEnds::OfSavedText:
            return EndsASavedLine(c);
        case LineEnds::OfBlock:
            return BreaksABlock(c);
    }
    // Reached only for a value outside the enum, such as one cast from an integer.
    return false;
}

}  // namespace

qsizetype LineBreakLength(const QString& text, qsizetype i, LineEnds ends)
{
    const QChar c = text.at(i);
    if (!IsLineBreak(c, ends))
        return 0;
    // A CR followed directly by LF is one break of two characters: in "a\r\nb" the break at
    // position 1 has length 2, so no empty line comes between a and b.
    return c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n' ? 2 : 1;
}

QStringList SplitLines(const QString& text, LineEnds ends)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype breakLength = LineBreakLength(text, i, ends);
        if (breakLength == 0) {
            ++i;
            continue;
        }
        lines << text.mid(start, i - start);
        i += breakLength;
        start = i;
    }
    // A text that ends in a break leaves start at its end and adds no empty line; an empty text
    // gives no lines at all.
    if (start < text.size())
        lines << text.mid(start);
    return lines;
}

namespace {

// The text with every line break of that kind replaced by the character in its place.
QString WithBreaksAs(const QString& text, LineEnds ends, QChar replacement)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype breakLength = LineBreakLength(text, i, ends);
        result.append(breakLength == 0 ? text.at(i) : replacement);
        i += breakLength == 0 ? 1 : breakLength;
    }
    return result;
}

}  // namespace

QString OnOneLine(const QString& text, LineEnds ends)
{
    return WithBreaksAs(text, ends, u' ');
}

QStringList LinesOfMemoText(const QString& text, LineEnds ends)
{
    // A trailing break still gives a last empty line here: "a\r\n" becomes "a\n" and splits into
    // "a" and "".
    return WithBreaksAs(text, ends, u'\n').split(u'\n');
}
