/*
 * Shows the economic calculation's report in a read-and-print window. The first show event builds
 * the text from the project record and the outdoor setting, and later show events leave it alone.
 * An event filter on the text view catches F1 for help and F5 for printing. Printing goes through
 * a handler shared by all these windows, which has to be set beforehand.
 */
#include "Qx_ScrText.h"

#include "ReportBuilder.h"
#include "RichTextFill.h"
#include "core/Qx_Dekl.h"
#include "core/Qx_Shell.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lumora {

namespace {
// A local static is constructed at first use, so setting the handler does not depend on the
// initialisation order of other files.
TTxtScrForm::PrintTextHandler& printTextHandler() {
    static TTxtScrForm::PrintTextHandler handler;
    return handler;
}
} // namespace

TTxtScrForm::TTxtScrForm(QWidget* parent) : QWidget(parent), RichEdit1(new QTextEdit(this)) {
    setObjectName(QStringLiteral("TTxtScrForm"));
    setWindowTitle(QStringLiteral("Resultat från Ekonomikalkyl - Tabell"));
    // Closing deletes the window, so a plain pointer to it must not be used afterwards.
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

void TTxtScrForm::FormShow() {
    fillTextView(*RichEdit1, buildReport(projectRecord(), shellState().Outdoor));
}

void TTxtScrForm::setPrintTextHandler(PrintTextHandler handler) {
    printTextHandler() = std::move(handler);
}

void TTxtScrForm::PrintText() {
    // Without a handler the command does nothing.
    if (printTextHandler())
        printTextHandler()(*RichEdit1->document(), QStringLiteral("Utskrift från Lumora"));
}

void TTxtScrForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Built once: showing the window again (restoring it from minimised) keeps its text.
    if (!filled_) {
        // Set before the build, so a show event arriving during it does not start another.
        filled_ = true;
        platform::runCommand([this] { FormShow(); });
    }
}

bool TTxtScrForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true for a handled key keeps it from the text view.
    if (watched == RichEdit1 && event->type() == QEvent::KeyPress &&
        RichEdit1KeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TTxtScrForm::RichEdit1KeyDown(int key) {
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
