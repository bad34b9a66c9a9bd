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

// A chosen name is held in a limited number of characters, before and after its extension is
// set: a long name loses part of its extension rather than the end of the name.
TEST(FileNames, AChosenNameIsCutBeforeAndAfterItsExtensionIsSet)
{
    const QString stem(196, QLatin1Char('x'));
    const struct {
        QString chosen;
        QString held;
    } cases[] = {
        {stem, stem + QStringLiteral(".txt")},
        {stem + QLatin1Char('y'), stem + QStringLiteral("y.tx")},
        {stem + QStringLiteral(".doc"), stem + QStringLiteral(".txt")},
        {stem + QStringLiteral("yyyy.doc"), stem + QStringLiteral("yyyy")},
        {QString(300, QLatin1Char('z')), QString(200, QLatin1Char('z'))},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtensionWithin(c.chosen, QStringLiteral(".txt"), 200), c.held) << c.chosen.size();
}
