// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result table window: the calculated project as a fixed-pitch text report.
//
// A plain widget: the main window shows it as a child of its document area with
// `mdiArea->addSubWindow(form)` and `show()`. The form deletes itself on close, and the sub
// window made by addSubWindow for a widget that deletes itself on close does the same.

#include <QWidget>
#include <functional>

class QTextDocument;
class QTextEdit;

namespace lumora {

class ProjectDocument;

class ResultTableWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 901;

    explicit ResultTableWindow(ProjectDocument& document, QWidget* parent = nullptr);

    // Fills the text from the project record and the outdoor flag as they are now. Runs when
    // the window is shown; the text never changes afterwards.
    void fillText();

    // F5 printing: the printing module installs the handler that prints the whole document,
    // with its fonts and colours, as one job with the given title and no dialog. Until one is
    // installed F5 does nothing.
    using PrintTextHandler = std::function<void(QTextDocument& document, const QString& title)>;
    static void setPrintTextHandler(PrintTextHandler handler);
    void printText();

    QTextEdit* textView;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the key was one of the window's own (F1 help, F5 print).
    bool handleKey(int key);
    ProjectDocument& document_;
    bool filled_ = false;
};

} // namespace lumora
