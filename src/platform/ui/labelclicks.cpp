/*
 * Routes the mouse events of registered labels to handlers through one event filter. OnPress and
 * OnClick install the filter and store the handler by widget. eventFilter runs a press handler at
 * once; for a click it remembers the label on a left press and runs the handler on the matching
 * release.
 */
#include "platform/ui/labelclicks.h"

#include <QMouseEvent>
#include <QWidget>

void LabelClicks::OnPress(QWidget* label, std::function<void()> handler)
{
    label->installEventFilter(this);
    onPress_.insert(label, std::move(handler));
}

void LabelClicks::OnClick(QWidget* label, std::function<void()> handler)
{
    label->installEventFilter(this);
    onClick_.insert(label, std::move(handler));
}

bool LabelClicks::eventFilter(QObject* watched, QEvent* e)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isEnabled())
        return QObject::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(e);
        if (const auto press = onPress_.constFind(watched); press != onPress_.constEnd()) {
            // The handler is copied before it runs, so it can register this label again without
            // destroying the function being executed.
            const std::function<void()> handler = press.value();
            handler();
            return true;
        }
        // A press handler takes precedence, so a label registered for both never tracks a click.
        if (mouse->button() == Qt::LeftButton && onClick_.contains(watched)) {
            pressedForClick_ = watched;
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonRelease && watched == pressedForClick_) {
        pressedForClick_ = nullptr;
        const auto* mouse = static_cast<QMouseEvent*>(e);
        // A release outside the label, after the pointer is dragged off, cancels the click but is
        // still consumed.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            const std::function<void()> handler = onClick_.value(watched);
            handler();
        }
        return true;
    }
    return QObject::eventFilter(watched, e);
}
