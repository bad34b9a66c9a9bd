// A line break typed or pasted into a one-line field becomes a blank, as in a ledger cell, and
// the field's value keeps the blank: the code page lacks U+0085, U+2028 and U+2029, so a break
// kept until the value is stored would become "?".

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "conditions/ui/cvillkor.h"
#include "conditions/ui/radvlk.h"
#include "core/ui/huvf.h"
#include "model/variabl.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class OneLineFieldTest : public WindowSetTest {
protected:
    // Types each character as a key with that text, as an input method or a keyboard layout
    // gives a character that has no key of its own.
    static void Type(QWidget* field, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
};

TEST_F(OneLineFieldTest, LineBreaksTypedOrPastedBecomeBlanks)
{
    const struct {
        const char* what;
        std::function<QLineEdit*()> show;
        std::function<QString()> value;
    } fields[] = {
        {"the system's name", [] { return V65x->Namn; }, [] { return QString(SystemName); }},
        {"the date", [] { return V65x->Datum; }, [] { return QString(SystemDate); }},
        {"a points condition's name",
         [] {
             EXPECT_TRUE(ShowAndWaitUntilActive(Chansvillkor));
             return Chansvillkor->Edit1;
         },
         [] { return QString(PointsCondNames[CurrentPointsCond]); }},
        {"a start-number comment",
         [] {
             EXPECT_TRUE(ShowAndWaitUntilActive(Radvillkor));
             return Radvillkor->Edit[1];
         },
         [] { return QString(StartNrCondComments[1]); }},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.what);
        QLineEdit* edit = field.show();
        Type(edit, QStringLiteral("a\u2028b\u2029c"));
        QApplication::clipboard()->setText(QStringLiteral("d\u0085e\r\nf\u2028"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("a b cd e f "));
        EXPECT_EQ(field.value(), QStringLiteral("a b cd e f "));
    }
}

}  // namespace
