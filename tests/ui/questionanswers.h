#pragma once
// The ways a user can answer the real question box that would give unsaved work up: only "Nej"
// gives it up; Escape and the close box cancel. And the answering of a real box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "platform/ui/dialogs.h"

struct QuestionAnswer {
    const char* how;
    std::function<void(QMessageBox*)> answer;
    bool givesUp;
};

inline std::vector<QuestionAnswer> WaysToAnswerTheQuestion()
{
    return {
        {"Escape",
         [](QMessageBox* box) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(box, &escape);
         },
         false},
        {"close box", [](QMessageBox* box) { box->close(); }, false},
        {"Nej", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, true},
    };
}

// Runs open, which shows a real message box and waits for it; answer answers the box once it is
// up. Only then the seam takes over again (reset, so the dialogs after the box take queued
// answers); another modal window than a message box is closed unanswered. A box that answer
// leaves open (a failed ASSERT in it) is closed, so the test ends at once instead of waiting for
// ever. The timer that answers ends with the call: nothing of it is left for a later test, and
// the seam stays as it is until a box is up. Fails when open shows no box.
inline void AnswerTheBoxThatOpens(const std::function<void()>& open,
                                  const std::function<void(QMessageBox*)>& answer)
{
    bool answered = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal.isNull() || answered)
            return;
        answered = true;
        timer.stop();
        TestDialogs().Reset();
        auto* box = qobject_cast<QMessageBox*>(modal.data());
        if (box != nullptr)
            answer(box);
        if (!modal.isNull() && modal->isVisible())
            modal->close();
    });
    timer.start(0);
    open();
    EXPECT_TRUE(answered) << "no box was shown";
}
