// SPDX-License-Identifier: GPL-3.0-or-later
// The room dialog, headless and by keys: a stored room confirmed unchanged comes back exactly,
// no key stores what a field's check refuses, a group brings its own room types, Esc and
// Avbryt give nothing, and a minimise keeps the input.
#include "dialogs/RoomDialog.h"

#include "OkKeys.h"
#include "WidgetTestSupport.h"

#include "core/Leni.h"
#include "core/NumberFormat.h"
#include "dialogs/FilteredEdit.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::OkBy;

namespace {

using Answer = std::optional<std::optional<RoomInput>>;

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The number fields with the part of the room each holds.
struct NumberField {
    const char* name;
    RoomField field;
    std::optional<double> RoomInput::*value;
};
constexpr NumberField kNumberFields[] = {
    {"areaEdit", RoomField::Area, &RoomInput::area},
    {"standbyPowerEdit", RoomField::StandbyPower, &RoomInput::standbyPower},
    {"emergencyPowerEdit", RoomField::EmergencyPower, &RoomInput::emergencyPower},
};

// Opens the dialog through ask() as the system input dialog will, and has `use` work it by
// keys once it is shown and active; `use` gives the result the dialog closed with.
Answer askAndUse(ScopedTestServices& services, const std::optional<RoomInput>& shown,
                 const std::function<void(RoomDialog&)>& use) {
    services.dialogs.scripts.push_back([&use](QDialog& d) {
        d.show();
        if (!QTest::qWaitForWindowActive(&d))
            qFatal("the room dialog did not become active");
        use(static_cast<RoomDialog&>(d));
        if (d.isVisible()) // left open by a refusal: as if cancelled then
            d.reject();
        return d.result();
    });
    return RoomDialog::ask(nullptr, shown);
}

// Replaces what `edit` holds by typing `text`.
void typeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Moves `combo` to item `index` by arrow keys, from the top.
void chooseByKeys(QComboBox* combo, int index) {
    combo->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

std::optional<RoomInput> randomRoom(std::mt19937_64& random) {
    if (random() % 5 == 0)
        return std::nullopt;
    const auto number = [&random](double lo, double hi) -> std::optional<double> {
        if (random() % 4 == 0)
            return std::nullopt;
        return random() % 2 ? std::uniform_real_distribution<double>(lo, hi)(random)
                            : std::clamp(double(random() % 100000) / 100, lo, hi);
    };
    RoomInput r;
    const QStringList groups = roomGroupNames();
    if (random() % 4 != 0) {
        r.group = groups[qsizetype(random() % std::uint64_t(groups.size()))];
        const QStringList types = roomTypeNames(r.group);
        if (random() % 4 != 0)
            r.type = types[qsizetype(random() % std::uint64_t(types.size()))];
    }
    if (!r.type.isEmpty() || random() % 2)
        r.control = roomControlNames()[qsizetype(random() % 3)];
    r.area = number(0.1, 1000000);
    r.standbyPower = number(0, 100);
    r.emergencyPower = number(0, 100);
    return r;
}

QStringList itemData(const QComboBox* combo) {
    QStringList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i).toString();
    return data;
}

} // namespace

class RoomDialogTest : public QObject {
    Q_OBJECT
private slots:
    void confirmedUnchangedGivesTheSameRoom_data();
    void confirmedUnchangedGivesTheSameRoom();
    void noKeyStoresWhatTheFieldsCheckRefuses_data();
    void noKeyStoresWhatTheFieldsCheckRefuses();
    void leavingARefusedFieldKeepsTheFocusInIt();
    void typeWithoutControlIsRefusedByOk();
    void choosingAGroupBringsExactlyItsTypes();
    void tabGoesDownTheControlsThenTheButtons();
    void escAndCancelGiveNothing();
    void minimiseAndRestoreKeepsTheInput();
    void helpButtonAndF1OpenTheRoomTopic();
};

void RoomDialogTest::confirmedUnchangedGivesTheSameRoom_data() {
    QTest::addColumn<OkBy>("by");
    for (OkBy by : lumora::testing::kEveryOkWay)
        QTest::newRow(lumora::testing::okByName(by)) << by;
}

// Filled from a stored room and confirmed without a change, from whichever control has the
// focus, the dialog gives back exactly the stored room: an area of 0.1 + 0.2 m² is not 0.3.
void RoomDialogTest::confirmedUnchangedGivesTheSameRoom() {
    QFETCH(OkBy, by);
    ScopedTestServices services;
    std::mt19937_64 random(907 + static_cast<int>(by));
    const QStringList focusable = {"groupCombo",        "typeCombo", "controlCombo",
                                   "limitEdit",         "areaEdit",  "standbyPowerEdit",
                                   "emergencyPowerEdit"};
    for (int round = 0; round < 14; ++round) {
        std::optional<RoomInput> room = randomRoom(random);
        if (round == 0)
            room = RoomInput{"SKOLOR", "Klassrum", "presence", 0.1 + 0.2, 1.0 / 3, 100.0};
        const QString start = focusable[round % focusable.size()];
        const Answer answer = askAndUse(services, room, [&](RoomDialog& d) {
            auto* control = child<QWidget>(&d, start);
            if (control->isEnabled())
                control->setFocus(Qt::OtherFocusReason);
            lumora::testing::pressOk(d, by);
        });
        QVERIFY2(answer.has_value(), qPrintable(QString::number(round) + u' ' + start));
        QVERIFY2(*answer == room, qPrintable(QString::number(round) + u' ' + start));
    }
    QCOMPARE(services.messages.texts, QStringList());
}

void RoomDialogTest::noKeyStoresWhatTheFieldsCheckRefuses_data() {
    QTest::addColumn<OkBy>("by");
    for (OkBy by : lumora::testing::kEveryOkWay)
        QTest::newRow(lumora::testing::okByName(by)) << by;
}

// Every number field, texts its check takes and refuses typed by keys (the key filter makes
// of them what the user would get), OK pressed in the field: what the field's check says of
// the typed text is what happens, and only a text it takes is stored, as it reads.
void RoomDialogTest::noKeyStoresWhatTheFieldsCheckRefuses() {
    QFETCH(OkBy, by);
    const QStringList texts = {"",      "0",   "0,05", "0.1",     "12.5",       "100",
                               "100.5", "101", "1e3",  "1000000", "1000000.01", ".",
                               "1.2.3", "-5",  "45.",  "007"};
    const RoomInput shown{"KONTOR", "Korridor", "manual", 20.0, 0.5, 1.0};
    for (const NumberField& f : kNumberFields) {
        for (const QString& text : texts) {
            ScopedTestServices services;
            QString typed;
            bool open = false;
            QString focus; // the name of the control in the focus after OK
            const Answer answer = askAndUse(services, shown, [&](RoomDialog& d) {
                auto* edit = child<FilteredEdit>(&d, f.name);
                typeOver(edit, text);
                typed = edit->text();
                lumora::testing::pressOk(d, by);
                open = d.isVisible();
                if (QWidget* w = QApplication::focusWidget())
                    focus = w->objectName();
                QCOMPARE(edit->text(), typed);
            });
            const std::optional<QString> refusal = roomNumberRefusal(f.field, typed);
            const QString where = QStringLiteral("%1 \"%2\" %3")
                                      .arg(QLatin1String(f.name), typed,
                                           QLatin1String(lumora::testing::okByName(by)));
            QVERIFY2(services.messages.texts == (refusal ? QStringList{*refusal} : QStringList()),
                     qPrintable(where + u' ' + services.messages.texts.join(u'|')));
            QVERIFY2(open == refusal.has_value(), qPrintable(where));
            if (refusal) {
                QVERIFY2(focus == QLatin1String(f.name), qPrintable(where));
                QVERIFY2(!answer, qPrintable(where));
                continue;
            }
            QVERIFY2(answer && *answer, qPrintable(where));
            const std::optional<double> value =
                typed.isEmpty() ? std::nullopt : std::optional<double>(readReal(typed).value);
            QVERIFY2(**answer.*f.value == value, qPrintable(where));
        }
    }
}

// Tab out of a field holding a refused value keeps the focus in it with the message, each time.
void RoomDialogTest::leavingARefusedFieldKeepsTheFocusInIt() {
    ScopedTestServices services;
    const QString message = u8("Golvytan skall ligga mellan 0.1 och 1000000 m²!");
    askAndUse(services, std::nullopt, [&](RoomDialog& d) {
        auto* area = child<FilteredEdit>(&d, "areaEdit");
        typeOver(area, QStringLiteral("0.05"));
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), area);
        QTest::keyClick(area, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), area);
        QCOMPARE(services.messages.texts, (QStringList{message, message}));
        typeOver(area, QStringLiteral("0.5"));
        QTest::keyClick(area, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&d, "standbyPowerEdit"));
        QCOMPARE(services.messages.texts.size(), 2);
    });
}

// A room type chosen without a control is refused by OK, with the focus on the control.
void RoomDialogTest::typeWithoutControlIsRefusedByOk() {
    ScopedTestServices services;
    const Answer answer = askAndUse(services, std::nullopt, [&](RoomDialog& d) {
        chooseByKeys(child<QComboBox>(&d, "groupCombo"), 2); // Skolor
        chooseByKeys(child<QComboBox>(&d, "typeCombo"), 1);  // Klassrum
        lumora::testing::pressOk(d, OkBy::Return);
        QVERIFY(d.isVisible());
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(&d, "controlCombo"));
        QCOMPARE(services.messages.texts, QStringList{u8("Styrning måste anges för rumstypen!")});
        QCOMPARE(child<QLineEdit>(&d, "limitEdit")->text(), u8("Välj styrning (2000 h/år)"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Manuell
        QCOMPARE(child<QLineEdit>(&d, "limitEdit")->text(), u8("19 kWh/m²/år vid 2000 h/år"));
        lumora::testing::pressOk(d, OkBy::Return);
    });
    QCOMPARE(answer, Answer(RoomInput{"SKOLOR", "Klassrum", "manual", {}, {}, {}}));
}

// Each group chosen by keys fills the type list with exactly its room types, and the limit
// line follows type and control; no group leaves no type to choose.
void RoomDialogTest::choosingAGroupBringsExactlyItsTypes() {
    ScopedTestServices services;
    askAndUse(services, std::nullopt, [&](RoomDialog& d) {
        auto* group = child<QComboBox>(&d, "groupCombo");
        auto* type = child<QComboBox>(&d, "typeCombo");
        auto* control = child<QComboBox>(&d, "controlCombo");
        auto* limit = child<QLineEdit>(&d, "limitEdit");
        QCOMPARE(QApplication::focusWidget(), group);
        QVERIFY(!type->isEnabled());
        const QStringList groups = roomGroupNames();
        for (int g = 0; g < groups.size(); ++g) {
            chooseByKeys(group, g + 1);
            QCOMPARE(group->currentData().toString(), groups[g]);
            QCOMPARE(group->currentText(), roomGroupCaption(groups[g]));
            QVERIFY(type->isEnabled());
            QCOMPARE(itemData(type), QStringList{QString()} + roomTypeNames(groups[g]));
            for (int i = 1; i < type->count(); ++i)
                QCOMPARE(type->itemText(i), type->itemData(i).toString());
            QCOMPARE(type->currentIndex(), 0);
            const CriterionRoomGroup* criterion = criterionGroup(groups[g]);
            const int last = type->count() - 1;
            chooseByKeys(type, last);
            chooseByKeys(control, 3); // Dagsljusstyrning
            QCOMPARE(limit->text(), QStringLiteral("%1 kWh/m²/år vid %2 h/år")
                                        .arg(criterion->types[std::size_t(last - 1)].daylight)
                                        .arg(criterion->hours));
            chooseByKeys(control, 0);
        }
        chooseByKeys(group, 0);
        QCOMPARE(itemData(type), QStringList{QString()});
        QVERIFY(!type->isEnabled());
        QCOMPARE(limit->text(), u8("Välj lokaltyp, rumstyp och styrning"));
    });
}

// Tab goes from the first choice down the window in the order shown, then along the buttons
// and round; Backtab the other way.
void RoomDialogTest::tabGoesDownTheControlsThenTheButtons() {
    ScopedTestServices services;
    const RoomInput shown{"KONTOR", "Konferensrum", "daylight", 30.0, {}, {}};
    askAndUse(services, shown, [&](RoomDialog& d) {
        const QStringList order = {"groupCombo",         "typeCombo", "controlCombo",
                                   "limitEdit",          "areaEdit",  "standbyPowerEdit",
                                   "emergencyPowerEdit", "okButton",  "cancelButton",
                                   "helpButton",         "groupCombo"};
        QStringList forward{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, order);
        QStringList backward{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward << QApplication::focusWidget()->objectName();
        }
        std::reverse(backward.begin(), backward.end());
        QCOMPARE(backward, order);
        QCOMPARE(services.messages.texts, QStringList());
        QCOMPARE(d.values(), roomInputTexts(shown));
    });
}

// Esc and Avbryt give nothing, whatever the fields hold, and check nothing.
void RoomDialogTest::escAndCancelGiveNothing() {
    const RoomInput shown{"RESTAURANG", "Matsal", "presence", 80.0, {}, {}};
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* focus) { QTest::keyClick(focus, Qt::Key_Escape); },
        [](QWidget* focus) {
            QTest::mouseClick(child<QPushButton>(focus->window(), "cancelButton"), Qt::LeftButton);
        },
        [](QWidget* focus) {
            QTest::keyClick(focus, Qt::Key_A, Qt::AltModifier);
            QVERIFY(QTest::qWaitFor([focus] { return !focus->window()->isVisible(); }, 2000));
        },
    };
    for (const auto& close : closers) {
        ScopedTestServices services;
        const Answer answer = askAndUse(services, shown, [&](RoomDialog& d) {
            auto* area = child<FilteredEdit>(&d, "areaEdit");
            typeOver(area, QStringLiteral("0"));
            close(area);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(answer, Answer());
        QCOMPARE(services.messages.texts, QStringList());
    }
}

void RoomDialogTest::minimiseAndRestoreKeepsTheInput() {
    ScopedTestServices services;
    const Answer answer = askAndUse(services, std::nullopt, [&](RoomDialog& d) {
        chooseByKeys(child<QComboBox>(&d, "groupCombo"), 1);   // Kontor
        chooseByKeys(child<QComboBox>(&d, "typeCombo"), 3);    // Korridor
        chooseByKeys(child<QComboBox>(&d, "controlCombo"), 2); // Närvarostyrning
        auto* standby = child<FilteredEdit>(&d, "standbyPowerEdit");
        typeOver(child<FilteredEdit>(&d, "areaEdit"), QStringLiteral("42,5"));
        typeOver(standby, QStringLiteral("0.3"));
        const RoomInputTexts before = d.values();
        lumora::testing::minimiseAndRestore(d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QCOMPARE(d.values(), before);
        QCOMPARE(QApplication::focusWidget(), standby);
        QCOMPARE(child<QLineEdit>(&d, "limitEdit")->text(), u8("11 kWh/m²/år vid 2500 h/år"));
        lumora::testing::pressOk(d, OkBy::Return);
    });
    QCOMPARE(answer, Answer(RoomInput{"KONTOR", "Korridor", "presence", 42.5, 0.3, {}}));
}

void RoomDialogTest::helpButtonAndF1OpenTheRoomTopic() {
    ScopedTestServices services;
    askAndUse(services, std::nullopt, [&](RoomDialog& d) {
        QTest::mouseClick(child<QPushButton>(&d, "helpButton"), Qt::LeftButton);
        child<FilteredEdit>(&d, "areaEdit")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QVERIFY(d.isVisible());
    });
    QCOMPARE(services.help.contexts, (std::vector<int>{kRoomHelpContext, kRoomHelpContext}));
}

QTEST_MAIN(RoomDialogTest)
#include "RoomDialogTest.moc"
