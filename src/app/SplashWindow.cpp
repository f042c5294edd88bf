#include "app/SplashWindow.h"

#include "app/JpegDecoder.h"
#include "app/RaisedLabel.h"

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
    Q_INIT_RESOURCE(lumora_app_images);
}

namespace lumora {

SplashWindow::SplashWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    initAppResources();
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QStringLiteral("Lumora"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5); // the window's border width

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    outer->addWidget(Panel1);

    auto* inner = new QVBoxLayout(Panel1);
    inner->setContentsMargins(16, 12, 16, 12);
    inner->setSpacing(10);

    LabelTitle = new RaisedLabel(QStringLiteral("Lumora"), Panel1);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setShadowDepth(4);
    QFont titleFont = LabelTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSize(28);
    LabelTitle->setFont(titleFont);
    QPalette titlePalette = LabelTitle->palette();
    titlePalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    LabelTitle->setPalette(titlePalette);
    inner->addWidget(LabelTitle, 0, Qt::AlignHCenter);

    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setWordWrap(true);
    inner->addWidget(Image1, 0, Qt::AlignHCenter);

    LabelVersion = new QLabel(QStringLiteral("Version 1.50"), Panel1);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    inner->addWidget(LabelVersion, 0, Qt::AlignHCenter);

    BtnOK = new QPushButton(QStringLiteral("OK"), Panel1);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnOK->setDefault(true);
    inner->addWidget(BtnOK, 0, Qt::AlignHCenter);
    connect(BtnOK, &QPushButton::clicked, this, &SplashWindow::BtnOKClick);

    // Disabled until the start-up enables it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1Timer);

    SetPicture(BuiltInPicture());
}

QByteArray SplashWindow::BuiltInPicture() {
    initAppResources();
    QFile file(QStringLiteral(":/lumora/app/splash.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void SplashWindow::SetPicture(const QByteArray& jpeg) {
    const JpegDecodeResult decoded = decodeJpeg(jpeg);
    pictureError_ = decoded.error;
    if (decoded.ok()) {
        Image1->setPixmap(QPixmap::fromImage(decoded.image));
    } else {
        // A half-grey picture would look like ours; say plainly that it is damaged.
        Image1->setPixmap(QPixmap());
        Image1->setText(decoded.error);
    }
    adjustSize();
}

bool SplashWindow::HasPicture() const {
    return pictureError_.isEmpty() && !Image1->pixmap().isNull();
}

void SplashWindow::CenterOnOwner() {
    adjustSize();
    QRect area;
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        area = owner->frameGeometry();
    else if (QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isValid())
        move(area.center() - rect().center());
}

void SplashWindow::ShowStartup() {
    CenterOnOwner();
    show();
    raise();
    Timer1->start();
}

int SplashWindow::ShowAbout() {
    Timer1->stop();
    CenterOnOwner();
    return exec();
}

void SplashWindow::Timer1Timer() {
    Timer1->stop();
    accept();
}

void SplashWindow::BtnOKClick() {
    Timer1->stop();
    accept();
}

} // namespace lumora
