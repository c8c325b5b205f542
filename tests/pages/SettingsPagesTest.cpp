// The settings pages under real clicks and keys: form sizes, options A and B, euro exchange,
// ticket day, receipt heading and messages.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cstring>
#include <memory>

#include "PagesFixture.h"
#include "pages/MyPropertySheet.h"
#include "pages/PageStrings.h"
#include "pages/PropCambioEuro.h"
#include "pages/PropDimModulo.h"
#include "pages/PropIntestazRicevuta.h"
#include "pages/PropMessaggi.h"
#include "pages/PropOpzioni.h"
#include "pages/PropOpzioniB.h"
#include "pages/PropTiketDay.h"
#include "platform/Prompt.h"

using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;
using tm_test::Find;
using tm_test::Text;

// Helpers share m_ctx, m_sheet and m_alone. A test calls Open first, then either Show and Activate
// for pages on the sheet, or Alone for a page the sheet leaves out.
class SettingsPagesTest : public QObject {
    Q_OBJECT

  private:
    // Builds a fresh document with three messages. Values that must be on screen have to be set in
    // Data() before Show or Alone, because the pages read them when built.
    void Open(const tm_test::Nationality& nat, unsigned char decimals = 0,
              const char* version = nullptr) {
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        tm_test::FillNewDocument(*m_ctx, nat, decimals, version);
        tm_test::AddMessages(*m_ctx, {"ARTICOLO ANNULLATO", "SUBTOTALE", "TOTALE"});
    }
    // Builds a new sheet over the current m_ctx and shows it active.
    void Show() {
        m_sheet = std::make_unique<CMyPropertySheet>(*m_ctx);
        QVERIFY(tm_test::ShowActive(m_sheet.get()));
    }
    template <typename Page>
    Page* Activate(Page* page) {
        // qFatal is used rather than QVERIFY, because QVERIFY returns from the function, which
        // this pointer-returning helper cannot do.
        if (!m_sheet->SetActivePage(m_sheet->indexOf(page))) qFatal("page refused");
        // Clears the prompts and the modified flag left by activation, so later checks see only
        // what the test itself does.
        m_prompt->Clear();
        m_ctx->SetModifiedFlag(false);
        return page;
    }
    // A page shown on its own (one that the sheet of this document leaves out).
    template <typename Page>
    Page* Alone(Page* page) {
        // Takes ownership of the page, deleting any earlier standalone page.
        m_alone.reset(page);
        page->resize(600, 450);
        if (!tm_test::ShowActive(page)) qFatal("not shown");
        // No sheet activates a standalone page, so OnSetActive is called by hand to fill its
        // controls.
        page->OnSetActive();
        m_prompt->Clear();
        return page;
    }
    CTillmateDocData& Data() { return m_ctx->Data(); }
    // In these tests, a click on another control is what moves the focus out of an edited field,
    // and that is when the typed value reaches the document.
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // The double-click event alone: the line under it is chosen without a press before it.
    static void DoubleClick(QListWidget* list, int row) {
        // Item rectangles are in viewport coordinates, so the double-click is sent to the viewport
        // and not to the list.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    static QStringList Lines(QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

  private slots:
    void init() {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    // Pages and the sheet are deleted before the context they read. The ScopedPrompt is reset
    // last, so prompts raised during teardown are still recorded.
    void cleanup() {
        m_alone.reset();
        m_sheet.reset();
        m_ctx.reset();
        m_scoped.reset();
    }

    // The typed millimetres are multiplied by 8. "10.1" gives 80.8, truncated to 80. "250.375"
    // gives exactly 2003. Overlarge input clamps at 65535 and a negative one gives 0.
    void formSizesInEighthsOfAMillimetre_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("250 mm") << "250" << 2000;
        QTest::newRow("10.1 mm truncated") << "10.1" << 80;
        QTest::newRow("250.375 mm") << "250.375" << 2003;
        QTest::newRow("beyond a length") << "9999999" << 65535;
        QTest::newRow("negative") << "-5" << 0;
    }
    void formSizesInEighthsOfAMillimetre() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        Open(tm_test::kItaly);
        // 2003 / 8 shows as "250.375". It must come back as exactly 2003 after the save of the
        // length.
        Data().m_Opzioni.dimModulo.headerLength = 2003;
        Show();
        auto* page = Activate(m_sheet->DimModulo());
        QCOMPARE(Find<QLineEdit>(page, 1007)->text(), QStringLiteral("250.375"));
        tm_test::TypeInto(Find<QLineEdit>(page, 1051), typed);
        Click(Find<QLineEdit>(page, 1009));
        QCOMPARE(int(Data().m_Opzioni.dimModulo.formLength), stored);
        QCOMPARE(int(Data().m_Opzioni.dimModulo.headerLength), 2003);
        QVERIFY(m_ctx->IsModified());
    }

    void slipPrinterLengthsByVersion() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->DimModulo());
        auto* slip = Find<QLineEdit>(page, 1017);
        QVERIFY(slip->isEnabled());
        QCOMPARE(slip->text(), QStringLiteral("30"));
        tm_test::TypeInto(slip, QStringLiteral("45"));
        Click(Find<QLineEdit>(page, 1019));
        QCOMPARE(int(Data().m_Opzioni.dimModulo.slipHeaderLength), 45);

        Open(tm_test::kItaly, 0, "1.0");
        auto* old = Alone(new CPropDimModulo(&Data().m_Opzioni.dimModulo, *m_ctx));
        QVERIFY(!Find<QLineEdit>(old, 1017)->isEnabled());
        QVERIFY(!Find<QLineEdit>(old, 1019)->isEnabled());
        tm_test::TypeInto(Find<QLineEdit>(old, 1051), QStringLiteral("100"));
        old->SaveDataDimModulo();
        QCOMPARE(int(Data().m_Opzioni.dimModulo.formLength), 800);
        QCOMPARE(int(Data().m_Opzioni.dimModulo.slipHeaderLength), 30);
        QCOMPARE(int(Data().m_Opzioni.dimModulo.slipBeatLength), 120);
    }

    // Each row stores a value that the page's own list cannot show. The message column is a
    // page-string id passed to PageString.
    void optionsAStoredValuesOutsideTheLists_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<unsigned>("message");
        QTest::newRow("rounding 7") << "rounding" << 7 << 61509u;
        QTest::newRow("copies 3") << "copies" << 3 << 61510u;
        QTest::newRow("decimals 1") << "decimals" << 1 << 61511u;
        QTest::newRow("heading 5") << "heading" << 5 << 61512u;
        QTest::newRow("date time 7") << "datetime" << 7 << 61513u;
        QTest::newRow("document type 9") << "type" << 9 << 61514u;
    }
    void optionsAStoredValuesOutsideTheLists() {
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(unsigned, message);
        Open(tm_test::kItaly);
        RecOpzioni& opt = Data().m_Opzioni;
        // With automatic alignment on, the copies box is forced to 2. Switching it off lets the
        // stored copies value reach its own check.
        opt.automaticAlignment = 0;
        const auto byte = static_cast<unsigned char>(value);
        if (field == "rounding") opt.rounding = static_cast<std::uint16_t>(value);
        if (field == "copies") opt.numberOfCopies = byte;
        if (field == "decimals") opt.decimalPrice = byte;
        if (field == "heading") opt.headingMode = byte;
        if (field == "datetime") opt.printDateTime = byte;
        if (field == "type") opt.documentType = byte;
        Show();
        // Cleared before activation, which Activate would clear afterwards. That is why the page
        // is activated directly here.
        m_prompt->Clear();
        m_sheet->SetActivePage(m_sheet->indexOf(m_sheet->Opzioni()));
        // Exactly one error is expected, raised by the one field set out of range.
        QCOMPARE(m_prompt->Entries().size(), std::size_t(1));
        QCOMPARE(m_prompt->Last().request.caption, std::string("ERROR"));
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        QCOMPARE(m_prompt->Last().request.text, tm_pages::PageString(message));
        // The page goes on with its fallback; a save of another field leaves the stored value
        // as it is: only a value the user chooses replaces it.
        CPropOpzioni* page = m_sheet->Opzioni();
        const RecOpzioni before = opt;
        // Toggling the beep box saves the page.
        tm_test::ClickButton(Find<QCheckBox>(page, 1063));
        QCOMPARE(int(opt.beepKeys), before.beepKeys ? 0 : 1);
        RecOpzioni expected = before;
        expected.beepKeys = opt.beepKeys;
        // That save also writes 2 to serialTwoConfig. Every other byte, the out-of-list value
        // included, must equal the copy taken before.
        expected.serialTwoConfig = 2;
        QCOMPARE(std::memcmp(&expected, &opt, sizeof opt), 0);
        if (field == "rounding") {
            // The box falls back to its first entry. Key_Down picks the second, which the next
            // save stores as 5.
            QCOMPARE(Find<QComboBox>(page, 1053)->currentIndex(), 0);
            auto* rounding = Find<QComboBox>(page, 1053);
            rounding->setFocus();
            QTest::keyClick(rounding, Qt::Key_Down);
            tm_test::ClickButton(Find<QCheckBox>(page, 1063));
            QCOMPARE(int(opt.rounding), 5);
        }
        if (field == "heading") {
            // Only a radio button the user chooses replaces the stored 5, here with 1.
            tm_test::ClickButton(Find<QRadioButton>(page, 1054));
            QCOMPARE(int(opt.headingMode), 1);
        }
        if (field == "datetime") {
            tm_test::ClickButton(Find<QCheckBox>(page, 1059));
            // Starting from the stored 7, the click on this box saves 2.
            QCOMPARE(int(opt.printDateTime), 2);
        }
        if (field == "type") {
            tm_test::ClickButton(Find<QRadioButton>(page, 1062));
            QCOMPARE(int(opt.documentType), 2);
        }
    }

    void optionsAMachineNumberOutOfRange() {
        Open(tm_test::kItaly);
        Data().m_Opzioni.machineNumber = 12;
        Show();
        auto* page = Activate(m_sheet->Opzioni());
        RecOpzioni before = Data().m_Opzioni;
        auto* machine = Find<QLineEdit>(page, 1081);
        // The stored 12 is shown as it is.
        QCOMPARE(machine->text(), QStringLiteral("12"));
        tm_test::TypeInto(machine, QStringLiteral("1500"));
        // 1500 is outside 1 to 999. The refusal leaves the record byte for byte as it was and does
        // not mark the document.
        tm_test::ClickButton(
            Find<QCheckBox>(page, 1057));  // leaves the field, then a click that saves
        QCOMPARE(m_prompt->Texts().front(),
                 std::string("Please enter an integer between 1 and 999."));
        QCOMPARE(std::memcmp(&before, &Data().m_Opzioni, sizeof before), 0);
        QVERIFY(!m_ctx->IsModified());
        // The sheet stays on the page while the number is refused.
        QVERIFY(!m_sheet->SetActivePage(0));
        // 999 is the top of the range and is accepted. It is stored only when the page is left.
        tm_test::TypeInto(machine, QStringLiteral("999"));
        QVERIFY(m_sheet->SetActivePage(0));
        QCOMPARE(int(Data().m_Opzioni.machineNumber), 999);
        QVERIFY(m_ctx->IsModified());
    }

    void optionsAAutomaticAlignmentForcesTwoCopies() {
        Open(tm_test::kItaly);
        Data().m_Opzioni.numberOfCopies = 1;
        Show();
        auto* page = Activate(m_sheet->Opzioni());
        auto* copies = Find<QComboBox>(page, 1058);
        // The stored 1 is shown as 2 and the box is locked while alignment is on.
        QCOMPARE(copies->currentText(), QStringLiteral("2"));
        QVERIFY(!copies->isEnabled());
        auto* alignment = Find<QCheckBox>(page, 1057);
        tm_test::ClickButton(alignment);
        QVERIFY(copies->isEnabled());
        // Unchecking stores alignment 0 at once and frees the box.
        QCOMPARE(int(Data().m_Opzioni.automaticAlignment), 0);
        copies->setFocus();
        QTest::keyClick(copies, Qt::Key_Up);
        tm_test::ClickButton(alignment);
        // Turning alignment back on resets the box to 2, discarding the Key_Up choice, and stores
        // both values.
        QCOMPARE(copies->currentText(), QStringLiteral("2"));
        QVERIFY(!copies->isEnabled());
        QCOMPARE(int(Data().m_Opzioni.automaticAlignment), 1);
        QCOMPARE(int(Data().m_Opzioni.numberOfCopies), 2);
    }

    void optionsADateTimeHeadingAndPassword() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->Opzioni());
        // This box stores 1 and the next one stores 0 in the same field.
        tm_test::ClickButton(Find<QCheckBox>(page, 1059));
        QCOMPARE(int(Data().m_Opzioni.printDateTime), 1);
        tm_test::ClickButton(Find<QCheckBox>(page, 1060));
        QCOMPARE(int(Data().m_Opzioni.printDateTime), 0);

        auto* both = Find<QRadioButton>(page, 1064);
        QVERIFY(both->isEnabled());
        tm_test::ClickButton(both);
        // The "both" choice stores 3. Choosing 1056 then stores 0 and leaves 1075 checked but
        // disabled.
        QCOMPARE(int(Data().m_Opzioni.headingMode), 3);
        QVERIFY(!Find<QRadioButton>(page, 1055)->isChecked());
        tm_test::ClickButton(Find<QRadioButton>(page, 1056));
        QCOMPARE(int(Data().m_Opzioni.headingMode), 0);
        QVERIFY(!both->isChecked());
        QVERIFY(Find<QRadioButton>(page, 1075)->isChecked());
        QVERIFY(!Find<QRadioButton>(page, 1075)->isEnabled());

        m_prompt->Clear();
        // A single character triggers the two-character message when the focus moves on, with the
        // Tillmate caption rather than ERROR.
        tm_test::TypeInto(Find<QLineEdit>(page, 1052), QStringLiteral("7"));
        Click(Find<QLineEdit>(page, 1081));
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"The password must be have two character!"});
        QCOMPARE(m_prompt->Last().request.caption, std::string("Tillmate"));
        // The text stays, and the next save stores it all the same.
        QVERIFY(m_sheet->SetActivePage(0));
        // The one-character password is still written into its 10-byte field when the page is
        // left.
        QCOMPARE(Text(Data().m_Opzioni.password, 10), std::string("7"));
    }

    void optionsADocumentTypeByNationality() {
        Open(tm_test::kSwedish);
        Show();
        auto* page = Activate(m_sheet->Opzioni());
        // For Swedish the receipt choice is the default.
        QVERIFY(Find<QRadioButton>(page, 1061)->isChecked());
        QVERIFY(!Find<QRadioButton>(page, 1062)->isChecked());

        // Open and Show replace both the context and the sheet.
        Open(tm_test::kEspana);
        Show();
        page = Activate(m_sheet->Opzioni());
        auto* receipt = Find<QRadioButton>(page, 1061);
        // For Espana the receipt choice and the 1094 box are disabled and 1062 is preselected.
        // Choosing 1091 stores type 3.
        QVERIFY(!receipt->isEnabled());
        QVERIFY(Find<QRadioButton>(page, 1062)->isChecked());
        QVERIFY(!Find<QCheckBox>(page, 1094)->isEnabled());
        tm_test::ClickButton(Find<QRadioButton>(page, 1091));
        QCOMPARE(int(Data().m_Opzioni.documentType), 3);
        QVERIFY(!Find<QRadioButton>(page, 1062)->isChecked());
    }

    void optionsBNotSupportedBelowVersion21() {
        // Below 2.1 the page is shown on its own, since the sheet leaves it out.
        Open(tm_test::kItaly, 0, "2.0");
        tm_test::Put(Data().m_Opzioni.scrolledMessage, 40, "Kept as it was");
        auto* page = Alone(new CPropOpzioniB(&Data().m_Opzioni, *m_ctx));
        auto* message = Find<QLineEdit>(page, 1120);
        QCOMPARE(message->text(), QStringLiteral("Not supported"));
        QVERIFY(!message->isEnabled());
        QVERIFY(!Find<QCheckBox>(page, 1117)->isEnabled());
        QVERIFY(Find<QCheckBox>(page, 1116)->isEnabled());
        // The save skips the disabled message, so "Not supported" is never written and the stored
        // bytes stay.
        page->SaveDataOpzioneB();
        QCOMPARE(Text(Data().m_Opzioni.scrolledMessage, 40), std::string("Kept as it was"));
    }

    void optionsBFiscalCodeSwitch() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->OpzioniB());
        auto* check = Find<QCheckBox>(page, 1118);
        // The fixture has the fiscal-code check on and a scrolled message set.
        QVERIFY(check->isChecked());
        QCOMPARE(Find<QLineEdit>(page, 1120)->text(), QStringLiteral("Welcome to our shop"));
        tm_test::ClickButton(check);
        QCOMPARE(int(Data().m_Opzioni.fiscalCodeCheck), 0);  // stored by the next save
        // The click on 1116 saves the page again; afterwards both fields read 1.
        tm_test::ClickButton(Find<QCheckBox>(page, 1116));
        QCOMPARE(int(Data().m_Opzioni.fiscalCodeCheck), 1);
        QCOMPARE(int(Data().m_Opzioni.showClientBalance), 1);
        QVERIFY(m_ctx->IsModified());

        Open(tm_test::kEspana);
        Show();
        page = Activate(m_sheet->OpzioniB());
        // For Espana both boxes are disabled and only the message can be edited.
        QVERIFY(!Find<QCheckBox>(page, 1116)->isEnabled());
        QVERIFY(!Find<QCheckBox>(page, 1118)->isEnabled());
        QVERIFY(Find<QLineEdit>(page, 1120)->isEnabled());
        page->SaveDataOpzioneB();
        // A save with no edits must leave the modified flag clear.
        QVERIFY(!m_ctx->IsModified());  // nothing was edited: nothing is written
    }

    // Packed values carry the decimal count in the top byte and the digits in the low 24 bits. 5
    // with 3 decimals is padded to "0.005".
    void euroExchangeText_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("text");
        QTest::newRow("1936.27") << 2 << 193627 << "1936.27";
        QTest::newRow("0.386") << 3 << 386 << "0.386";
        QTest::newRow("fewer digits than decimals") << 3 << 5 << "0.005";
        QTest::newRow("no decimals") << 0 << 8 << "8";
        QTest::newRow("6.55957") << 5 << 655957 << "6.55957";
    }
    void euroExchangeText() {
        QFETCH(int, decimals);
        QFETCH(int, digits);
        QFETCH(QString, text);
        QCOMPARE(
            CPropCambioEuro::PackedToText(static_cast<std::int32_t>(
                (static_cast<std::uint32_t>(decimals) << 24) | static_cast<std::uint32_t>(digits))),
            text);
    }

    void euroExchangePage() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->CambioEuro());
        auto* currency = Find<QComboBox>(page, 1089);
        QCOMPARE(currency->count(), 2);
        QCOMPARE(currency->itemText(0), QStringLiteral("No Euro (Nationale Currency)"));
        QCOMPARE(currency->itemText(1), QStringLiteral("Euro"));
        auto* exchange = Find<QLineEdit>(page, 1090);
        QCOMPARE(exchange->text(), QStringLiteral("1936.27"));
        currency->setFocus();
        // Key_Down selects Euro.
        QTest::keyClick(currency, Qt::Key_Down);
        tm_test::TypeInto(exchange, QStringLiteral("1.5"));
        // The click on the box takes the focus from the exchange field, which saves it. Escape
        // then closes a popup if the click opened one, or else goes to the box itself.
        Click(currency);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : static_cast<QWidget*>(currency),
                        Qt::Key_Escape);
        QCOMPARE(int(Data().m_CambioEuro.euroFlag), 1);
        // "1.5" is stored as 1 decimal with the digits 15.
        QCOMPARE(Data().m_CambioEuro.exchange, std::int32_t((1 << 24) | 15));
        // A changed exchange is a change of the document; leaving it unchanged is none.
        QVERIFY(m_ctx->IsModified());
        m_ctx->SetModifiedFlag(false);
        Click(exchange);
        Click(currency);
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : static_cast<QWidget*>(currency),
                        Qt::Key_Escape);
        // Focusing and leaving the exchange without typing stores nothing and does not mark the
        // document.
        QVERIFY(!m_ctx->IsModified());

        Open(tm_test::kItaly, 0, "1.5");
        // For version 1.5 the value has no decimal byte and is read in thousandths: 1936270 shows
        // as "1936,270", and "2,5" stores 2.5 × 1000 = 2500.
        Data().m_CambioEuro.exchange = 1936270;
        auto* old = Alone(new CPropCambioEuro(&Data().m_CambioEuro, *m_ctx));
        exchange = Find<QLineEdit>(old, 1090);
        QCOMPARE(exchange->text(), QStringLiteral("1936,270"));
        tm_test::TypeInto(exchange, QStringLiteral("2,5"));
        old->SaveDataCambioEuro();
        QCOMPARE(Data().m_CambioEuro.exchange, 2500);
    }

    void ticketDay() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->TiketDay());
        auto* vat = Find<QComboBox>(page, 1130);
        QCOMPARE(vat->count(), 5);
        // The fixture's VAT index 2 is preselected among five entries.
        QCOMPARE(vat->currentIndex(), 2);
        auto* parcelling = Find<QLineEdit>(page, 1131);
        QCOMPARE(parcelling->text(), QStringLiteral("5"));
        tm_test::TypeInto(parcelling, QStringLiteral("7.5"));
        vat->setFocus();
        // Moving the focus to the VAT box has already saved the 6-byte parcelling text.
        QCOMPARE(Text(Data().m_TiketDay.parcelling, 6), std::string("7.5"));
        QTest::keyClick(vat, Qt::Key_Up);
        Click(parcelling);
        QCOMPARE(int(Data().m_TiketDay.vat), 1);
        // Index 1 is shown as rate 2, because the box lists VAT rates by their own numbers, not by
        // index.
        QCOMPARE(vat->currentText(), QStringLiteral("2"));  // VAT rates by their own numbers
        QVERIFY(m_ctx->IsModified());

        Open(tm_test::kItaly, 0, "2.1");
        auto* old = Alone(new CPropTiketDay(&Data().m_TiketDay, *m_ctx));
        // At 2.1 the page is shown alone and both controls are disabled.
        QVERIFY(!Find<QComboBox>(old, 1130)->isEnabled());
        QVERIFY(!Find<QLineEdit>(old, 1131)->isEnabled());
    }

    void headingSetItWithoutDoubleClickReplacesLineOne() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->IntestazRicevuta());
        auto* lines = Find<QListWidget>(page, 1072);
        QCOMPARE(lines->count(), 15);
        QCOMPARE(lines->item(6)->text(), QString::fromUtf8("Turno chiuso: Lined\xC3\xAC"));
        auto* edit = Find<QLineEdit>(page, 1076);
        tm_test::TypeInto(edit, QStringLiteral("BAR CENTRALE"));
        Click(Find<QPushButton>(page, 1079));
        QCOMPARE(lines->item(0)->text(), QStringLiteral("BAR CENTRALE"));
        QCOMPARE(Text(Data().m_Intestazione.lines[0], 33), std::string("BAR CENTRALE"));
        QCOMPARE(Text(Data().m_Intestazione.lines[1], 33), std::string("Via del lido, 144"));
        QVERIFY(m_ctx->IsModified());
    }

    void headingDoubleClickThenDoubleWidth() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->IntestazRicevuta());
        auto* lines = Find<QListWidget>(page, 1072);
        auto* edit = Find<QLineEdit>(page, 1076);
        auto* wide = Find<QCheckBox>(page, 1082);
        // The box shows the state of the line chosen: mixed, narrow.
        DoubleClick(lines, 0);
        QCOMPARE(edit->text(), QStringLiteral("RISTORANTE ~I~L~ ~S~o~l~e"));
        QCOMPARE(wide->checkState(), Qt::PartiallyChecked);
        DoubleClick(lines, 2);
        QCOMPARE(edit->text(), QStringLiteral("Marina di ponente"));
        QCOMPARE(wide->checkState(), Qt::Unchecked);

        // The whole line would not fit with its marks: said, and nothing changes.
        tm_test::ClickButton(wide);
        QCOMPARE(edit->text(), QStringLiteral("Marina di ponente"));
        QCOMPARE(wide->checkState(), Qt::Unchecked);
        QCOMPARE(m_prompt->Entries().size(), size_t(1));
        QCOMPARE(m_prompt->Entries()[0].request.text,
                 std::string("With its double-width marks the line would take 34 characters, and "
                             "at most 32 fit.\nShorten the line or choose fewer characters; the "
                             "line stays as it is."));
        m_prompt->Clear();

        // A selected word becomes wide, and narrow again; the box shows the selection's state.
        edit->setFocus();
        // setSelection takes a start and a length: this selects "Marina".
        edit->setSelection(0, 6);
        QCOMPARE(wide->checkState(), Qt::Unchecked);
        tm_test::ClickButton(wide);
        // Each selected character gains a mark, and the selection grows to cover the marks: 6
        // characters become 12.
        QCOMPARE(edit->text(), QStringLiteral("~M~a~r~i~n~a di ponente"));
        QCOMPARE(edit->selectedText(), QStringLiteral("~M~a~r~i~n~a"));
        QCOMPARE(wide->checkState(), Qt::Checked);
        QCOMPARE(page->GetDoubleWidth(), 1);
        edit->setCursorPosition(edit->text().size());  // the line as a whole: mixed
        QCOMPARE(wide->checkState(), Qt::PartiallyChecked);
        QCOMPARE(page->GetDoubleWidth(), 0);
        // "a~r~" touches the marked a, r and i. A click on a checked-looking mixed selection makes
        // them narrow.
        edit->setSelection(3, 4);  // from inside "~a" to inside "~i": a, r and i
        tm_test::ClickButton(wide);
        QCOMPARE(edit->text(), QStringLiteral("~Mari~n~a di ponente"));
        QCOMPARE(edit->selectedText(), QStringLiteral("ari"));
        Click(Find<QPushButton>(page, 1079));
        QCOMPARE(Text(Data().m_Intestazione.lines[2], 33), std::string("~Mari~n~a di ponente"));
        QVERIFY(m_prompt->Entries().empty());

        // Another line chosen after a wide selection: the box shows that line.
        edit->setFocus();
        // "~M" is wide, so the box is checked, but a newly chosen line resets it to that line's
        // state.
        edit->setSelection(0, 2);
        QCOMPARE(wide->checkState(), Qt::Checked);
        DoubleClick(lines, 9);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(wide->checkState(), Qt::Unchecked);
        QCOMPARE(page->GetDoubleWidth(), 0);
        DoubleClick(lines, 2);

        // An empty line: the box switches what is typed next.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(wide->checkState(), Qt::Unchecked);
        tm_test::ClickButton(wide);
        // On an empty line the box sets the mode for the characters typed next.
        QCOMPARE(page->GetDoubleWidth(), 1);
        QCOMPARE(wide->checkState(), Qt::Checked);
        QTest::keyClicks(edit, QStringLiteral("MARE"));
        QCOMPARE(edit->text(), QStringLiteral("~M~A~R~E"));
        QCOMPARE(wide->checkState(), Qt::Checked);
        // The whole line back to narrow and wide again.
        tm_test::ClickButton(wide);
        QCOMPARE(edit->text(), QStringLiteral("MARE"));
        QCOMPARE(wide->checkState(), Qt::Unchecked);
        tm_test::ClickButton(wide);
        // Four wide characters take 8 positions, well within 32, so the whole-line toggle is
        // accepted both ways.
        QCOMPARE(edit->text(), QStringLiteral("~M~A~R~E"));
        Click(Find<QPushButton>(page, 1079));
        QCOMPARE(Text(Data().m_Intestazione.lines[2], 33), std::string("~M~A~R~E"));
        QCOMPARE(Text(Data().m_Intestazione.lines[0], 33),
                 std::string("RISTORANTE ~I~L~ ~S~o~l~e"));
        // The line in Windows-1252 goes back unchanged.
        QCOMPARE(Text(Data().m_Intestazione.lines[6], 33), std::string("Turno chiuso: Lined\xEC"));
    }

    void messagesSetItKeepsTheSlotLength() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->Messaggi());
        auto* list = Find<QListWidget>(page, 1063);
        QCOMPARE(Lines(list), (QStringList{QStringLiteral("ARTICOLO ANNULLATO"),
                                           QStringLiteral("SUBTOTALE"), QStringLiteral("TOTALE")}));
        QCOMPARE(Find<QLineEdit>(page, 1064)->text(), QStringLiteral("3"));
        // The flag is still 0 before anything is set.
        QCOMPARE(Data().m_bMessaggiModificati, 0);
        DoubleClick(list, 1);
        auto* text = Find<QLineEdit>(page, 1065);
        QCOMPARE(text->text(), QStringLiteral("SUBTOTALE"));
        QCOMPARE(Find<QLineEdit>(page, 1066)->text(), QStringLiteral("1"));
        // 1066 shows the row, and 1067 shows the slot's length: "SUBTOTALE" takes 9.
        QCOMPARE(Find<QLineEdit>(page, 1067)->text(), QStringLiteral("9"));
        // Typing beyond the slot or a refused character is taken back with its message.
        text->setFocus();
        text->end(false);
        // The slot is full at 9 characters, so the X is removed and the message is raised.
        QTest::keyClicks(text, QStringLiteral("X"));
        QCOMPARE(text->text(), QStringLiteral("SUBTOTALE"));
        QCOMPARE(m_prompt->Last().request.text, std::string("Too many char into control."));
        // setSelection(3, 6) covers "TOTALE", so the backspace leaves "SUB".
        text->setSelection(3, 6);
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClicks(text, QStringLiteral("@"));
        QCOMPARE(text->text(), QStringLiteral("SUB"));
        QCOMPARE(m_prompt->Last().request.text, std::string("The last char insert is not valid."));
        Click(Find<QPushButton>(page, 1060));
        QCOMPARE(list->item(1)->text(), QStringLiteral("SUB"));
        // The text is padded with spaces to the slot's 9 bytes: "SUB" plus 6.
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(1)->Text(), std::string("SUB      "));
        const MessaggioEntry* entry = Data().m_GestMessaggi.GetMessaggio(1);
        QCOMPARE(std::string(
                     reinterpret_cast<const char*>(Data().m_CopiaNvr.GetpBuf() + entry->slot), 9),
                 std::string("SUB      "));
        // The neighbours keep their bytes.
        QCOMPARE(int(Data().m_CopiaNvr.GetpBuf()[entry->slot + 9]), 0);
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(2)->Text(), std::string("TOTALE"));
        // The same message can be set again.
        QCOMPARE(text->text(), QStringLiteral("SUB"));
        QCOMPARE(Find<QLineEdit>(page, 1067)->text(), QStringLiteral("9"));
        // A message set is a change of the document, to be saved.
        QVERIFY(m_ctx->IsModified());
    }

    void messagesSetItBeforeChoosing() {
        Open(tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->Messaggi());
        auto* list = Find<QListWidget>(page, 1063);
        // Set with no message chosen raises an assertion report naming the handler and changes
        // nothing.
        Click(Find<QPushButton>(page, 1060));
        QCOMPARE(m_prompt->Entries().size(), std::size_t(1));
        QVERIFY(m_prompt->Last().isAssertionReport);
        QCOMPARE(m_prompt->Last().report.module, std::string("PropMessaggi"));
        QCOMPARE(m_prompt->Last().report.className, std::string("CPropMessaggi"));
        QCOMPARE(m_prompt->Last().report.function, std::string("OnButtonApplica()"));
        QCOMPARE(list->item(0)->text(), QStringLiteral("ARTICOLO ANNULLATO"));
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(0)->Text(), std::string("ARTICOLO ANNULLATO"));
        // The page stays usable.
        DoubleClick(list, 2);
        Click(Find<QPushButton>(page, 1060));
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(2)->Text(), std::string("TOTALE"));
        // Setting the chosen "TOTALE" unchanged raises no further prompt.
        QCOMPARE(m_prompt->Entries().size(), std::size_t(1));
    }

    void messagesNotHandled() {
        // The context is filled without AddMessages, so the document has no message table.
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        tm_test::FillNewDocument(*m_ctx, tm_test::kItaly);
        Show();
        auto* page = Activate(m_sheet->Messaggi());
        auto* list = Find<QListWidget>(page, 1063);
        QCOMPARE(Lines(list), QStringList{QStringLiteral("Not handled.")});
        QVERIFY(!list->isEnabled());
        QVERIFY(!Find<QLineEdit>(page, 1065)->isEnabled());
        QVERIFY(!Find<QPushButton>(page, 1060)->isEnabled());
        // The page says where the messages come from.
        auto* why = page->findChild<QLabel*>(QStringLiteral("noMessages"));
        QVERIFY(why && why->isVisible());
        QVERIFY(why->text().contains(QStringLiteral("Load NVram from Kx400")));
        // A load from the register fills the table; the page shows it when activated.
        tm_test::AddMessages(*m_ctx, {"CIAO"});
        QVERIFY(m_sheet->SetActivePage(0));
        QVERIFY(m_sheet->SetActivePage(m_sheet->indexOf(page)));
        QCOMPARE(Lines(list), QStringList{QStringLiteral("CIAO")});
        QVERIFY(list->isEnabled());
        QVERIFY(!why->isVisible());
    }

  private:
    // Declaration order sets destruction order: m_alone and m_sheet go before m_ctx, and m_scoped
    // before m_prompt.
    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<ScopedPrompt> m_scoped;
    std::unique_ptr<tm_pages::LocalPageContext> m_ctx;
    std::unique_ptr<CMyPropertySheet> m_sheet;
    std::unique_ptr<QWidget> m_alone;
};

// Runs each private slot as a test, with init and cleanup around each one.
QTEST_MAIN(SettingsPagesTest)
#include "SettingsPagesTest.moc"
