// A widget that keeps the private messages posted to it, for tests of controls that notify their parent.
#pragma once

#include <QList>
#include <QWidget>

#include "platform/messages.h"

struct RecordedMessage {
    unsigned message = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    bool operator==(const RecordedMessage&) const = default;
};

class MessageRecorder : public QWidget {
public:
    QList<RecordedMessage> messages;

protected:
    bool event(QEvent* event) override {
        if (event->type() != platform::MessageEvent::Type()) return QWidget::event(event);
        const auto* m = static_cast<platform::MessageEvent*>(event);
        messages.append({m->message(), m->wParam(), m->lParam()});
        return true;
    }
};
