#include <gtest/gtest.h>

#include "platform/filenames.h"

TEST(FileNames, OnlyTheLastExtensionOfTheFileNameIsReplacedAndTheRightOneInAnyCaseKept)
{
    const struct {
        const char* chosen;
        const char* forced;
    } cases[] = {{"mitt", "mitt.odg"},
                 {"mitt.txt", "mitt.odg"},
                 {"/tmp/a.b.txt", "/tmp/a.b.odg"},
                 {"/tmp/dir.x/mitt", "/tmp/dir.x/mitt.odg"},
                 {"C:\\dir.x\\mitt", "C:\\dir.x\\mitt.odg"},
                 {"mitt.odg", "mitt.odg"},
                 {"/tmp/MITT.ODG", "/tmp/MITT.ODG"},  // another letter case names another file
                 {"mitt.Odg", "mitt.Odg"},
                 {"mitt.odgx", "mitt.odg"}};
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(QString::fromUtf8(c.chosen), QStringLiteral(".odg")),
                  QString::fromUtf8(c.forced));
    EXPECT_EQ(FileNameOf(QStringLiteral("/tmp/dir.x/mitt.odg")), QStringLiteral("mitt.odg"));
}
