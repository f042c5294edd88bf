// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/LuminaireInfoWindow.h"

#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "model/LuminaireInfoBuilder.h"
#include "platform/Platform.h"
#include "results/RichTextFill.h"

#include <QAbstractTextDocumentLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtMath>

namespace lumora {

LuminaireInfoWindow::LuminaireInfoWindow(ProjectDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      textView(new QTextEdit(this)), document_(document) {
    setObjectName(QStringLiteral("LuminaireInfoWindow"));
    setWindowTitle(QStringLiteral("Beskrivning av armatursystem"));

    setUpResultView(*textView);
    textView->setAccessibleName(QStringLiteral("Beskrivning av armatursystem"));
    textView->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textView);
    setFocusProxy(textView);
    resize(600, 240); // until the text is built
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
    fillTextView(*textView, buildLuminaireInfo(document_.record(), document_.data()));
}

void LuminaireInfoWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Built, sized and centred once: a restore by the window system (a spontaneous event) and
    // the show after "Alltid Överst" switched the window's level keep text, size and place.
    if (event->spontaneous() || opened_)
        return;
    opened_ = true;
    platform::runCommand([this] {
        fillText();
        fitToText();
    });
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void LuminaireInfoWindow::fitToText() {
    // The whole text with both scroll bars (always shown), within the screen's work area less
    // the window frame (a guess until the window manager has framed the window).
    const QSizeF text = textView->document()->documentLayout()->documentSize();
    const int frame = 2 * textView->frameWidth();
    QSize wanted(qCeil(text.width()) + frame + textView->verticalScrollBar()->sizeHint().width(),
                 qCeil(text.height()) + frame +
                     textView->horizontalScrollBar()->sizeHint().height());
    if (const QScreen* s = screen()) {
        QSize border = frameGeometry().size() - size();
        if (border.isEmpty())
            border = QSize(8, 32);
        wanted = wanted.boundedTo(s->availableGeometry().size() - border);
    }
    resize(wanted);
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
