#include "platform/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <optional>

#include "platform/linebreaks.h"
#include "platform/numbers.h"

namespace {

const char* const CodePage = "windows-1252";

// The 256 characters that the code page's bytes stand for.
const QSet<char16_t>& CodePageCharacters()
{
    static const QSet<char16_t> characters = [] {
        QByteArray everyByte(256, '\0');
        for (int b = 0; b < 256; ++b)
            everyByte[b] = static_cast<char>(b);
        const QString decoded = DecodeWindows1252(everyByte);
        QSet<char16_t> set;
        for (const QChar c : decoded)
            set.insert(c.unicode());
        return set;
    }();
    return characters;
}

// The text with "?" in place of every character the code page lacks (a surrogate pair
// stands for one character and gives one "?").
QString LimitedToCodePage(const QString& text)
{
    const QSet<char16_t>& known = CodePageCharacters();
    QString limited;
    limited.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        limited.append(known.contains(c.unicode()) ? c : QLatin1Char('?'));
    }
    return limited;
}

// As many symbolic links as the system follows in one name; a longer chain is a loop.
constexpr int MostLinksFollowed = 40;

// Writes bytes into file, which goes beside the file it replaces, whole; false (and the file
// beside cancelled) when they could not all be written. The write only fills the device's
// buffer: the data reaches the file, and a full disk or a size limit shows, at the flush.
bool WriteWholeBeside(QSaveFile& file, const QByteArray& bytes)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    file.cancelWriting();
    return false;
}

}  // namespace

QByteArray EncodeWindows1252(const QString& text)
{
    QStringEncoder encoder(CodePage);
    return encoder.encode(LimitedToCodePage(text));
}

QString DecodeWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder(CodePage);
    return decoder.decode(bytes);
}

QString AsWindows1252(const QString& text)
{
    return DecodeWindows1252(EncodeWindows1252(text));
}

QStringList TextFileLines(const QByteArray& bytes)
{
    return SplitLines(DecodeWindows1252(bytes), LineEnds::OfFile);
}

QString NotAFileAt(const QString& path)
{
    struct stat node {};
    if (stat(QFile::encodeName(path).constData(), &node) != 0)
        return errno == ELOOP ? QStringLiteral("en symbolisk länk i en slinga") : QString();
    switch (node.st_mode & S_IFMT) {
        case S_IFREG:
            return QString();
        case S_IFDIR:
            return QStringLiteral("en mapp");
        case S_IFIFO:
            return QStringLiteral("en namngiven pipe");
        case S_IFSOCK:
            return QStringLiteral("en socket");
        default:  // a character or block device
            return QStringLiteral("en enhet");
    }
}

QString RefusalToReplace(const QString& path)
{
    const QString kind = NotAFileAt(path);
    if (kind.isEmpty())
        return QString();
    return QStringLiteral("%1 är %2, ingen fil som programmet kan skriva över. Den lämnas som den är.")
        .arg(path, kind);
}

QString RefusalToRead(const QString& path)
{
    const QString kind = NotAFileAt(path);
    if (kind.isEmpty())
        return QString();
    return QStringLiteral("%1 är %2, ingen fil som programmet kan läsa.").arg(path, kind);
}

bool OpenRegularFile(QFile& file, const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat node {};
    if (fstat(fd, &node) != 0 || !S_ISREG(node.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        return false;
    }
    return true;
}

FileRead ReadBoundedFile(const QString& path, qint64 maxBytes)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return {};
    const qint64 size = file.size();
    if (size > maxBytes)
        return {FileRead::Outcome::TooLarge, {}};
    // One byte more than the size shows a file that grows while it is read: it is not taken.
    QByteArray bytes = file.read(size + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > size)
        return {};
    return {FileRead::Outcome::Read, std::move(bytes)};
}

std::optional<QByteArray> ReadFileBytes(const QString& path, qint64 maxBytes)
{
    FileRead read = ReadBoundedFile(path, maxBytes);
    if (read.outcome != FileRead::Outcome::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

std::optional<QStringList> ReadTextLines(const QString& path, qint64 maxBytes)
{
    const std::optional<QByteArray> bytes = ReadFileBytes(path, maxBytes);
    if (!bytes)
        return std::nullopt;
    return TextFileLines(*bytes);
}

QByteArray TextFileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += EncodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool WriteTextLines(const QString& path, const QStringList& lines)
{
    return WriteFileBytes(path, TextFileBytes(lines));
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    if (!NotAFileAt(path).isEmpty())
        return false;
    QSaveFile file(FileBehindLinks(path));
    return WriteWholeBeside(file, bytes) && file.commit();
}

QString FileBehindLinks(const QString& path)
{
    QFileInfo node(path);
    for (int step = 0; step < MostLinksFollowed && node.isSymLink(); ++step)
        node.setFile(node.symLinkTarget());
    return node.isSymLink() ? path : node.filePath();
}

QString NotWrittenMessage(const QString& name)
{
    return QStringLiteral("Filen %1 kunde inte skrivas.").arg(name);
}

QString MissingFileMessage(const QString& name)
{
    return QStringLiteral("Filen %1 finns ej.").arg(name);
}

QString TooLargeFileMessage(const QString& path, const QString& kind, qint64 maxBytes)
{
    return QStringLiteral("Filen %1 är ingen %2: den har mer än %3 byte.")
        .arg(path, kind, WithThousandsBlanks(maxBytes));
}
