// The messages that the program shows from inside a control's own event (a key, a paste, a
// press, the focus leaving a field, a window's show), each shown in its real modal box, which
// takes the focus as a shown box does: the message comes once, the control that brought it goes
// on, and the focus goes where the user sent it. The ledger's cell editor is tested so in
// ledgerwindow_test.cpp, the main window's close question in mainwindow_test.cpp.

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "conditions/abcdlist.h"
#include "conditions/startnrconditions.h"
#include "conditions/ui/grpvlk.h"
#include "output/couponview.h"
#include "output/owntext.h"
#include "output/ui/sekupe.h"
#include "output/ui/xtratext.h"
#include "reduction/pointsentry.h"
#include "reduction/ui/reducu.h"
#include "support/coupons.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

class BoxesFromEvents : public WindowSetTest {
protected:
    void SetUp() override
    {
        WindowSetTest::SetUp();
        TestDialogs().realBoxes = true;
    }

    // The window shown and active with the focus in control, as after the user's click: the
    // window system has made it the active window (on X the window manager, in its own time)
    // before the focus is put, so that no late activation moves it.
    static void FocusIn(VForm* window, QWidget* control)
    {
        if (window->isVisible()) {
            window->activateWindow();
            ASSERT_TRUE(WaitUntilActive(window)) << window->metaObject()->className();
        } else {
            ASSERT_TRUE(ShowAndWaitUntilActive(window));
        }
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    // The control that Tab from control reaches.
    static QWidget* AfterTab(QWidget* control)
    {
        QWidget* next = control->nextInFocusChain();
        while (next != control &&
               !(next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)))
            next = next->nextInFocusChain();
        return next;
    }

    static void TypeOver(QLineEdit* edit, const QString& text)
    {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
};

// A field left by Tab with a value that it does not take tells so once, and the focus is where
// Tab sent it.
TEST_F(BoxesFromEvents, AFieldLeftByTabTellsOnceAndTheFocusGoesOn)
{
    const struct {
        const char* field;
        VForm* window;
        const char* name;
        QString typed;
        QString message;
        QString kept;  // what the field holds afterwards
    } cases[] = {
        {"group limit", Gruppvillkor, "E1H", QStringLiteral("150"), GroupLimitMessage, QStringLiteral("100")},
        {"single-row target", ReduceraF, "Editradantal", QStringLiteral("0042"), TargetQuestionMessage,
         QStringLiteral("0042")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = c.window->findChild<QLineEdit*>(QString::fromLatin1(c.name));
        ASSERT_NE(field, nullptr);
        FocusIn(c.window, field);
        QWidget* next = AfterTab(field);
        TestDialogs().Reset();
        TestDialogs().realBoxes = true;
        TypeOver(field, c.typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(TestDialogs().messages, QStringList{c.message});
        EXPECT_EQ(field->text(), c.kept);
        EXPECT_EQ(c.window->focusWidget(), next);
        c.window->hide();
    }
}

// A key, a paste and a press whose handler refuses with a message: the message comes once, and
// the control takes the user's next key or press.
TEST_F(BoxesFromEvents, ARefusedKeyPasteOrPressTellsOnceAndTheControlGoesOn)
{
    QPlainTextEdit* memo = Egentext->Memo1;
    const QString full(OwnTextMaxLength, QLatin1Char('x'));
    const struct {
        const char* what;
        std::function<void()> refused;
    } memoCases[] = {
        {"a key in the full own text", [memo] { QTest::keyClick(memo, Qt::Key_A); }},
        {"a paste into the full own text",
         [memo] {
             QApplication::clipboard()->setText(QStringLiteral("ab"));
             QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto& c : memoCases) {
        SCOPED_TRACE(c.what);
        memo->setPlainText(full);
        FocusIn(Egentext, memo);
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        TestDialogs().Reset();
        TestDialogs().realBoxes = true;
        c.refused();
        QCoreApplication::processEvents();
        EXPECT_EQ(TestDialogs().messages, QStringList{OwnTextTooLongMessage});
        QTest::keyClick(memo, Qt::Key_Backspace);
        QTest::keyClick(memo, Qt::Key_B);
        EXPECT_EQ(memo->toPlainText(), full.chopped(1) + QLatin1Char('b'));
        Egentext->hide();
    }

    // An entry of the ABCD list whose text is not sound toggles with the alarm.
    MarkOneAHorsePerRace();
    Mark(3, GroupB, 2);
    QTableWidget* list = V65x->ABClista;
    FocusIn(V65x, list);
    AbcdListCells[1][0] = QStringLiteral("?");
    V65x->ABClista->item(0, 0)->setText(AbcdListCells[1][0]);
    const auto press = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row, 2)).center());
    };
    TestDialogs().Reset();
    TestDialogs().realBoxes = true;
    press(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestDialogs().messages, QStringList{AbcdListAlarmText});
    EXPECT_EQ(ListCell(1, 2).trimmed(), QStringLiteral("Nej"));
    press(1);
    EXPECT_EQ(ListCell(2, 2).trimmed(), QStringLiteral("Nej"));
}

// The coupon viewer's own show finds a coupon whose row count does not agree with its horses:
// the alarm comes once, and the window shows the coupon.
TEST_F(BoxesFromEvents, AnAlarmAsAWindowShowsTellsOnceAndTheWindowShows)
{
    for (int race = 1; race <= RaceSlots; ++race)
        RowStore[race][1] = 1;
    CouponRowCounts[1] = 2;  // one row plays
    GroupSystemBuilt = 0;
    KeepCoupons(1);
    V65x->Button4->setEnabled(true);
    QTest::mouseClick(V65x->Button4, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(TestDialogs().errors, QStringList{CouponMismatchAlarm});
    EXPECT_TRUE(KupongerE->isVisible());
    EXPECT_EQ(KupongerE->Kupongnummer->text(), QStringLiteral("Kupong 1 av 1"));
}

}  // namespace
