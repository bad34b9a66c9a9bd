#pragma once
// The ways a user can answer the real question box that would give unsaved work up: only "Nej"
// gives it up; Escape and the close box cancel. And the answering of a real box.

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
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

// Answers the real message box that the next step shows with answer. Once the box is up the seam
// takes over again, so the dialogs after it take queued answers; another modal window than a
// message box is closed unanswered.
inline void AnswerTheNextBox(std::function<void(QMessageBox*)> answer)
{
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        TestDialogs().Reset();
        if (box != nullptr)
            answer(box);
        else if (modal != nullptr)
            modal->close();
    });
}
