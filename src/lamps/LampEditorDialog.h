// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source database editor: browses the lamp list one entry at a time, adds, changes
// and deletes entries. Changes act on the lamp list at once; closing after a stored change or
// deletion writes the whole list to the light source file. The state lives in LampEditor;
// this window shows it and passes on keys and button presses.

#include "model/LampEditor.h"
#include "model/LampList.h"

#include <QDialog>
#include <QString>
#include <array>

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace lumora {

class DeleteLampDialog;

inline constexpr int kLampEditorHelpContext = 400;

// Closing after a change when another program has changed the light source file since it
// was read: the file is kept and the editor's changes are dropped, with this message.
QString lampFileChangedText();

class LampEditorDialog : public QDialog {
    Q_OBJECT
public:
    // `filePath` is where the list is written on closing.
    explicit LampEditorDialog(QWidget* parent = nullptr,
                              const QString& filePath = QString::fromLatin1(kLampFileName));

    // The editor owned by `owner`, made on first use; the program makes it at start.
    static LampEditorDialog& of(QWidget& owner);

public slots:
    // Closing (Stäng, the close box): writes the list when something was stored or deleted.
    // A failed write is reported and the editor stays open, so closing again tries again.
    // When the file changed on disk since it was read, or could not be read at all, it is left
    // as it is, the user is told, the editor closes and the list is read again.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    void buildButtons();
    void layOutControls();
    QLineEdit* addField(const char* name);
    QPushButton* addButton(const char* name, const QString& caption, void (LampEditorDialog::*)());
    LampFields typedFields() const;
    // The fields in the order of LampField.
    std::array<QLineEdit*, 6> fields() const;
    // Shows the editor's state: field texts, enabled controls, focus.
    void showState();
    void setFieldsEditable(bool editable);
    bool handleKey(QObject* target, QKeyEvent* key);

    void moveUp();
    void moveDown();
    void startAdding();
    void startAddingFromFile();
    void startChanging();
    void save();
    void cancel();
    void erase();
    void help();

    LampEditor editor_;
    QString filePath_;
    DeleteLampDialog* deleteDialog_;

    QLineEdit* typeEdit;
    QLineEdit* powerEdit;
    QLineEdit* priceEdit;
    QLineEdit* lifeEdit;
    QLineEdit* ballastEdit;
    QLineEdit* fluxEdit;
    QPushButton* upButton;
    QPushButton* downButton;
    QPushButton* newButton;
    QPushButton* newFromFileButton;
    QPushButton* changeButton;
    QPushButton* saveButton;
    QPushButton* cancelButton;
    QPushButton* eraseButton;
    QPushButton* closeButton;
    QPushButton* helpButton;
};

} // namespace lumora
