// SPDX-License-Identifier: GPL-3.0-or-later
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
    void showStartup();
    // About: run modally through platform::execDialog, no timer; stays until OK.
    int showAbout();

    // Replaces the picture with a JPEG image. A picture that cannot be decoded completely is
    // not shown; the window shows why in its place (pictureError).
    void setPicture(const QByteArray& jpeg);
    QString pictureError() const { return pictureError_; }
    bool hasPicture() const;

    // The picture the program carries.
    static QByteArray builtInPicture();

private slots:
    // OK or the start-up time is up: the window closes.
    void finish();

private:
    void centerOnOwner();

    QFrame* panel;
    RaisedLabel* titleLabel;
    QLabel* pictureLabel;
    QLabel* versionLabel;
    QLabel* licenseLabel;
    QPushButton* okButton;
    QTimer* closeTimer;
    QString pictureError_;
};

} // namespace lumora
