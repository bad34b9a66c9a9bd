// A field that refuses what is typed into it (a number field given a sign or a letter) is left
// as it was by the refused key: its text, its selection and its cursor. So a refused key and a
// digit typed over a selection give the digit alone, as though the refused key had not been
// typed, in every field that sets its text back on a refused change.

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "conditions/ui/cvillkor.h"
#include "conditions/ui/grpvlk.h"
#include "conditions/ui/ordn.h"
#include "model/variabl.h"
#include "output/ui/txtfil.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/reducrader.h"
#include "reduction/ui/reducu.h"
#include "reduction/ui/slumpis.h"
#include "support/coupons.h"
#include "windowset.h"
#include "windowsystem.h"

namespace {

// A field that sets its text back when it refuses a change.
struct SetBackField {
    const char* what;
    std::function<QLineEdit*()> open;  // the field's window shown and active
    const char* refused;               // a key that the field refuses
    std::function<int()> value;        // the value the field gives
};

// A way the user leaves the field's text "25" with a selection or a cursor.
struct Placing {
    const char* what;
    std::function<void(QLineEdit*)> place;
};

class RefusedKeyTest : public WindowSetTest {
protected:
    static QLineEdit* Opened(VForm* window, QLineEdit* field)
    {
        EXPECT_TRUE(ShowAndWaitUntilActive(window));
        return field;
    }

    static std::vector<SetBackField> Fields()
    {
        return {
            {"the payout interval's minimum", [] { return Opened(Infoutd, Infoutd->Edit1); }, "-",
             [] { return int(PayoutMin); }},
            {"the payout interval's maximum", [] { return Opened(Infoutd, Infoutd->Edit2); }, "-",
             [] { return int(PayoutMax); }},
            {"the random code", [] { return Opened(Slump, Slump->slumpedit); }, "x",
             [] { return int(RandomCode); }},
            {"the text report's first number",
             [] {
                 KeepCoupons(30);
                 return Opened(Textfil, Textfil->EditKnr);
             },
             "-", [] { return int(TextReportFirst); }},
            {"the text report's last number",
             [] {
                 KeepCoupons(30);
                 return Opened(Textfil, Textfil->EditKnr2);
             },
             "a", [] { return int(TextReportLast); }},
            {"the single-row target", [] { return Opened(ReduceraF, ReduceraF->Editradantal); }, "-",
             [] { return int(SingleRowTarget); }},
            {"a win chance of the older single-row window",
             [] { return Opened(Reducerader, Reducerader->p[1][1]); }, "a",
             [] { return int(ReductionPoints[HorseIndex(1, 1)]); }},
            {"a group limit", [] { return Opened(Gruppvillkor, Gruppvillkor->LowEdits[1]); }, "-",
             [] { return int(ConditionGroupLimits[1]); }},
            {"the order window's condition", [] { return Opened(Ordningsf, Ordningsf->Edit1); }, "a",
             [] { return int(Ordningsf->OrderPointsCond); }},
            {"a points condition's highest product",
             [] { return Opened(Chansvillkor, Chansvillkor->Editmax); }, "-",
             [] { return int(CondProdMaxMantissa[CurrentPointsCond]); }},
            {"a points condition's lowest product",
             [] { return Opened(Chansvillkor, Chansvillkor->Editmin); }, "a",
             [] { return int(CondProdMinMantissa[CurrentPointsCond]); }},
        };
    }

    // The field clicked into, its text replaced by "25" key by key.
    static void TypeStart(QLineEdit* field)
    {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("25"));
        ASSERT_EQ(field->text(), QStringLiteral("25"));
    }
};

TEST_F(RefusedKeyTest, ARefusedKeyAndADigitReplaceTheSelectionWithTheDigit)
{
    const Placing selections[] = {
        {"Ctrl+A", [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); }},
        {"shift+Home", [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier); }},
        {"a double click",
         [](QLineEdit* field) {
             QTest::mouseDClick(field, Qt::LeftButton, {}, {6, 10});
         }},
    };
    for (const SetBackField& field : Fields()) {
        for (const Placing& selection : selections) {
            SCOPED_TRACE(std::string(field.what) + ", selected by " + selection.what);
            StartClean();
            QLineEdit* edit = field.open();
            TypeStart(edit);
            selection.place(edit);
            ASSERT_EQ(edit->selectedText(), QStringLiteral("25"));
            QTest::keyClicks(edit, QString::fromLatin1(field.refused) + QStringLiteral("5"));
            EXPECT_EQ(edit->text(), QStringLiteral("5"));
            EXPECT_EQ(field.value(), 5);
        }
    }
}

TEST_F(RefusedKeyTest, ARefusedKeyLeavesTextSelectionAndCursorAsTheyWere)
{
    const Placing placings[] = {
        {"all selected leftwards",
         [](QLineEdit* field) { QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier); }},
        {"the last digit selected rightwards",
         [](QLineEdit* field) {
             QTest::keyClick(field, Qt::Key_Home);
             QTest::keyClick(field, Qt::Key_Right);
             QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
         }},
        {"the cursor between the digits",
         [](QLineEdit* field) {
             QTest::keyClick(field, Qt::Key_Home);
             QTest::keyClick(field, Qt::Key_Right);
         }},
    };
    for (const SetBackField& field : Fields()) {
        for (const Placing& placing : placings) {
            SCOPED_TRACE(std::string(field.what) + ", " + placing.what);
            StartClean();
            QLineEdit* edit = field.open();
            TypeStart(edit);
            placing.place(edit);
            const int cursor = edit->cursorPosition();
            const int selectionStart = edit->selectionStart();
            const int selectionLength = edit->selectionLength();
            QTest::keyClicks(edit, QString::fromLatin1(field.refused));
            EXPECT_EQ(edit->text(), QStringLiteral("25"));
            EXPECT_EQ(edit->cursorPosition(), cursor);
            EXPECT_EQ(edit->selectionStart(), selectionStart);
            EXPECT_EQ(edit->selectionLength(), selectionLength);
            EXPECT_EQ(field.value(), 25);
        }
    }
}

}  // namespace
