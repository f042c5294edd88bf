#include "app/SaveChangesDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora {

SaveChangesDialog::SaveChangesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("YesNoDlg"));
    setWindowTitle(QStringLiteral("Spara kalkyl"));
    // A title bar without the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Kalkylen är inte sparad !"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("Skall den sparas ?"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    BtnYes = new QPushButton(QStringLiteral("&Ja"), this);
    BtnYes->setObjectName(QStringLiteral("BtnYes"));
    BtnNo = new QPushButton(QStringLiteral("&Nej"), this);
    BtnNo->setObjectName(QStringLiteral("BtnNo"));
    BtnCancel = new QPushButton(QStringLiteral("&Avbryt"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnYes->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnYes);
    buttons->addWidget(BtnNo);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    connect(BtnYes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { done(No); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SaveChangesDialog::showEvent(QShowEvent* event) {
    // Centred over the main window each time.
    if (QWidget* owner = parentWidget()) {
        adjustSize();
        const QRect frame = owner->window()->frameGeometry();
        move(frame.center() - rect().center());
    }
    QDialog::showEvent(event);
}

} // namespace lumora
