/*
 * Tests the rules of the update check. They cover whether a server answer names this version, when
 * a notice is due, and how the answer bytes are decoded. They also cover how a settings file's
 * bytes become an HTTPS address, and how the settings folder's file takes precedence over an
 * address built into the program. Each test calls free functions with literal inputs; only the
 * folder tests touch the file system, in a temporary directory.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/updaterule.h"
#include "support/namedpipe.h"

namespace {

// Pairs an answer text with the verdict AnswerNamesThisVersion must give on it; the cases treat
// 18.2 as the version in question.
struct AnswerCase {
    const char* answer;
    bool namesThisVersion;
};

}  // namespace

TEST(UpdateRule, WhereTheVersionMarkStands)
{
    // The blank before the first 18.2 must sit at index 3 or later: "abc 18.2" has it at index 3
    // and passes, "ab 18.2" has it at index 2 and fails. Only a space counts as the blank, and
    // digits after 18.2 still match, so the number is matched as a prefix.
    const AnswerCase cases[] = {
        {"version 18.2", true},            // after a word: fourth character or later
        {"abc 18.2", true},                // exactly at the fourth character
        {"ab 18.2", false},                // at the third
        {" 18.2", false},                  // at the first
        {" 18.2 version 18.2", false},     // only the first occurrence counts
        {"Ny version 18.3 finns", false},  // another version
        {"version 18.21", true},           // a number that begins with 18.2
        {"version 18.2.1", true},
        {"", false},
        {"version 18,2", false},  // decimal comma
        {"version18.2", false},   // no blank before the number
        {"version\t18.2", false},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(AnswerNamesThisVersion(QString::fromUtf8(c.answer)), c.namesThisVersion) << c.answer;
}

// The second argument counts successful requests: any count above 0 suppresses the notice. An
// empty answer names no version, so with a count of 0 it is due.
TEST(UpdateRule, NoticeOnlyBeforeTheFirstSuccessfulRequest)
{
    EXPECT_TRUE(UpdateNoticeDue(QStringLiteral("Version 19.0 finns nu"), 0));
    EXPECT_TRUE(UpdateNoticeDue(QString(), 0));
    EXPECT_FALSE(UpdateNoticeDue(QStringLiteral("Version 19.0 finns nu"), 1));
    EXPECT_FALSE(UpdateNoticeDue(QStringLiteral("Senaste version 18.2"), 0));
}

// Without a content type, valid UTF-8 and single-byte Latin-1 (0xF6 for ö) both decode to the same
// text. A charset parameter is matched regardless of case and quotes, and an unknown codec still
// yields the decoded text.
TEST(UpdateRule, DecodesTheAnswer)
{
    const QByteArray utf8 = QStringLiteral("Nyare version: 19.0 för V65").toUtf8();
    const QByteArray ansi = QByteArrayLiteral("Nyare version: 19.0 f\xf6r V65");
    const QString expected = QStringLiteral("Nyare version: 19.0 för V65");
    EXPECT_EQ(DecodeUpdateAnswer(utf8, QString()), expected);
    EXPECT_EQ(DecodeUpdateAnswer(ansi, QString()), expected);
    EXPECT_EQ(DecodeUpdateAnswer(ansi, QStringLiteral("text/plain; charset=ISO-8859-1")), expected);
    EXPECT_EQ(DecodeUpdateAnswer(utf8, QStringLiteral("text/plain; Charset=\"utf-8\"")), expected);
    EXPECT_EQ(DecodeUpdateAnswer(utf8, QStringLiteral("text/plain; charset=no-such-codec")), expected);
}

// Only the first line may carry the address, and only blank lines may follow it. Blanks around it
// and a leading UTF-8 byte-order mark are dropped. Any refusal (a wrong scheme, no host, a space,
// a NUL, binary bytes or an overlong line) yields an empty QUrl.
TEST(UpdateAddress, TheSettingsFileNamesOneHttpsAddress)
{
    const QString address = QStringLiteral("https://vimsta.test/v/version.txt");
    const struct {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"https://vimsta.test/v/version.txt\r\n", address},
        {"https://vimsta.test/v/version.txt", address},
        {"  https://vimsta.test/v/version.txt \n", address},
        {"https://127.0.0.1:8443/v.txt\r\n", QStringLiteral("https://127.0.0.1:8443/v.txt")},
        // trailing empty lines, as many editors save the file, and blanks around the address
        {"https://vimsta.test/v/version.txt\r\n\r\n", address},
        {"https://vimsta.test/v/version.txt\n\n\n", address},
        {"\thttps://vimsta.test/v/version.txt  \r\n  \r\n\t\r\n", address},
        {"\xEF\xBB\xBFhttps://vimsta.test/v/version.txt\r\n", address},  // saved with a UTF-8 mark
        {"https://vimsta.test/v/version.txt\r\n\r\nhttps://annan.test/v.txt\r\n", QString()},
        {"\r\nhttps://vimsta.test/v/version.txt\r\n", QString()},  // the address is the first line
        {"\r\n\r\n", QString()},
        {"", QString()},
        {"\r\n", QString()},
        {"http://vimsta.test/v/version.txt\r\n", QString()},  // not over HTTPS
        {"ftp://vimsta.test/v.txt\r\n", QString()},
        {"https:///v.txt\r\n", QString()},  // no host
        {"vimsta.test/v.txt\r\n", QString()},
        {"https://vimsta.test/v.txt\r\nhttps://annan.test/v.txt\r\n", QString()},  // two lines
        {"https://vim sta.test/v.txt\r\n", QString()},
        {QByteArray("https://vimsta.test/\0x", 22), QString()},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), QString()},
        {"https://vimsta.test/" + QByteArray(3000, 'a') + "\r\n", QString()},  // too long for a line
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseUpdateAddressFile(c.bytes), QUrl(c.expected)) << c.bytes.left(60).constData();
}

// A valid settings file wins over the built-in address. Without one, the built-in string is used
// only if it is itself an HTTPS address, so "uppdatering" gives none.
TEST(UpdateAddress, TheSettingsFolderBeforeTheBuildAndNoneWithNeither)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const QString built = QStringLiteral("https://bygge.test/version.txt");
    // WriteOnly truncates the file, so each call replaces the previous contents. An ASSERT failing
    // inside the lambda returns only from the lambda.
    const auto writeSettings = [&](const QByteArray& bytes) {
        QFile file(folder + UpdateAddressFileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };

    EXPECT_EQ(ConfiguredUpdateAddress(folder, QString()), QUrl());
    EXPECT_EQ(ConfiguredUpdateAddress(folder, built), QUrl(built));
    EXPECT_EQ(ConfiguredUpdateAddress(folder, QStringLiteral("uppdatering")), QUrl());

    writeSettings("https://mapp.test/version.txt\r\n");
    EXPECT_EQ(ConfiguredUpdateAddress(folder, built), QUrl(QStringLiteral("https://mapp.test/version.txt")));
    EXPECT_EQ(ConfiguredUpdateAddress(folder, QString()),
              QUrl(QStringLiteral("https://mapp.test/version.txt")));

    writeSettings("inte en adress\r\n");  // a refused file sets nothing
    EXPECT_EQ(ConfiguredUpdateAddress(folder, built), QUrl(built));
    EXPECT_EQ(ConfiguredUpdateAddress(folder, QString()), QUrl());
}

// A named pipe or a folder in the settings file's place sets nothing, and the start does not
// wait on the pipe.
TEST(UpdateAddress, WhatIsNotARegularFileInTheSettingsFolderSetsNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + QLatin1Char('/');
    const QString built = QStringLiteral("https://bygge.test/version.txt");
    {
        // The block ends the pipe's lifetime, which frees its name for the folder made after it.
        const NamedPipe pipe(folder + UpdateAddressFileName, "https://ror.test/version.txt\r\n");
        ASSERT_TRUE(pipe.Made());
        EXPECT_EQ(ConfiguredUpdateAddress(folder, built), QUrl(built));
    }
    ASSERT_TRUE(QDir(folder).mkdir(UpdateAddressFileName));
    EXPECT_EQ(ConfiguredUpdateAddress(folder, built), QUrl(built));
}
