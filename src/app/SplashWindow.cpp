// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SplashWindow.h"

#include "app/JpegDecoder.h"
#include "app/RaisedLabel.h"
#include "core/Version.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

// The resources live in a static library: pull them in explicitly (outside any namespace).
static void initAppResources() {
    // Registering the same resources again is harmless, so both the constructor and
    // builtInPicture() call this without checking whether the other already has.
    Q_INIT_RESOURCE(lumora_app_images);
}

namespace lumora {

// One window serves as start-up picture and as About box: everything is built here once, and
// showStartup() and showAbout() differ only in the licence line, the timer and how they show it.
// Qt parents own the widgets and the timer, so nothing is deleted by hand.
SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    initAppResources();
    setObjectName(QStringLiteral("SplashWindow"));
    setWindowTitle(QStringLiteral("Lumora"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5); // the window's border width

    panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    outer->addWidget(panel);

    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(16, 12, 16, 12);
    inner->setSpacing(10);

    titleLabel = new RaisedLabel(QStringLiteral("Lumora"), panel);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setShadowDepth(4);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSize(28);
    titleLabel->setFont(titleFont);
    QPalette titlePalette = titleLabel->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    titleLabel->setPalette(titlePalette);
    inner->addWidget(titleLabel, 0, Qt::AlignHCenter);

    pictureLabel = new QLabel(panel);
    pictureLabel->setObjectName(QStringLiteral("pictureLabel"));
    pictureLabel->setAlignment(Qt::AlignCenter);
    // Wrapping matters for the error text that setPicture() may put here; a pixmap is not affected
    // by it.
    pictureLabel->setWordWrap(true);
    inner->addWidget(pictureLabel, 0, Qt::AlignHCenter);

    versionLabel = new QLabel(QStringLiteral("Version ") + QLatin1String(kLumoraVersion), panel);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    inner->addWidget(versionLabel, 0, Qt::AlignHCenter);

    // The licence belongs to the About window; the start-up picture stays as it always was.
    licenseLabel = new QLabel(QStringLiteral("Fri programvara: du får sprida och ändra den enligt "
                                             "GNU General Public License,\nversion 3 eller "
                                             "senare (GPL-3.0-or-later). Programmet lämnas "
                                             "utan garantier."),
                              panel);
    licenseLabel->setObjectName(QStringLiteral("licenseLabel"));
    licenseLabel->setAlignment(Qt::AlignCenter);
    // A hidden widget takes no room in the layout, so the window stays smaller until showAbout()
    // shows the line.
    licenseLabel->hide();
    inner->addWidget(licenseLabel, 0, Qt::AlignHCenter);

    okButton = new QPushButton(QStringLiteral("OK"), panel);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    inner->addWidget(okButton, 0, Qt::AlignHCenter);
    connect(okButton, &QPushButton::clicked, this, &SplashWindow::finish);

    // Disabled until the start-up enables it.
    closeTimer = new QTimer(this);
    closeTimer->setObjectName(QStringLiteral("closeTimer"));
    closeTimer->setSingleShot(true);
    // Three seconds, counted from start() in showStartup().
    closeTimer->setInterval(3000);
    connect(closeTimer, &QTimer::timeout, this, &SplashWindow::finish);

    setPicture(builtInPicture());
}

// An unreadable resource gives an empty array, which setPicture() hands to the decoder like any
// other data.
QByteArray SplashWindow::builtInPicture() {
    initAppResources();
    QFile file(QStringLiteral(":/lumora/app/splash.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void SplashWindow::setPicture(const QByteArray& jpeg) {
    const JpegDecodeResult decoded = decodeJpeg(jpeg);
    // Assigned on success too, so that a good picture replaces the message of an earlier bad one.
    pictureError_ = decoded.error;
    if (decoded.ok()) {
        pictureLabel->setPixmap(QPixmap::fromImage(decoded.image));
    } else {
        // A half-grey picture would look like ours; say plainly that it is damaged.
        pictureLabel->setPixmap(QPixmap());
        // Must follow setPixmap(), which clears whatever the label showed before.
        pictureLabel->setText(decoded.error);
    }
    adjustSize();
}

bool SplashWindow::hasPicture() const {
    return pictureError_.isEmpty() && !pictureLabel->pixmap().isNull();
}

// Centres on the owner's top-level window when that is visible, otherwise on the free area of a
// screen. With an owner frame of 800x600 at (100,100) and a window of 300x200, the centres are
// (499,399) and (149,99), so the window moves to (350,300).
void SplashWindow::centerOnOwner() {
    adjustSize();
    QRect area;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Without any screen the area stays invalid and the window keeps its position.
    if (area.isValid())
        move(area.center() - rect().center());
}

// Returns at once; the timer closes the window later, which needs a running event loop.
void SplashWindow::showStartup() {
    licenseLabel->hide();
    centerOnOwner();
    show();
    raise();
    closeTimer->start();
}

int SplashWindow::showAbout() {
    // A start-up countdown still running would otherwise close the About box under the user.
    closeTimer->stop();
    licenseLabel->show();
    centerOnOwner();
    // The licence line counts in the window's size only once the window is shown: centre
    // again then, before the first picture.
    QTimer::singleShot(0, this, [this] { centerOnOwner(); });
    return platform::execDialog(*this);
}

// The common end for the OK button and the timeout. Stopping the timer keeps a pending timeout
// from firing after an early click; accept() only hides the window, so it can be shown again.
void SplashWindow::finish() {
    closeTimer->stop();
    accept();
}

} // namespace lumora
