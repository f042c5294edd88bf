#include "results/ResultTableWindow.h"

#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "platform/Platform.h"
#include "results/ResultTableBuilder.h"
#include "results/RichTextFill.h"

#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lumora {

namespace {
ResultTableWindow::PrintTextHandler& printTextHandler() {
    static ResultTableWindow::PrintTextHandler handler;
    return handler;
}
} // namespace

ResultTableWindow::ResultTableWindow(QWidget* parent)
    : QWidget(parent), RichEdit1(new QTextEdit(this)) {
    setObjectName(QStringLiteral("TTxtScrForm"));
    setWindowTitle(QStringLiteral("Resultat från Ekonomikalkyl - Tabell"));
    setAttribute(Qt::WA_DeleteOnClose);

    setUpResultView(*RichEdit1);
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(12);
    RichEdit1->setFont(font);
    RichEdit1->setStatusTip(QStringLiteral("33"));
    RichEdit1->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RichEdit1);
    setFocusProxy(RichEdit1);
    resize(640, 480);
}

void ResultTableWindow::FormShow() {
    fillTextView(*RichEdit1, buildResultTable(projectRecord(), sessionState().Outdoor));
}

void ResultTableWindow::setPrintTextHandler(PrintTextHandler handler) {
    printTextHandler() = std::move(handler);
}

void ResultTableWindow::PrintText() {
    if (printTextHandler())
        printTextHandler()(*RichEdit1->document(), QStringLiteral("Utskrift från Lumora"));
}

void ResultTableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Built once: showing the window again (restoring it from minimised) keeps its text.
    if (!filled_) {
        filled_ = true;
        platform::runCommand([this] { FormShow(); });
    }
}

bool ResultTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress &&
        RichEdit1KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool ResultTableWindow::RichEdit1KeyDown(int key) {
    switch (key) {
    case Qt::Key_F1:
        platform::runCommand([] { platform::showHelp(kHelpContext); });
        return true;
    case Qt::Key_F5:
        platform::runCommand([this] { PrintText(); });
        return true;
    default:
        return false;
    }
}

} // namespace lumora
