// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AfterFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace lumora {

namespace {

// Watches the window's native window: Qt draws and flushes a widget window while it handles
// its expose event, so work queued from there runs after the first picture is on the screen.
class FirstPaintWatcher : public QObject {
public:
    // Owned by the application, not the window: work promised for a window that goes away
    // before it is drawn (a splash closed at once) still runs at the latest time.
    FirstPaintWatcher(QWindow* window, std::function<void()> work, int latestMs)
        : QObject(QCoreApplication::instance()), work_(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(latestMs, this, [this] { start(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { start(); });
        return false;
    }

private:
    void start() {
        if (!work_)
            return;
        auto work = std::move(work_);
        work_ = nullptr;
        deleteLater();
        work();
    }

    std::function<void()> work_;
};

} // namespace

void runAfterFirstPaint(QWidget& window, std::function<void()> work, int latestMs) {
    QWindow* handle = window.window()->windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, &window, std::move(work));
        return;
    }
    new FirstPaintWatcher(handle, std::move(work), latestMs);
}

} // namespace lumora
