// A save or a print never replaces what stands at the chosen name and is not a regular file (a
// named pipe, a socket, a device behind a symbolic link, a symbolic link in a loop): it asks no
// question, says what is there and leaves it as it was. A load says that such a thing is no
// file it can read, not that nothing is there.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "conditions/ui/cvillkor.h"
#include "grading/ui/ekonomiu.h"
#include "output/ui/txtfil.h"
#include "pdfprinting.h"
#include "printpaths.h"
#include "windowset.h"

namespace {

// A Unix-domain socket bound to a path while the object lives.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : path_(QFile::encodeName(path))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path_.size() >= static_cast<qsizetype>(sizeof address.sun_path))
            return;
        std::memcpy(address.sun_path, path_.constData(), static_cast<size_t>(path_.size()));
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket()
    {
        if (fd_ >= 0)
            close(fd_);
        if (bound_)
            unlink(path_.constData());
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool Bound() const { return bound_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool bound_ = false;
};

// What stands in a folder, links not followed: each entry's name and type and, for a link,
// where it leads.
QStringList NodesIn(const QString& folder)
{
    QStringList nodes;
    for (const QString& entry :
         QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        struct stat node {};
        const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + entry);
        if (lstat(name.constData(), &node) != 0)
            continue;
        char target[512] = {};
        const ssize_t length = readlink(name.constData(), target, sizeof target - 1);
        nodes << entry + QLatin1Char(' ') + QString::number(node.st_mode & S_IFMT, 8) + QLatin1Char(' ') +
                     QString::fromLocal8Bit(target, length > 0 ? length : 0);
    }
    return nodes;
}

void RemoveNode(const QString& path)
{
    unlink(QFile::encodeName(path).constData());
}

// The things that are no regular file, each made at a path of the folder while the test lives.
class NotFiles {
public:
    explicit NotFiles(const QString& folder)
    {
        // A device of the test's own, the null device's twin, so that a writer that replaced it
        // would harm nothing else; without the right to make one, the null device itself, which
        // only a privileged process could replace.
        const QByteArray device = QFile::encodeName(folder + QStringLiteral("/enhet"));
        if (mknod(device.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
            device_ = QString::fromLocal8Bit(device);
        else if (geteuid() != 0)
            device_ = QStringLiteral("/dev/null");
    }

    struct Kind {
        const char* what;
        QString words;                             // what the refusal calls it
        std::function<bool(const QString&)> make;  // at a path; false when it cannot be made
    };
    std::vector<Kind> Kinds()
    {
        std::vector<Kind> kinds = {
            {"named pipe", QStringLiteral("en namngiven pipe"),
             [](const QString& path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
            {"socket", QStringLiteral("en socket"),
             [this](const QString& path) {
                 return sockets_.emplace_back(std::make_unique<BoundSocket>(path))->Bound();
             }},
            {"symbolic link in a loop", QStringLiteral("en symbolisk länk i en slinga"),
             [](const QString& path) { return QFile::link(path, path); }},
        };
        if (!device_.isEmpty())
            kinds.push_back({"symbolic link to a device", QStringLiteral("en enhet"),
                             [this](const QString& path) { return QFile::link(device_, path); }});
        return kinds;
    }

private:
    QString device_;
    std::vector<std::unique_ptr<BoundSocket>> sockets_;
};

QString Refusal(const QString& path, const QString& words)
{
    return QStringLiteral("%1 är %2, ingen fil som programmet kan skriva över. Den lämnas som den är.")
        .arg(path, words);
}

class NonFileTargets : public PdfPrintingTest {
protected:
    // Every way the program writes a file the user names: what writes into path, with "Ja" queued
    // for any question.
    struct Writer {
        const char* writer;
        const char* name;
        std::function<void(const QString& path)> write;
    };

    static std::vector<Writer> EveryWriter()
    {
        return {
            {"\"Spara system\"", "system.SV6",
             [](const QString& path) {
                 TestDialogs().fileNames.push_back(path);
                 Click("Button9");
             }},
            {"points window \"Spara\"", "poang.str",
             [](const QString& path) {
                 TestDialogs().fileNames.push_back(path);
                 Chansvillkor->Button6->click();
             }},
            {"ledger \"Spara\"", "kassa.eko",
             [](const QString& path) {
                 TestDialogs().fileNames.push_back(path);
                 Ekonomi->Button3->click();
             }},
            {"print into a named file", "utskrift.pdf",
             [](const QString& path) {
                 ShowActive(Ekonomi);
                 TestDialogs().fileNames.push_back(path);
                 Ekonomi->Button4->click();
             }},
            {"print into the printer dialog's file", "utskrift.pdf",
             [](const QString& path) {
                 const PrintPath print = EveryPrintPath().front();
                 ASSERT_NE(print.printerButton, nullptr);
                 print.prepare();
                 ShowActive(print.window);
                 ChoosePrinterFile(print.printerButton, path);
                 print.print();
             }},
        };
    }
};

}  // namespace

TEST_F(NonFileTargets, EverySaveAndPrintLeavesWhatIsNoRegularFileAndSaysWhy)
{
    NotFiles notFiles(dir_.path());
    for (const Writer& w : EveryWriter()) {
        for (const NotFiles::Kind& kind : notFiles.Kinds()) {
            const std::string what = std::string(w.writer) + ", " + kind.what;
            const QString path = dir_.filePath(QString::fromLatin1(w.name));
            StartClean();
            ASSERT_TRUE(kind.make(path)) << what;
            const std::string before = NodesIn(dir_.path()).join('|').toStdString();
            TestDialogs().answers = {true, true};
            w.write(path);
            EXPECT_EQ(NodesIn(dir_.path()).join('|').toStdString(), before) << what;
            EXPECT_EQ(TestDialogs().questions.join('|').toStdString(), "") << what;
            EXPECT_EQ(TestDialogs().errors.join('|').toStdString(), Refusal(path, kind.words).toStdString())
                << what;
            EXPECT_EQ(TestDialogs().messages.join('|').toStdString(), "") << what;
            RemoveNode(path);
        }
    }
}

TEST_F(NonFileTargets, ALoadSaysWhatStandsInPlaceOfTheFile)
{
    NotFiles notFiles(dir_.path());
    const QString path = dir_.filePath(QStringLiteral("system.SV6"));
    for (const NotFiles::Kind& kind : notFiles.Kinds()) {
        StartClean();
        ASSERT_TRUE(kind.make(path)) << kind.what;
        TestDialogs().fileNames.push_back(path);
        Click("Button8");
        EXPECT_EQ(TestDialogs().messages.join('|').toStdString(),
                  (path + QStringLiteral(" är ") + kind.words +
                   QStringLiteral(", ingen fil som programmet kan läsa."))
                      .toStdString())
            << kind.what;
        RemoveNode(path);
    }
}

// The text report's "Hämta" says what stands in place of the file, in the words of "Hämta
// system", and the memo keeps its text.
TEST_F(NonFileTargets, TheTextReportsLoadSaysWhatStandsInPlaceOfTheFile)
{
    NotFiles notFiles(dir_.path());
    std::vector<NotFiles::Kind> kinds = notFiles.Kinds();
    kinds.push_back(
        {"folder", QStringLiteral("en mapp"), [](const QString& path) { return QDir().mkdir(path); }});
    const QString path = dir_.filePath(QStringLiteral("rapport.txt"));
    for (const NotFiles::Kind& kind : kinds) {
        StartClean();
        Textfil->MemoTextfil->setPlainText(QStringLiteral("kvar"));
        ASSERT_TRUE(kind.make(path)) << kind.what;
        TestDialogs().fileNames.push_back(path);
        Textfil->Button2->click();
        EXPECT_EQ(TestDialogs().messages.join('|').toStdString(),
                  (path + QStringLiteral(" är ") + kind.words +
                   QStringLiteral(", ingen fil som programmet kan läsa."))
                      .toStdString())
            << kind.what;
        EXPECT_EQ(TestDialogs().errors.join('|').toStdString(), "") << kind.what;
        EXPECT_EQ(Textfil->MemoTextfil->toPlainText(), QStringLiteral("kvar")) << kind.what;
        RemoveNode(path);
        QDir().rmdir(path);
    }
}

// Through a symbolic link every save and print writes the file it leads to, in its own folder,
// and the link stays: it replaces the file there, or makes it where the link leads to nothing yet.
TEST_F(NonFileTargets, EverySaveAndPrintThroughALinkWritesTheFileItLeadsTo)
{
    const QString folder = dir_.filePath(QStringLiteral("arkiv"));
    ASSERT_TRUE(QDir().mkdir(folder));
    for (const bool leadsToAFile : {true, false})
        for (const Writer& w : EveryWriter()) {
            const std::string name = w.writer + std::string(leadsToAFile ? ", to a file" : ", to nothing");
            const QString path = dir_.filePath(QString::fromLatin1(w.name));
            const QString file = folder + QLatin1Char('/') + QString::fromLatin1(w.name);
            StartClean();
            if (leadsToAFile) {
                QFile old(file);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("gammalt") == 7) << name;
            }
            ASSERT_TRUE(QFile::link(file, path)) << name;
            TestDialogs().answers = {true, true};
            w.write(path);
            EXPECT_EQ(
                TestDialogs().errors.join('|').toStdString() + TestDialogs().messages.join('|').toStdString(),
                "")
                << name;
            EXPECT_EQ(QFileInfo(path).symLinkTarget().toStdString(), file.toStdString()) << name;
            EXPECT_GT(QFileInfo(file).size(), leadsToAFile ? 7 : 0) << name;
            EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QString::fromLatin1(w.name)}) << name;
            RemoveNode(path);
            RemoveNode(file);
        }
}
