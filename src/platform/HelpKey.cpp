// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpKey.h"

#include "platform/Platform.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lumora::platform {

namespace {
// Watches the window itself: a control that does not use F1 passes the key on to it.
class HelpKeyFilter : public QObject {
    Q_OBJECT
public:
    HelpKeyFilter(QWidget* window, int context) : QObject(window), context_(context) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
                runCommand([this] { showHelp(context_); });
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int context_;
};
} // namespace

void installHelpKey(QWidget* window, int context) {
    window->installEventFilter(new HelpKeyFilter(window, context));
}

} // namespace lumora::platform

#include "HelpKey.moc"
