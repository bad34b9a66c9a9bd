// The answering of a real box by the window tests: what the helper does ends with the step that
// shows the box, so a step that shows none leaves the dialog seam as it was and nothing behind
// that answers a later test's box.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <deque>

#include "lookatshown.h"
#include "platform/ui/dialogs.h"
#include "questionanswers.h"

namespace {

TEST(AnsweringABox, TheBoxThatOpensIsAnsweredAndTheSeamTakesOverAfterIt)
{
    TestDialogs().Reset();
    QMessageBox box(QMessageBox::Question, QString(), QStringLiteral("Fråga?"),
                    QMessageBox::Yes | QMessageBox::No);
    QString asked;
    int result = 0;
    AnswerTheBoxThatOpens([&] { result = box.exec(); },
                          [&asked](QMessageBox* shown) {
                              asked = shown->text();
                              shown->button(QMessageBox::Yes)->click();
                          });
    EXPECT_EQ(asked, QStringLiteral("Fråga?"));
    EXPECT_EQ(result, QMessageBox::Yes);
    EXPECT_TRUE(TestDialogs().active);
    TestDialogs() = DialogSeam();
}

TEST(AnsweringABox, AStepThatShowsNoBoxLeavesTheSeamAndNothingForALaterBox)
{
    TestDialogs().Reset();
    TestDialogs().answers.push_back(true);
    TestDialogs().fileNames.push_back(QStringLiteral("kvar.SV6"));
    bool answeredTheLaterBox = false;
    EXPECT_NONFATAL_FAILURE(AnswerTheBoxThatOpens([] {},
                                                  [&answeredTheLaterBox](QMessageBox* box) {
                                                      answeredTheLaterBox = true;
                                                      box->reject();
                                                  }),
                            "no box was shown");
    // A box of a later step, with the event loop running.
    QMessageBox later(QMessageBox::Information, QString(), QStringLiteral("Senare."), QMessageBox::Ok);
    LookAtWhatOpens([&later] { later.exec(); }, [](QWidget*) {});
    EXPECT_FALSE(answeredTheLaterBox);
    EXPECT_EQ(TestDialogs().answers, std::deque<bool>{true});
    EXPECT_EQ(TestDialogs().fileNames, std::deque<QString>{QStringLiteral("kvar.SV6")});
    TestDialogs() = DialogSeam();
}

}  // namespace
