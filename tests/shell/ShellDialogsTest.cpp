/*
 * Drives the currency, nationality and password dialogs on their own, without starting the
 * program, each case on a fresh isolated settings store that init makes and cleanup drops.
 * Controls are found by IdName of their numeric id and are clicked or typed into as a user would.
 * The test then checks the dialog's visible state and what its getters answer. Data rows give the
 * currency dialog a nationality code with the expected integer choice, and the password dialog a
 * typed text with whether it is accepted.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DialogPassword.h"
#include "shell/DumpPassword.h"
#include "shell/SettingsStore.h"

using tm_dialog::IdName;

namespace {

// A snapshot of the currency dialog's radio buttons: which currency button is checked, which
// amount button is checked, and whether the amount buttons can be chosen.
struct CurrencyState {
    bool national, euro, decimal, integer, amountsEnabled;
};

CurrencyState StateOf(const CDialogCurrency& dialog) {
    auto radio = [&dialog](int id) { return dialog.findChild<QRadioButton*>(IdName(id)); };
    // amountsEnabled holds only when both amount buttons are enabled, so disabling either one
    // makes it false.
    return {radio(1070)->isChecked(), radio(1074)->isChecked(), radio(1064)->isChecked(),
            radio(1067)->isChecked(), radio(1064)->isEnabled() && radio(1067)->isEnabled()};
}

}  // namespace

class ShellDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { m_settings = std::make_unique<tm_test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void currencyPreselectionFollowsTheNationality_data();
    void currencyPreselectionFollowsTheNationality();
    void euroForcesDecimalAndNationalGoesBackToInteger();
    void currencyHasNoWayOutButOk();

    void nationalityUntouchedAnswersItaly();
    void nationalityListIsSortedAndTakesTheChoice();

    void passwordDialogHoldsAtMostElevenCharacters();
    void passwordIsComparedExactly_data();
    void passwordIsComparedExactly();
    void passwordSettingReplacesTheDefault();

  private:
    std::unique_ptr<tm_test::IsolatedSettings> m_settings;
};

void ShellDialogsTest::currencyPreselectionFollowsTheNationality_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("integer");
    // Only code 10 and a code missing from the list preselect integer amounts; every other listed
    // code preselects decimal amounts.
    QTest::newRow("ITALY") << 10 << true;
    QTest::newRow("ENGLISH") << 20 << false;
    QTest::newRow("SWEDISH") << 30 << false;
    QTest::newRow("ESPANA") << 40 << false;
    QTest::newRow("PORTUGAL") << 50 << false;
    QTest::newRow("FRANCE") << 60 << false;
    QTest::newRow("unknown code") << 0 << true;
}

void ShellDialogsTest::currencyPreselectionFollowsTheNationality() {
    QFETCH(int, code);
    QFETCH(bool, integer);
    CDialogCurrency dialog(nullptr, code);
    dialog.show();
    const CurrencyState state = StateOf(dialog);
    QVERIFY(state.national && !state.euro);
    QCOMPARE(state.integer, integer);
    QCOMPARE(state.decimal, !integer);
    QVERIFY(state.amountsEnabled);
    QCOMPARE(dialog.windowTitle(), QString("Currency settings"));
    // The button with id 2 is hidden, so OK is the only button left to leave by.
    QVERIFY(!dialog.findChild<QPushButton*>(IdName(2))->isVisible());

    dialog.findChild<QPushButton*>(IdName(1))->click();
    // After OK, national currency reads 1, and integer reads 1 or 0 as the row expects.
    QCOMPARE(dialog.Get_m_nValutaNazionale(), 1);
    QCOMPARE(dialog.Get_m_nIntero(), integer ? 1 : 0);
}

void ShellDialogsTest::euroForcesDecimalAndNationalGoesBackToInteger() {
    // One code preselects integer amounts and the other decimal amounts, so the return to integer
    // after national is checked from both starting points.
    for (int code : {10, 40}) {
        CDialogCurrency dialog(nullptr, code);
        dialog.show();
        dialog.findChild<QRadioButton*>(IdName(1074))->click();
        CurrencyState state = StateOf(dialog);
        // Choosing euro forces decimal amounts and disables both amount buttons, so the user
        // cannot pick integer with euro.
        QVERIFY(state.euro && state.decimal && !state.integer && !state.amountsEnabled);

        dialog.findChild<QRadioButton*>(IdName(1070))->click();
        state = StateOf(dialog);
        QVERIFY(state.national && state.integer && !state.decimal && state.amountsEnabled);

        dialog.findChild<QRadioButton*>(IdName(1074))->click();
        dialog.findChild<QPushButton*>(IdName(1))->click();
        // Confirming with euro chosen answers 0 for national currency and 0 for integer.
        QCOMPARE(dialog.Get_m_nValutaNazionale(), 0);
        QCOMPARE(dialog.Get_m_nIntero(), 0);
    }
}

void ShellDialogsTest::currencyHasNoWayOutButOk() {
    CDialogCurrency dialog(nullptr, 10);
    dialog.show();
    // Escape leaves the dialog open, and so does close(); only OK hides it, with the result
    // Accepted.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    dialog.close();
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void ShellDialogsTest::nationalityUntouchedAnswersItaly() {
    CDialogNationality dialog;
    dialog.show();
    auto* list = dialog.findChild<QListWidget*>(IdName(1022));
    // The list marks the nationality the box shows, and nothing else.
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().front()->text(), QString("ITALY"));
    QCOMPARE(list->currentItem()->text(), QString("ITALY"));
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(1024))->text(), QString("ITALY"));
    QTest::keyClick(&dialog, Qt::Key_Escape);  // no way out but OK
    QVERIFY(dialog.isVisible());
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.GetNazionalita(), std::string("ITALY"));
}

void ShellDialogsTest::nationalityListIsSortedAndTakesTheChoice() {
    CDialogNationality dialog;
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Select the Kx400 nationality version"));
    auto* list = dialog.findChild<QListWidget*>(IdName(1022));
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    // The list is expected in alphabetical order, which makes row 4 PORTUGAL and row 1 ESPANA
    // below.
    QCOMPARE(names, (QStringList{"ENGLISH", "ESPANA", "FRANCE", "ITALY", "PORTUGAL", "SWEDISH"}));

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4)).center());
    // A click on a row copies that name into the line edit with id 1024.
    QCOMPARE(dialog.findChild<QLineEdit*>(IdName(1024))->text(), QString("PORTUGAL"));
    // Moving the current row without a click still decides the answer: GetNazionalita gives
    // ESPANA, not the PORTUGAL clicked before.
    list->setCurrentRow(1);
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QCOMPARE(dialog.GetNazionalita(), std::string("ESPANA"));
}

void ShellDialogsTest::passwordDialogHoldsAtMostElevenCharacters() {
    tm_platform::RecordingPrompt prompt;
    tm_platform::ScopedPrompt installed(prompt);
    CDialogPassword dialog;
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Password "));
    auto* edit = dialog.findChild<QLineEdit*>(IdName(1023));
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    // The edit keeps at most eleven characters, so the twelfth, X, is dropped, and the getter
    // returns the first eleven.
    QTest::keyClicks(edit, "pemirokanvuX");  // twelve characters
    QCOMPARE(edit->text(), QString("pemirokanvu"));
    dialog.findChild<QPushButton*>(IdName(1))->click();
    QCOMPARE(dialog.Get_m_strPassword(), std::string("pemirokanvu"));
    QVERIFY(dialog.Get_m_strPassword() != "pemirokanvuX");
    // The prompt is installed only to show that typing past the limit opens no message box.
    QVERIFY(prompt.Entries().empty());
}

void ShellDialogsTest::passwordIsComparedExactly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the password") << "pemirokanvu" << true;
    QTest::newRow("other letter case") << "Pemirokanvu" << false;
    QTest::newRow("shorter") << "pemirokanv" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("another one") << "12345678901" << false;
}

void ShellDialogsTest::passwordIsComparedExactly() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    CDialogPassword dialog;
    dialog.show();
    // setText is used instead of key clicks, so the text reaches the check unchanged; every row is
    // eleven characters or fewer.
    dialog.findChild<QLineEdit*>(IdName(1023))->setText(typed);
    dialog.findChild<QPushButton*>(IdName(1))->click();
    // Only the exact text is accepted: another letter case, a missing last character, an empty
    // entry and a different eleven characters are each refused.
    QCOMPARE(dialog.CheckPassword(), accepted);
}

void ShellDialogsTest::passwordSettingReplacesTheDefault() {
    // The record made from Service7 goes into this test's isolated store, so no real setting is
    // touched.
    tm_shell::SetProgramSettingValue(
        tm_shell::kDumpPasswordValue,
        QString::fromStdString(tm_shell::NewDumpPasswordRecord("Service7")));
    const QString stored = tm_shell::ProgramSettingValue(tm_shell::kDumpPasswordValue).toString();
    QVERIFY(!stored.contains(QStringLiteral("Service7")));  // never kept in the clear

    // Each check builds a new dialog and accepts it without showing it, so CheckPassword is judged
    // against whatever the setting holds at that moment.
    auto check = [](const char* typed) {
        CDialogPassword dialog;
        dialog.findChild<QLineEdit*>(IdName(1023))->setText(QString::fromLatin1(typed));
        dialog.accept();
        return dialog.CheckPassword();
    };
    QVERIFY(check("Service7"));
    // Once a record is stored, the text accepted on an empty store is refused, and the comparison
    // still tells letter case apart.
    QVERIFY(!check("pemirokanvu"));
    QVERIFY(!check("service7"));

    // A damaged setting lets nobody in, rather than falling back or crashing.
    tm_shell::SetProgramSettingValue(tm_shell::kDumpPasswordValue, "sha256$zz$12");
    QVERIFY(!check("Service7"));
    // An empty password against a record with empty parts is refused as well.
    QVERIFY(!tm_shell::MatchesDumpPasswordRecord("", "sha256$$"));
}

QTEST_MAIN(ShellDialogsTest)
#include "ShellDialogsTest.moc"
