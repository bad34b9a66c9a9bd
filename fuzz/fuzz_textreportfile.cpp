// Feeds arbitrary bytes to the text report's reading of a loaded .txt file: lines it takes
// never hold more than the memo takes.
#include <cstdint>
#include <cstdlib>

#include "output/textreport.h"
#include "platform/memotext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QStringList> lines = MemoTextLines(bytes, TextReportMaxLength);
    if (lines && lines->join(QLatin1Char('\n')).size() > TextReportMaxLength)
        std::abort();
    return 0;
}
