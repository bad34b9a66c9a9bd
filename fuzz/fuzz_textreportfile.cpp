// Feeds arbitrary bytes to the text report's reading of a loaded .txt file: lines it takes
// never hold more than the memo takes, and the memo's text of them saves back as the same lines
// (a vertical tab or a form feed stays in its line).
#include <cstdint>
#include <cstdlib>

#include "output/textreport.h"
#include "platform/linebreaks.h"
#include "platform/memotext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QStringList> lines = MemoTextLines(bytes, TextReportMaxLength);
    if (!lines || lines->isEmpty())
        return 0;
    const QString memoText = lines->join(QLatin1Char('\n'));
    if (memoText.size() > TextReportMaxLength)
        std::abort();
    if (LinesOfMemoText(memoText, LineEnds::OfSavedText) != *lines)
        std::abort();
    return 0;
}
