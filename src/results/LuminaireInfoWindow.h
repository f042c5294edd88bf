// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The luminaire information window: the project's systems with their description, luminaire
// type and fitting, in a separate window the user keeps beside the result windows.

#include <QWidget>
#include <functional>

class QTextEdit;

namespace lumora {

class ProjectDocument;

class LuminaireInfoWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 903;

    // Always a top-level window, also when given a parent (which only ties its lifetime).
    explicit LuminaireInfoWindow(ProjectDocument& document, QWidget* parent = nullptr);

    // Whether the window stays above the others; on by default. Set it before showing.
    void setStayOnTop(bool on);
    bool stayOnTop() const;

    // Called when the user closes the window, so its owner can offer the show command again.
    void setCloseCallback(std::function<void()> callback);

    // Builds the text from the project record as it is now. Runs when the window is first shown.
    void fillText();
    // Sizes the window to show the whole text, within the screen.
    void fitToText();

    QTextEdit* textView;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void notifyClosed();
    ProjectDocument& document_;
    std::function<void()> onClose_;
    bool opened_ = false;
};

} // namespace lumora
