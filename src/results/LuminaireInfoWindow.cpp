#include "results/LuminaireInfoWindow.h"

#include "core/ProjectRecord.h"
#include "platform/Platform.h"
#include "results/LuminaireInfoBuilder.h"
#include "results/RichTextFill.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace lumora {

LuminaireInfoWindow::LuminaireInfoWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      textView(new QTextEdit(this)) {
    setObjectName(QStringLiteral("LuminaireInfoWindow"));
    setWindowTitle(QStringLiteral("Beskrivning av armatursystem"));

    setUpResultView(*textView);
    textView->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView);
    setFocusProxy(textView);
    resize(600, 240);
}

void LuminaireInfoWindow::setStayOnTop(bool on) {
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
}

bool LuminaireInfoWindow::stayOnTop() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void LuminaireInfoWindow::setCloseCallback(std::function<void()> callback) {
    onClose_ = std::move(callback);
}

void LuminaireInfoWindow::fillText() {
    QFont font(QStringLiteral("Courier New"));
    font.setPointSize(12);
    textView->setFont(font);
    textView->setTextColor(QColor(0, 0, 255));
    textView->setAlignment(Qt::AlignLeft);
    fillTextView(*textView, buildLuminaireInfo(projectRecord()));
}

void LuminaireInfoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return; // restored by the window system: the text stays as it was built
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    platform::runCommand([this] { fillText(); });
}

void LuminaireInfoWindow::closeEvent(QCloseEvent* event) {
    // Hidden, not destroyed: QWidget's own close hides a window without WA_DeleteOnClose.
    event->accept();
    platform::runCommand([this] { notifyClosed(); });
}

void LuminaireInfoWindow::notifyClosed() {
    if (onClose_)
        onClose_();
}

bool LuminaireInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == textView && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        platform::runCommand([] { platform::showHelp(kHelpContext); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumora
