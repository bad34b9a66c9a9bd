#include "platform/filenames.h"

namespace {

// Index of the first character of the file name within path.
qsizetype FileNameStart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = path.lastIndexOf(QLatin1Char('\\'));
    return std::max(slash, backslash) + 1;
}

}  // namespace

QString WithExtension(const QString& path, const QString& extension)
{
    const qsizetype point = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype stem = point >= FileNameStart(path) ? point : path.size();
    // The right extension in another letter case names another file here: keep it as chosen.
    if (path.mid(stem).compare(extension, Qt::CaseInsensitive) == 0)
        return path;
    return path.left(stem) + extension;
}

QString WithExtensionWithin(const QString& chosen, const QString& extension, qsizetype maxLength)
{
    return WithExtension(chosen.left(maxLength), extension).left(maxLength);
}

QString FileNameOf(const QString& path)
{
    return path.mid(FileNameStart(path));
}
