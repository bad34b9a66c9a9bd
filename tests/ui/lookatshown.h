#pragma once
// Looking at a real dialog, message box or menu while the step that shows it waits for it to
// close.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs open, which shows a modal dialog or a menu and waits for it; look runs on what it shows,
// and then what it showed is closed if look left it open. A failed ASSERT in look returns from
// look, so the dialog closes and the test ends at once instead of waiting for ever. The timer
// that looks ends with the call, so nothing is left queued for a later test. Fails when open
// shows nothing.
inline void LookAtWhatOpens(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
{
    bool looked = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        const QPointer<QWidget> shown = popup != nullptr ? popup : QApplication::activeModalWidget();
        if (shown.isNull() || looked)
            return;
        looked = true;
        timer.stop();
        look(shown);
        if (shown.isNull() || !shown->isVisible())
            return;
        if (auto* dialog = qobject_cast<QDialog*>(shown.data()))
            dialog->reject();
        else
            shown->close();
    });
    timer.start(0);
    open();
    EXPECT_TRUE(looked) << "nothing was shown";
}
