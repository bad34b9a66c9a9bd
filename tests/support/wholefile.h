#pragma once
// The tests' reads of a file whole, which read back what a test or the program wrote. The
// program itself reads every file up to the limit of its kind (platform/textfile.h).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/textfile.h"

// Far above any file that a test writes.
inline constexpr qint64 LargestFileOfATest = qint64{1} << 30;

inline std::optional<QByteArray> WholeFileBytes(const QString& path)
{
    return ReadFileBytes(path, LargestFileOfATest);
}

inline std::optional<QStringList> WholeFileLines(const QString& path)
{
    return ReadTextLines(path, LargestFileOfATest);
}
