// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultTableWindow.h"

#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "model/ResultTableBuilder.h"
#include "platform/Platform.h"
#include "results/RichTextFill.h"

#include <QKeyEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <memory>

namespace lumora {

namespace {
// One handler serves all result table windows. It is built empty on first use, which is the state
// printText tests for, and handed out by reference so that setPrintTextHandler can replace it,
// also for windows already open.
ResultTableWindow::PrintTextHandler& printTextHandler() {
    static ResultTableWindow::PrintTextHandler handler;
    return handler;
}
} // namespace

ResultTableWindow::ResultTableWindow(ProjectDocument& document, QWidget* parent)
    : QWidget(parent), textView(new QTextEdit(this)), document_(document) {
    setObjectName(QStringLiteral("ResultTableWindow"));
    setWindowTitle(QStringLiteral("Resultat från Ekonomikalkyl - Tabell"));
    setAttribute(Qt::WA_DeleteOnClose);

    setUpResultView(*textView);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(12);
    textView->setFont(font);
    textView->setAccessibleName(QStringLiteral("Resultat som tabell"));
    textView->setStatusTip(QStringLiteral("Resultatet som tabell. F5 skriver ut det."));
    // The filter gets the view's key presses before the view does. This is needed because the
    // focus proxy below sends the window's keyboard focus to the view, so F1 and F5 arrive there.
    textView->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView);
    setFocusProxy(textView);
    resize(640, 480);
}

void ResultTableWindow::fillText() {
    fillTextView(*textView, buildResultTable(document_.record(), document_.state().Outdoor,
                                             document_.lampLives()));
}

void ResultTableWindow::setPrintTextHandler(PrintTextHandler handler) {
    printTextHandler() = std::move(handler);
}

void ResultTableWindow::printText() {
    if (!printTextHandler())
        return;
    // The page lays the report out over its own width; the view's width stays on screen.
    const std::unique_ptr<QTextDocument> copy(textView->document()->clone());
    freeWidth(*copy);
    // The copy is destroyed when this function returns, so the handler must be done with the
    // document by then and must not keep the reference.
    printTextHandler()(*copy, QStringLiteral("Utskrift från Lumora"));
}

void ResultTableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Built once: showing the window again (restoring it from minimised) keeps its text.
    if (!filled_) {
        // Set before the fill is started, so a show event that arrives during the fill does not
        // start a second one.
        filled_ = true;
        platform::runCommand([this] { fillText(); });
    }
}

bool ResultTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps F1 and F5 from the view; other keys go on to it, so scrolling and
    // copying work as usual.
    if (watched == textView && event->type() == QEvent::KeyPress &&
        handleKey(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool ResultTableWindow::handleKey(int key) {
    switch (key) {
    case Qt::Key_F1:
        platform::runCommand([] { platform::showHelp(kHelpContext); });
        return true;
    case Qt::Key_F5:
        platform::runCommand([this] { printText(); });
        return true;
    default:
        return false;
    }
}

} // namespace lumora
