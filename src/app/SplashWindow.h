#pragma once
// The splash window: shown for a few seconds at start and, without its timer, as the
// About window.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace lumora {

class RaisedLabel;

class SplashWindow : public QDialog {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);

    // Start-up: shown without blocking, centred on its owner; closes itself after 3000 ms.
    void ShowStartup();
    // About: shown modally, no timer; stays until OK.
    int ShowAbout();

    // Replaces the picture with a JPEG image. A picture that cannot be decoded completely is
    // not shown; the window shows why in its place (PictureError).
    void SetPicture(const QByteArray& jpeg);
    QString PictureError() const { return pictureError_; }
    bool HasPicture() const;

    // The picture the program carries.
    static QByteArray BuiltInPicture();

    QFrame* Panel1;
    RaisedLabel* LabelTitle;
    QLabel* Image1;
    QLabel* LabelVersion;
    QPushButton* BtnOK;
    QTimer* Timer1;

private slots:
    void Timer1Timer();
    void BtnOKClick();

private:
    void CenterOnOwner();
    QString pictureError_;
};

} // namespace lumora
