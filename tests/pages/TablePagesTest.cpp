// The table pages under real clicks and keys: navigation, the department price check, the
// PLU department and go-to, the client VAT code and fiscal code, the convention society and
// value by version, and which saves mark the document modified.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "PagesFixture.h"
#include "pages/MyPropertySheet.h"
#include "pages/PpPlu.h"
#include "pages/PropAliquoteIva.h"
#include "pages/PropClienti.h"
#include "pages/PropConvenzioni.h"
#include "pages/PropModificatori.h"
#include "pages/PropOperatori.h"
#include "pages/PropReparti.h"
#include "pages/PropSocieta.h"
#include "platform/Prompt.h"

using tm_platform::PromptAnswer;
using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;
using tm_test::Find;
using tm_test::Text;

namespace {

const std::string kItalianQuestion =
    "Erro on the CF or PI code inserted.\nThe code is not a valid fiscal code (16 characters) or "
    "VAT number (11 digits).\nYes keeps the code as typed; No keeps the code the record had.";

const std::string kPriceAboveMax =
    "The setting price is greater of Max amount setting.\nPlese insert a smaller value  price.";

}  // namespace

// Each test builds its own document and sheet through Open, then drives the pages with simulated
// clicks and key presses. It reads the results in two places: the document records through Data(),
// and the questions the pages raised through the RecordingPrompt that init installs. Most checks
// happen on focus changes, because the pages store a field when it is left.
class TablePagesTest : public QObject {
    Q_OBJECT

  private:
    // A shown sheet over a new document, on the page's tab.
    void Open(const tm_test::Nationality& nat, unsigned char decimals = 0,
              const char* version = nullptr) {
        // Each Open starts from a new context, so conventionValueByVersion can call Open twice and
        // begin its second half on a fresh document rather than on the first one's edits.
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        // The decimals argument becomes the document's price decimals and version is passed on as
        // given. conventionValueByVersion passes "2.0" and "2.1" to change which convention fields
        // the page shows.
        tm_test::FillNewDocument(*m_ctx, nat, decimals, version);
        // The sheet is built over the context, so it is created only after FillNewDocument has
        // filled the document it will display.
        m_sheet = std::make_unique<CMyPropertySheet>(*m_ctx);
        // A failed QVERIFY returns only from this helper. The test is recorded as failed, but the
        // calling slot goes on running.
        QVERIFY(tm_test::ShowActive(m_sheet.get()));
    }
    // Switches the sheet to the given page, then wipes the prompt record and the modified flag.
    // Whatever the page's own activation said or changed is therefore not counted by the test's
    // later checks. A refused switch ends the whole run through qFatal rather than failing one
    // row.
    template <typename Page>
    Page* Activate(Page* page) {
        if (!m_sheet->SetActivePage(m_sheet->indexOf(page))) qFatal("page refused");
        m_prompt->Clear();
        m_ctx->SetModifiedFlag(false);
        return page;
    }
    CTillmateDocData& Data() { return m_ctx->Data(); }
    // A real left click at the widget's centre, so focus moves as it would for a user and the
    // page's leave-the-field saves run.
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    // Reads what the user sees in the line edit with control id `id`. Data(), by contrast, shows
    // what the page actually stored.
    static QString Shown(QWidget* page, int id) { return Find<QLineEdit>(page, id)->text(); }

  private slots:
    // Runs before every test and data row. A new RecordingPrompt is made each time, and the
    // ScopedPrompt sends the pages' messages to it for the test's length.
    void init() {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    // Tears down in dependency order: the sheet before the context it refers to, then the prompt
    // redirection. m_prompt is left alive here; the next init replaces it after the ScopedPrompt
    // that pointed at it is gone.
    void cleanup() {
        m_sheet.reset();
        m_ctx.reset();
        m_scoped.reset();
    }

    // Rows give the price decimals, the maximum stored in department 1, the typed price and
    // whether it is refused. With 2 decimals, "10.50" is above 10 and refused. "10,50" is read as
    // 10, equals the maximum and passes, and the field's text "10,50" is then stored as typed.
    void departmentPriceCheck_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("refused");
        QTest::newRow("above") << 0 << "100"
                               << "150" << true;
        QTest::newRow("equal") << 0 << "100"
                               << "100" << false;
        // A zero maximum is not treated as "no limit": even a price of 1 is refused.
        QTest::newRow("maximum 0") << 0 << "0"
                                   << "1" << true;
        QTest::newRow("decimals below") << 2 << "10"
                                        << "9.50" << false;
        QTest::newRow("decimals above") << 2 << "10"
                                        << "10.50" << true;
        // The reading takes '.' as the decimal point: a comma ends the number.
        QTest::newRow("comma integer part") << 2 << "10"
                                            << "10,50" << false;
    }
    // Types a price into department 1's first price, leaves the field, then checks either the
    // stored text or the refusal message. For a refused row it then presses ">" to check that the
    // page asks again and does not move on.
    void departmentPriceCheck() {
        QFETCH(int, decimals);
        QFETCH(QString, maximum);
        QFETCH(QString, price);
        QFETCH(bool, refused);
        Open(tm_test::kItaly, static_cast<unsigned char>(decimals));
        // The maximum is written into the record before the page is activated, so the page reads
        // it when it shows the record.
        tm_test::Put(Data().m_pReparti[0].maxAmount, 12, maximum.toStdString());
        auto* page = Activate(m_sheet->Reparti());
        auto* price1 = Find<QLineEdit>(page, 1004);
        tm_test::TypeInto(price1, price);
        // The price check runs when focus leaves field 1004. Clicking field 1003 is what triggers
        // it.
        Click(Find<QLineEdit>(page, 1003));  // leaves the price
        const std::string stored = Text(Data().m_pReparti[0].price1, 12);
        if (!refused) {
            QVERIFY(m_prompt->Entries().empty());
            QCOMPARE(stored, price.toStdString());
            return;
        }
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(m_prompt->Last().request.caption, std::string("Tillmate"));
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        // After a refusal the stored price reads "0", not the typed value.
        QCOMPARE(stored, std::string("0"));
        // ">" refuses the same price and stays on the record.
        m_prompt->Clear();
        // ">" runs the same check again: the message is repeated, the index stays 0 and the record
        // number field 1021 still shows 1.
        Click(page->NextButton());
        QVERIFY(!m_prompt->Entries().empty());
        QCOMPARE(m_prompt->Last().request.text, kPriceAboveMax);
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Shown(page, 1021), QStringLiteral("1"));
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("0"));
    }

    // The second price (1005) is checked against the maximum (1006) too. The maximum 50 is stored
    // when its field is left, and a second price of 60 is then refused on the move: 60 > 50, so
    // price2 keeps "0".
    void departmentSecondPriceCheckedOnMove() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        tm_test::TypeInto(Find<QLineEdit>(page, 1006), QStringLiteral("50"));
        tm_test::TypeInto(Find<QLineEdit>(page, 1005), QStringLiteral("60"));
        m_prompt->Clear();
        // Page Up is sent while focus is still in the second price, so the move itself has to run
        // the check.
        QTest::keyClick(Find<QLineEdit>(page, 1005), Qt::Key_PageUp);  // as ">"
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Text(Data().m_pReparti[0].maxAmount, 12), std::string("50"));
        QCOMPARE(Text(Data().m_pReparti[0].price2, 12), std::string("0"));
    }

    // At the ends of the table, Page Down on record 1 goes nowhere and Page Up on the last record
    // goes nowhere. The new document has 20 departments, so "Go to 20" lands on index 19.
    void departmentPageKeysAtTheEnds() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        auto* description = Find<QLineEdit>(page, 1002);
        // Page Down on the first record stays there.
        QTest::keyClick(description, Qt::Key_PageDown);
        QCOMPARE(page->GetIndex(), 0);
        // Page Up moves on and stores what was typed first.
        tm_test::TypeInto(description, QStringLiteral("Bread"));
        QTest::keyClick(description, Qt::Key_PageUp);
        QCOMPARE(page->GetIndex(), 1);
        QCOMPARE(Text(Data().m_pReparti[0].description1, 20), std::string("Bread"));
        QCOMPARE(Shown(page, 1021), QStringLiteral("2"));
        // Record 2 shows the new document's own description for department 2, so the typed "Bread"
        // went only to record 1.
        QCOMPARE(Shown(page, 1002), QStringLiteral("Dep. Descr. 1 2"));
        // On the last record Page Up stays there.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("20"));
        Click(page->GotoButton());
        QCOMPARE(page->GetIndex(), 19);
        // The key goes to whatever holds focus after the go-to, so the test does not depend on
        // which field that is.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QCOMPARE(page->GetIndex(), 19);
        QCOMPARE(Shown(page, 1021), QStringLiteral("20"));
        QVERIFY(m_prompt->Entries().empty());
        // The flag is set by the "Bread" stored on the earlier Page Up. Activate had cleared it.
        QVERIFY(m_ctx->IsModified());
    }

    // The five VAT entries are labelled from "1", so entry i shows rate i+1 and stores i. Moving
    // from entry 0 down to entry 1 stores vat1 = 1 and shows "Descr. VAT 2". Record 2 holds vat1 =
    // 7, outside 0..4, and vat2 = 3, which shows entry 3 of combo 1007 and "Descr. VAT 4".
    void departmentVatCombos() {
        Open(tm_test::kItaly);
        Data().m_pReparti[1].vat1 = 7;
        Data().m_pReparti[1].vat2 = 3;
        auto* page = Activate(m_sheet->Reparti());
        auto* vat1 = Find<QComboBox>(page, 1074);
        QCOMPARE(vat1->count(), 5);
        QCOMPARE(vat1->itemText(0), QStringLiteral("1"));
        QCOMPARE(Shown(page, 1075), QStringLiteral("Descr. VAT 1"));
        // Choosing entry 1 ("2") stores VAT 1 and shows its description.
        vat1->setFocus();
        QTest::keyClick(vat1, Qt::Key_Down);
        QCOMPARE(vat1->currentIndex(), 1);
        QCOMPARE(Data().m_pReparti[0].vat1, 1);
        QCOMPARE(Shown(page, 1075), QStringLiteral("Descr. VAT 2"));
        // A stored VAT outside 0..4 shows entry 0.
        Click(page->NextButton());
        QCOMPARE(vat1->currentIndex(), 0);
        QCOMPARE(Find<QComboBox>(page, 1007)->currentIndex(), 3);
        QCOMPARE(Shown(page, 1022), QStringLiteral("Descr. VAT 4"));
        // Set by the combo choice on record 1, which stored vat1 = 1.
        QVERIFY(m_ctx->IsModified());
    }

    // Every page's edits reach the document's modified flag, so that closing asks to save them.
    void appliedEditsMarkTheDocumentModified_data() {
        // Tab 1 is the departments page and tab 2 the PLU page. Each row names the field typed
        // into and the text typed.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fieldId");
        QTest::addColumn<QString>("typed");
        QTest::newRow("department description") << 1 << 1002 << "Milk";
        QTest::newRow("department price") << 1 << 1004 << "12";
        QTest::newRow("department maximum") << 1 << 1006 << "900";
        QTest::newRow("PLU description") << 2 << 1005 << "Espresso";
        QTest::newRow("PLU price") << 2 << 1023 << "110";
    }
    // First walks through the field, ">" and back without typing, and expects nothing marked
    // modified. Then it types into the field and clicks the go-to box: that focus change applies
    // the edit and marks the document.
    void appliedEditsMarkTheDocumentModified() {
        QFETCH(int, tab);
        QFETCH(int, fieldId);
        QFETCH(QString, typed);
        Open(tm_test::kItaly);
        // The rows use only tabs 1 and 2, whose pages the test drives as record pages with
        // navigation buttons and a go-to box.
        auto* page = Activate(static_cast<CRecordPage*>(m_sheet->GetPage(tab)));
        auto* field = Find<QLineEdit>(page, fieldId);
        // Going through the fields without changing anything changes nothing.
        Click(field);
        Click(page->NextButton());
        // OnPrev is called directly to return to record 1, so the typing that follows lands in the
        // record whose field was clicked.
        page->OnPrev();
        QVERIFY(!m_ctx->IsModified());
        tm_test::TypeInto(field, typed);
        Click(page->GotoEdit());
        QCOMPARE(field->text(), typed);
        QVERIFY(m_ctx->IsModified());
    }

    // A load, a paste or an import can change the document's price decimals after a page was
    // first shown: the page types and checks by the decimals the document has now.
    void pricesFollowTheDocumentsDecimals_data() {
        // Each row opens with the opposite decimal setting and then switches to nowDecimals. In
        // "PLU price, now without", the page was first shown with 2 decimals, the document then
        // drops to 0, and the typed "2,50" ends stored as "250". With decimals the typed text is
        // stored as typed.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("fieldId");
        QTest::addColumn<int>("nowDecimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("PLU price, now with decimals") << 2 << 1023 << 2 << "2,50"
                                                      << "2,50";
        QTest::newRow("department price, now with decimals") << 1 << 1004 << 2 << "9.75"
                                                             << "9.75";
        QTest::newRow("PLU price, now without") << 2 << 1023 << 0 << "2,50"
                                                << "250";
    }
    void pricesFollowTheDocumentsDecimals() {
        QFETCH(int, tab);
        QFETCH(int, fieldId);
        QFETCH(int, nowDecimals);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The document starts with 0 decimals when the row wants 2, and with 2 when it wants 0, so
        // the page first shows under the wrong setting.
        Open(tm_test::kItaly, nowDecimals == 2 ? 0 : 2);
        auto* page = Activate(static_cast<CRecordPage*>(m_sheet->GetPage(tab)));
        // The register's data arrive, with its option byte.
        Data().m_Opzioni.decimalPrice = static_cast<unsigned char>(nowDecimals);
        m_sheet->RefreshActivePage();
        auto* price = Find<QLineEdit>(page, fieldId);
        tm_test::TypeInto(price, typed);
        Click(page->GotoEdit());
        // Tab 1 stores into department 1's first price, and tab 2 into PLU 1's price. Both fields
        // are 12 bytes.
        const unsigned char* field =
            tab == 1 ? Data().m_pReparti[0].price1 : Data().m_pPlu[0].price;
        QCOMPARE(QString::fromStdString(Text(field, 12)), stored);
    }

    // A department price above the maximum that was refused on ">" stays where it was typed:
    // leaving the page says why and keeps the sheet there.
    void refusedPriceKeepsTheSheetOnItsPage() {
        // The new document's department maximum is 100000, so 150000 is refused and 1500 is
        // accepted. ">" refuses once and stays on record 1. A click on the PLU tab (index 2) is
        // refused with the same message and leaves the sheet on the departments tab (index 1),
        // with the typed price still in its field.
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        auto* price = Find<QLineEdit>(page, 1004);
        tm_test::TypeInto(price, QStringLiteral("150000"));
        Click(page->NextButton());  // one click, one message
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(page->GetIndex(), 0);
        m_prompt->Clear();
        // The user clicks the PLU tab.
        QTabBar* tabs = m_sheet->tabBar();
        // Clicks the centre of tab 2's rectangle, so the switch goes through the tab bar's own
        // handling as a user's click would, not through a direct setCurrentIndex.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(m_sheet->currentIndex(), 1);
        QCOMPARE(price->text(), QStringLiteral("150000"));
        // With the price still in its field, the switch says it once.
        m_prompt->Clear();
        // With focus back in the price, both leaving the field and leaving the page could run the
        // check. The test expects exactly one message.
        price->setFocus();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(m_sheet->currentIndex(), 1);
        // A price within the maximum goes with the switch.
        tm_test::TypeInto(price, QStringLiteral("1500"));
        m_prompt->Clear();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(m_sheet->currentIndex(), 2);
        // Only once the price is within the maximum does the switch happen, and the price is
        // stored on the way out.
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("1500"));
    }

    // The departments table has 20 records, so 0 and 25 both fall outside 1..20 and get the range
    // message. An empty box gets a different message.
    void goToOutOfRangeSaysItOnce_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString range = QStringLiteral("Please enter an integer between 1 and 20.");
        QTest::newRow("zero") << "0" << range;
        QTest::newRow("beyond the table") << "25" << range;
        QTest::newRow("empty") << ""
                               << "Please enter an integer.";
    }
    // After a refused go-to, focus returns to the box and the record stays. Later saves and clicks
    // must not repeat the message, and a second "Go to" on the same refused text shows a tooltip
    // instead of another prompt. A different refused number prompts again, once, and a valid
    // number moves to its record.
    void goToOutOfRangeSaysItOnce() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const std::vector<std::string> range{message.toStdString()};
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        tm_test::TypeInto(page->GotoEdit(), typed);
        Click(page->GotoButton());
        QCOMPARE(m_prompt->Texts(), range);
        QCOMPARE(m_prompt->Last().request.caption, std::string("Tillmate"));
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), page->GotoEdit());
        // Clicks elsewhere, and the saves they make, store the record's fields without the
        // message coming back.
        auto* description = Find<QLineEdit>(page, 1002);
        tm_test::TypeInto(description, QStringLiteral("Milk"), true);
        Click(Find<QLineEdit>(page, 1003));
        Click(description);
        // Called directly, as a save made from code rather than by a click, which must not bring
        // the message back either.
        page->SaveDataReparto();
        QCOMPARE(m_prompt->Texts(), range);
        QCOMPARE(Text(Data().m_pReparti[0].description1, 20), std::string("Milk"));
        // "Go to" again reminds next to the box, with no second box.
        Click(page->GotoButton());
        QCOMPARE(m_prompt->Texts(), range);
        QCOMPARE(QApplication::focusWidget(), page->GotoEdit());
        // The reminder next to the box carries the same sentence the prompt showed.
        QCOMPARE(QToolTip::text(), QString::fromStdString(range.front()));
        QCOMPARE(page->GetIndex(), 0);
        // Another refused number is said again, once.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("21"));
        Click(page->GotoButton());
        // "21" is a new refused number, so the count goes from 1 to 2. The valid "5" that follows
        // must leave it at 2.
        QCOMPARE(m_prompt->Texts().size(), std::size_t(2));
        // A number within the table goes there.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("5"));
        Click(page->GotoButton());
        QCOMPARE(page->GetIndex(), 4);
        QCOMPARE(Shown(page, 1021), QStringLiteral("5"));
        QCOMPARE(Shown(page, 1002), QStringLiteral("Dep. Descr. 1 5"));
        QCOMPARE(m_prompt->Texts().size(), std::size_t(2));
    }

    // Rows give the tab, the field showing the record number, and a field whose text for record 7
    // is known from the new document. Typing "7" and pressing Enter must reach index 6 with no
    // message.
    void enterInTheGoToBoxGoesThere_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("numberId");
        QTest::addColumn<int>("fieldId");
        QTest::addColumn<QString>("shown");
        QTest::newRow("departments") << 1 << 1021 << 1002 << "Dep. Descr. 1 7";
        QTest::newRow("PLU") << 2 << 1013 << 1005 << "Description 7";
        QTest::newRow("clients") << 3 << 1044 << 1039 << "Company head 7";
    }
    void enterInTheGoToBoxGoesThere() {
        QFETCH(int, tab);
        QFETCH(int, numberId);
        QFETCH(int, fieldId);
        QFETCH(QString, shown);
        Open(tm_test::kItaly);
        auto* page = Activate(static_cast<CRecordPage*>(m_sheet->GetPage(tab)));
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("7"));
        QTest::keyClick(page->GotoEdit(), Qt::Key_Return);
        QCOMPARE(page->GetIndex(), 6);
        QCOMPARE(Shown(page, numberId), QStringLiteral("7"));
        QCOMPARE(Shown(page, fieldId), shown);
        QVERIFY(m_prompt->Entries().empty());
        // Enter on the keypad too.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("2"));
        // The keypad's Enter arrives as Key_Enter with KeypadModifier, distinct from Return, and
        // must work the same way.
        QTest::keyClick(page->GotoEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(page->GetIndex(), 1);
    }

    // For the PLU and society pages, unlike the departments page, "Go to 0" asks nothing: it shows
    // record 1 and rewrites both the number field and the go-to box to "1".
    void goToBelowOneShowsTheRecordEdited_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("numberId");
        QTest::addColumn<int>("fieldId");
        QTest::newRow("PLU") << 2 << 1013 << 1005;
        QTest::newRow("societies") << 4 << 1125 << 1124;
    }
    // First goes to record 3 so that the "Go to 0" has to move back. The typed "First" must then
    // land in record 1, the one whose number shows, which ">" and OnPrev confirm.
    void goToBelowOneShowsTheRecordEdited() {
        QFETCH(int, tab);
        QFETCH(int, numberId);
        QFETCH(int, fieldId);
        Open(tm_test::kItaly);
        auto* page = Activate(static_cast<CRecordPage*>(m_sheet->GetPage(tab)));
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("3"));
        Click(page->GotoButton());
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("0"));
        Click(page->GotoButton());
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Shown(page, numberId), QStringLiteral("1"));
        QCOMPARE(page->GotoEdit()->text(), QStringLiteral("1"));
        // What is typed lands in the record whose number shows.
        tm_test::TypeInto(Find<QLineEdit>(page, fieldId), QStringLiteral("First"));
        Click(page->NextButton());
        QCOMPARE(page->GetIndex(), 1);
        QCOMPARE(Shown(page, numberId), QStringLiteral("2"));
        page->OnPrev();
        QCOMPARE(Shown(page, fieldId), QStringLiteral("First"));
    }

    // A VAT rate outside 0 to 100 % is refused with the reason; the record and the field keep
    // the rate they had.
    void vatRateOutsideTheRangeIsRefused_data() {
        // Rows give the decimals, the typed rate and whether it is refused. With 2 decimals,
        // "100,5" is 100.5 and refused, while "22,50" is accepted and stored as typed. "100" and
        // "0" are the accepted ends of the range.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("150") << 0 << "150" << true;
        QTest::newRow("-5") << 0 << "-5" << true;
        QTest::newRow("100,5") << 2 << "100,5" << true;
        QTest::newRow("100") << 0 << "100" << false;
        QTest::newRow("0") << 0 << "0" << false;
        QTest::newRow("22,50") << 2 << "22,50" << false;
    }
    void vatRateOutsideTheRangeIsRefused() {
        QFETCH(int, decimals);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Open(tm_test::kItaly, static_cast<unsigned char>(decimals));
        auto* page = Activate(m_sheet->AliquoteIva());
        // Field 1032 is the rate of VAT record 1, stored in a 6-byte field.
        auto* rate = Find<QLineEdit>(page, 1032);
        const std::string before = Text(Data().m_pAliquoteIva[0].rate, 6);
        tm_test::TypeInto(rate, typed);
        // Leaving the rate for field 1092 is what runs the range check.
        Click(Find<QLineEdit>(page, 1092));  // leaves the rate
        const std::string stored = Text(Data().m_pAliquoteIva[0].rate, 6);
        if (!refused) {
            QVERIFY(m_prompt->Entries().empty());
            QCOMPARE(stored, typed.toStdString());
            return;
        }
        // The message carries the typed text itself, for example "-5", between "the VAT rate" and
        // "%".
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"The register cannot take this value:\nthe VAT rate " +
                                          typed.toStdString() +
                                          " % is outside 0 to 100 %.\nThe field keeps its "
                                          "previous value."});
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        QCOMPARE(stored, before);
        // The field is put back to the stored rate as well, so no later save can store the refused
        // value.
        QCOMPARE(rate->text().toStdString(), before);
        // Moving on says nothing more.
        m_prompt->Clear();
        // Because the field holds the old rate again, ">" has nothing to refuse and asks nothing.
        Click(page->NextButton());
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(Text(Data().m_pAliquoteIva[0].rate, 6), before);
    }

    // A PLU or a department with a price needs a description.
    void priceNeedsADescription() {
        // PLU 11 of a new document has no description, so a price typed alone is refused: the
        // record's price and the field both stay empty. Typed after a description, the same price
        // is accepted. Clearing the description of a priced PLU is refused too. A department
        // follows the same rule through its first description.
        Open(tm_test::kItaly);
        auto* plu = Activate(m_sheet->Plu());
        const std::string kPluMessage =
            "The register cannot take this value:\na PLU with a price needs a description.\nThe "
            "field keeps its previous value.";
        // PLU 11 of a new document is empty: a price alone is refused.
        tm_test::TypeInto(plu->GotoEdit(), QStringLiteral("11"));
        // "Go to 11" lands on index 10. The PLU checks below all use that record.
        Click(plu->GotoButton());
        QCOMPARE(plu->GetIndex(), 10);
        tm_test::TypeInto(Find<QLineEdit>(plu, 1023), QStringLiteral("5"));
        Click(Find<QLineEdit>(plu, 1005));
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPluMessage});
        QCOMPARE(Text(Data().m_pPlu[10].price, 12), std::string(""));
        QCOMPARE(Find<QLineEdit>(plu, 1023)->text(), QString());
        // Described first, the price is taken.
        m_prompt->Clear();
        tm_test::TypeInto(Find<QLineEdit>(plu, 1005), QStringLiteral("Bread"));
        tm_test::TypeInto(Find<QLineEdit>(plu, 1023), QStringLiteral("5"));
        // The description is stored first, by leaving field 1005 before the price is left, so the
        // price check sees a described PLU.
        Click(Find<QLineEdit>(plu, 1005));
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(Text(Data().m_pPlu[10].price, 12), std::string("5"));
        // Clearing the description of a priced PLU is refused.
        tm_test::TypeInto(Find<QLineEdit>(plu, 1005), QString());
        Click(Find<QLineEdit>(plu, 1023));
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPluMessage});
        QCOMPARE(Text(Data().m_pPlu[10].description, 20), std::string("Bread"));
        QCOMPARE(Find<QLineEdit>(plu, 1005)->text(), QStringLiteral("Bread"));

        // A department: its first description goes with a price.
        m_prompt->Clear();
        // Activate clears the prompt record and the modified flag before the department half
        // begins.
        auto* department = Activate(m_sheet->Reparti());
        tm_test::TypeInto(Find<QLineEdit>(department, 1004), QStringLiteral("12"));
        Click(Find<QLineEdit>(department, 1003));
        // Department 1 already has a description in a new document, so its price 12 is taken at
        // once.
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("12"));
        tm_test::TypeInto(Find<QLineEdit>(department, 1002), QString());
        Click(Find<QLineEdit>(department, 1003));
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{
                     "The register cannot take this value:\na department with a price needs a "
                     "description (description1).\nThe field keeps its previous value."});
        QCOMPARE(Text(Data().m_pReparti[0].description1, 20), std::string("Dep. Descr. 1 1"));
    }

    // PLU 1 gets department 255 and PLU 2 gets 29. Neither is on the 20-entry list, so the combo
    // shows no entry for them. Saving a record whose combo shows no entry leaves the stored
    // department as it is. "Go to 900" clamps to the last PLU, number 300, and a department chosen
    // on the list is stored by its index.
    void pluDepartmentAndGoTo() {
        Open(tm_test::kItaly);
        Data().m_pPlu[0].department = 255;
        Data().m_pPlu[1].department = 29;  // department 30, beyond the document's 20
        auto* page = Activate(m_sheet->Plu());
        auto* department = Find<QComboBox>(page, 1028);
        // The list holds the document's departments.
        QCOMPARE(department->count(), 20);
        QCOMPARE(department->currentIndex(), -1);
        Click(Find<QLineEdit>(page, 1023));  // leaving the description saves the record
        QCOMPARE(Data().m_pPlu[0].department, 255);
        // Leaving the description saves the record: a department nobody chose stays as the
        // document holds it.
        Data().m_pPlu[0].department = 4;
        Click(Find<QLineEdit>(page, 1023));
        QCOMPARE(Data().m_pPlu[0].department, 4);
        // A department the list does not hold (the register's own data) shows no entry and
        // stays as it is when the record is saved.
        Click(page->NextButton());
        QCOMPARE(department->currentIndex(), -1);
        Click(Find<QLineEdit>(page, 1023));
        Click(Find<QLineEdit>(page, 1005));
        QCOMPARE(Data().m_pPlu[1].department, 29);
        // The go-to number beyond the table shows the last PLU, in the box too.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("900"));
        Click(page->GotoButton());
        QVERIFY(m_prompt->Entries().empty());
        // Index 299 is PLU 300, the last record. The box is rewritten from "900" to "300".
        QCOMPARE(page->GetIndex(), 299);
        QCOMPARE(page->GotoEdit()->text(), QStringLiteral("300"));
        QCOMPARE(Shown(page, 1013), QStringLiteral("300"));
        // A department chosen on the list is stored by its index.
        department->setFocus();
        QTest::keyClick(department, Qt::Key_Down);
        Click(Find<QLineEdit>(page, 1005));
        // The entry reached by one Down from the combo's state on PLU 300 is stored as department
        // 1.
        QCOMPARE(Data().m_pPlu[299].department, 1);
        QCheckBox* single = Find<QCheckBox>(page, 1098);
        // Toggling the checkbox stores singleBeat = 1 in PLU 300 at once.
        tm_test::ClickButton(single);
        QCOMPARE(Data().m_pPlu[299].singleBeat, 1);
        QVERIFY(m_ctx->IsModified());
    }

    // The client VAT combo has 5 entries. Code 0 shows "No VAT" in both the combo and field 1036.
    // Client 2 holds code 3, and its entry reads "3" with "Descr. VAT 3". Choosing a code only
    // changes the shown description; the code is stored on the next save.
    void clientVatCode() {
        Open(tm_test::kItaly);
        Data().m_pClienti[1].vatCode = 3;
        auto* page = Activate(m_sheet->Clienti());
        auto* code = Find<QComboBox>(page, 1001);
        QCOMPARE(code->count(), 5);
        QCOMPARE(code->currentIndex(), 0);
        QCOMPARE(code->currentText(), QStringLiteral("No VAT"));
        QCOMPARE(Shown(page, 1036), QStringLiteral("No VAT"));
        // Clicking through two fields without typing must store code 0 unchanged and leave the
        // document unmodified.
        Click(Find<QLineEdit>(page, 1040));
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[0].vatCode, 0);
        QVERIFY(!m_ctx->IsModified());  // fields left as they were change nothing

        Click(page->NextButton());
        QCOMPARE(code->currentIndex(), 3);
        // The entry reads as the VAT rate whose description it shows.
        QCOMPARE(code->currentText(), QStringLiteral("3"));
        QCOMPARE(Shown(page, 1036), QStringLiteral("Descr. VAT 3"));
        // A chosen code only shows its rate; the next save stores it.
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Up);
        QCOMPARE(Shown(page, 1036), QStringLiteral("Descr. VAT 2"));
        QCOMPARE(Data().m_pClienti[1].vatCode, 3);
        // Leaving field 1039 is the save that stores the chosen code, 3 - 1 = 2.
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[1].vatCode, 2);
        QVERIFY(m_prompt->Entries().empty());

        // An index of -1 makes the save take its default branch: it raises an error message, and
        // the record ends with code 1.
        code->setCurrentIndex(-1);
        page->SaveDataCliente();
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"Default Case in SaveDataCliente() Aliquota!"});
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        QCOMPARE(Data().m_pClienti[1].vatCode, 1);
    }

    // Field 1041 holds the client's fiscal code or VAT number. "12345678900" is questioned, while
    // "12345678903" is accepted without a question. On a question, No puts back the record's
    // "P-VAT 1" in both the record and the field, and Yes stores the typed code.
    void clientFiscalCodeCheckedOnLeaving() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Clienti());
        auto* fiscal = Find<QLineEdit>(page, 1041);
        tm_test::TypeInto(fiscal, QStringLiteral("12345678900"));
        m_ctx->SetModifiedFlag(false);  // the click into the field saved the company head
        // The question is raised during the next click. The recording prompt hands back this
        // queued answer.
        m_prompt->QueueAnswer(PromptAnswer::No);
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kItalianQuestion});
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("P-VAT 1"));
        QVERIFY(!m_ctx->IsModified());
        // No keeps the record's code, in the field too, so that no later save stores the
        // refused one.
        QCOMPARE(fiscal->text(), QStringLiteral("P-VAT 1"));
        // A later save, caused by leaving another field, must still store the record's code and
        // not the refused one.
        Click(Find<QLineEdit>(page, 1040));
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("P-VAT 1"));

        m_prompt->Clear();
        tm_test::TypeInto(fiscal, QStringLiteral("12345678903"));
        Click(Find<QLineEdit>(page, 1039));
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("12345678903"));

        tm_test::TypeInto(fiscal, QStringLiteral("NOTACODE"));
        m_prompt->QueueAnswer(PromptAnswer::Yes);
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("NOTACODE"));
    }

    // Each country's tax numbers by its own rules: valid ones go in without a question.
    void clientTaxNumberByNationality_data() {
        // Each row names a fixture nationality, a code, and whether that country's check should
        // ask. The Spanish NIF "12345678Z" passes but "12345678A" is asked about. The Swedish
        // number is asked about when its last digit changes. The same Italian VAT number is asked
        // about in Spain but not in Italy.
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("asked");
        QTest::newRow("Spanish CIF") << "ESPANA"
                                     << "B12345674" << false;
        QTest::newRow("Spanish NIF") << "ESPANA"
                                     << "12345678Z" << false;
        QTest::newRow("Spanish NIF, wrong letter") << "ESPANA"
                                                   << "12345678A" << true;
        QTest::newRow("Italian VAT number in Spain") << "ESPANA"
                                                     << "12345678903" << true;
        QTest::newRow("Swedish organisation number") << "SWEDISH"
                                                     << "556677-8899" << false;
        QTest::newRow("Swedish, wrong check digit") << "SWEDISH"
                                                    << "556677-8898" << true;
        QTest::newRow("UK VAT number") << "ENGLISH"
                                       << "GB 980 7806 84" << false;
        QTest::newRow("Italian VAT number in Italy") << "ITALY"
                                                     << "12345678903" << false;
    }
    void clientTaxNumberByNationality() {
        QFETCH(QString, nationality);
        QFETCH(QString, code);
        QFETCH(bool, asked);
        // Italy is the fallback when no fixture nationality's name equals the row's text.
        const tm_test::Nationality* nat = &tm_test::kItaly;
        for (const tm_test::Nationality* n :
             {&tm_test::kItaly, &tm_test::kEnglish, &tm_test::kSwedish, &tm_test::kEspana})
            if (nationality == QLatin1String(n->name)) nat = n;
        Open(*nat);
        auto* page = Activate(m_sheet->Clienti());
        // No is queued for every row. When nothing is asked, the answer stays unused, and the next
        // init replaces the prompt anyway.
        m_prompt->QueueAnswer(PromptAnswer::No);
        tm_test::TypeInto(Find<QLineEdit>(page, 1041), code);
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(m_prompt->Entries().size(), std::size_t(asked ? 1 : 0));
        const std::string stored = Text(Data().m_pClienti[0].fiscalCode, 18);
        QCOMPARE(stored, asked ? std::string("P-VAT 1") : code.toStdString());
        if (asked) {
            const std::string& text = m_prompt->Last().request.text;
            // rfind from position 0 is a starts-with test: only the opening line and the closing
            // sentence of the question are checked, not the whole text.
            QVERIFY(text.rfind("Erro on the CF or PI code inserted.\n", 0) == 0);
            QVERIFY(text.find("\nYes keeps the code as typed; No keeps the code the record had.") !=
                    std::string::npos);
            QCOMPARE(m_prompt->Last().request.buttons, tm_platform::PromptButtons::YesNo);
        }
    }

    // The Italian "Check fiscal code" option, when off, lets any code in.
    void fiscalCodeCheckOffAsksNothing() {
        // The option byte is set to 1 before the page is activated. With it, the page asks nothing
        // and stores "NOTACODE" as typed.
        Open(tm_test::kItaly);
        Data().m_Opzioni.fiscalCodeCheck = 1;
        auto* page = Activate(m_sheet->Clienti());
        tm_test::TypeInto(Find<QLineEdit>(page, 1041), QStringLiteral("NOTACODE"));
        Click(Find<QLineEdit>(page, 1039));
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("NOTACODE"));
    }

    // With decimals every price of a page shows them, as the amounts do; a page looked at and
    // left still writes nothing, and a typed price is stored as typed.
    void pricesShowTheDocumentsDecimals_data() {
        // Rows give the decimals, the text stored in the records and what the price fields must
        // show. With 2 decimals, "12,5" shows as "12,50", "7.25" shows as "7,25", and "1234567890"
        // shows unchanged. Without decimals, "100" shows as it is.
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number") << 2 << "0"
                                      << "0,00";
        QTest::newRow("one decimal") << 2 << "12,5"
                                     << "12,50";
        QTest::newRow("point") << 2 << "7.25"
                               << "7,25";
        QTest::newRow("too long to grow") << 2 << "1234567890"
                                          << "1234567890";
        QTest::newRow("without decimals") << 0 << "100"
                                          << "100";
    }
    void pricesShowTheDocumentsDecimals() {
        QFETCH(int, decimals);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Open(tm_test::kItaly, static_cast<unsigned char>(decimals));
        tm_test::Put(Data().m_pReparti[0].price1, 12, stored.toStdString());
        tm_test::Put(Data().m_pPlu[0].price, 12, stored.toStdString());
        // A copy of the whole department table is taken before any page shows. It is compared byte
        // by byte after both pages have shown, so showing a price formatted must never write it
        // back.
        const std::vector<RecReparto> departments = Data().m_pReparti;
        auto* page = Activate(m_sheet->Reparti());
        QCOMPARE(Shown(page, 1004), shown);
        // The new document's department maximum is 100000, shown with ",00" when the document has
        // decimals.
        QCOMPARE(Shown(page, 1006),
                 decimals ? QStringLiteral("100000,00") : QStringLiteral("100000"));
        auto* plu = Activate(m_sheet->Plu());
        QCOMPARE(Shown(plu, 1023), shown);
        QVERIFY(std::memcmp(departments.data(), Data().m_pReparti.data(),
                            departments.size() * sizeof(RecReparto)) == 0);
        QCOMPARE(QString::fromStdString(Text(Data().m_pPlu[0].price, 12)), stored);
        QVERIFY(!m_ctx->IsModified());
    }

    void clientBalanceWithDecimals() {
        Open(tm_test::kItaly, 2);
        Data().m_pClienti[0].balance = -150;
        auto* page = Activate(m_sheet->Clienti());
        // With 2 decimals the balance is an integer in hundredths: -150 shows as "-1,50", and the
        // typed "12,5" is stored as 1250.
        QCOMPARE(Shown(page, 1042), QStringLiteral("-1,50"));
        tm_test::TypeInto(Find<QLineEdit>(page, 1042), QStringLiteral("12,5"));
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[0].balance, 1250);
    }

    // The society combo has 11 entries, with "No Thing" first. Entry n stores society n - 1, and
    // entry 0 stores 255. Two Downs reach entry 2 and store society 1. Home returns to entry 0 and
    // stores 255.
    void conventionSociety() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Convenzioni());
        auto* society = Find<QComboBox>(page, 1133);
        QVERIFY(society->isEnabled());
        QCOMPARE(society->count(), 11);
        QCOMPARE(society->currentIndex(), 0);
        QCOMPARE(society->currentText(), QStringLiteral("No Thing"));
        QCOMPARE(society->itemText(2), QStringLiteral("Society Head 2"));
        society->setFocus();
        QTest::keyClick(society, Qt::Key_Down);
        QTest::keyClick(society, Qt::Key_Down);
        QCOMPARE(Data().m_pConvenzioni[0].society, 1);
        QVERIFY(m_ctx->IsModified());
        // A society chosen with a value of 0 asks for the value.
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(page, 1094));
        society->setFocus();
        QTest::keyClick(society, Qt::Key_Home);
        QCOMPARE(Data().m_pConvenzioni[0].society, 255);
        // ">" on the last convention stays there.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("30"));
        Click(page->GotoButton());
        // After "Go to 30", convention 30 is the last one, so ">" stays at index 29.
        Click(page->NextButton());
        QCOMPARE(page->GetIndex(), 29);
    }

    // With version "2.0" the value field and its label are hidden and the society combo is
    // disabled. Saving the description leaves the stored value 1234 untouched. With "2.1" and 2
    // decimals, the value shows as "12,34", and the typed "7,5" is stored as 750. The combo stays
    // disabled there too, while conventionSociety, opened with no version, finds it enabled.
    void conventionValueByVersion() {
        Open(tm_test::kItaly, 0, "2.0");
        Data().m_pConvenzioni[0].value = 1234;
        auto* page = Activate(m_sheet->Convenzioni());
        QVERIFY(!Find<QLineEdit>(page, 1094)->isVisible());
        QVERIFY(!Find<QLabel>(page, 1119)->isVisible());
        QVERIFY(!Find<QComboBox>(page, 1133)->isEnabled());
        tm_test::TypeInto(Find<QLineEdit>(page, 1093), QStringLiteral("Staff"));
        Click(page->NextButton());
        QCOMPARE(Text(Data().m_pConvenzioni[0].description, 20), std::string("Staff"));
        QCOMPARE(Data().m_pConvenzioni[0].value, 1234);

        // The second Open replaces both the document and the sheet, so page has to be fetched
        // again.
        Open(tm_test::kItaly, 2, "2.1");
        Data().m_pConvenzioni[0].value = 1234;
        page = Activate(m_sheet->Convenzioni());
        auto* value = Find<QLineEdit>(page, 1094);
        QVERIFY(value->isVisible());
        QVERIFY(!Find<QComboBox>(page, 1133)->isEnabled());
        QCOMPARE(value->text(), QStringLiteral("12,34"));
        tm_test::TypeInto(value, QStringLiteral("7,5"));
        Click(Find<QLineEdit>(page, 1093));
        QCOMPARE(Data().m_pConvenzioni[0].value, 750);
    }

    void societyAddressStoredWhenLeft() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Societa());
        // The address is stored in the 33-byte field of society 1 when the field is left for 1124.
        tm_test::TypeInto(Find<QLineEdit>(page, 1123), QStringLiteral("Via Roma 1"));
        Click(Find<QLineEdit>(page, 1124));
        QCOMPARE(Text(Data().m_pSocieta[0].address, 33), std::string("Via Roma 1"));
        QVERIFY(m_ctx->IsModified());
    }

    // The VAT rate 22 is stored by ">" on the way to record 2. Field 1030 shows 2, so the move
    // happened after the save. The modifier value field accepts no third decimal: "12.505" shows
    // as "12.50", and that is what is stored on leaving.
    void vatAndModifierSavesMarkModified() {
        Open(tm_test::kItaly);
        auto* vat = Activate(m_sheet->AliquoteIva());
        tm_test::TypeInto(Find<QLineEdit>(vat, 1032), QStringLiteral("22"));
        Click(vat->NextButton());
        QCOMPARE(Text(Data().m_pAliquoteIva[0].rate, 6), std::string("22"));
        QVERIFY(m_ctx->IsModified());
        QCOMPARE(Shown(vat, 1030), QStringLiteral("2"));

        // Activate clears the modified flag, so the second IsModified check covers the modifier
        // save alone.
        auto* modifier = Activate(m_sheet->Modificatori());
        auto* value = Find<QLineEdit>(modifier, 1046);
        tm_test::TypeInto(value, QStringLiteral("12.505"));
        QCOMPARE(value->text(), QStringLiteral("12.50"));
        Click(Find<QLineEdit>(modifier, 1095));
        QCOMPARE(Text(Data().m_pModificatori[0].value, 8), std::string("12.50"));
        QVERIFY(m_ctx->IsModified());
    }

    // The operator page is shown and activated by hand, without the sheet switching to it. OnNext
    // moves to record 2 without saving the typed name, so record 1 keeps "Operator 1". OnPageUp
    // stores the name typed on record 2 before moving to index 2.
    void operatorPageButtonsOnlyMove() {
        Open(tm_test::kItaly);
        CPropOperatori* page = m_sheet->Operatori();
        page->show();
        page->OnSetActive();
        auto* name = Find<QLineEdit>(page, 1097);
        name->setText(QStringLiteral("Anna"));
        page->OnNext();  // the button: no save
        QCOMPARE(Text(Data().m_pOperatori[0].name, 20), std::string("Operator 1"));
        name->setText(QStringLiteral("Bruno"));
        page->OnPageUp();  // the key: the name first
        QCOMPARE(Text(Data().m_pOperatori[1].name, 20), std::string("Bruno"));
        QCOMPARE(page->GetIndex(), 2);
    }

    void shorterTableNeverReadBeyondItsEnd() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Plu());
        // "Go to 250" puts the page on index 249, far beyond the 10 records the table will have.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("250"));
        Click(page->GotoButton());
        // A document file replaced the table by a shorter one.
        Data().m_pPlu.resize(10);
        m_sheet->RefreshActivePage();
        QCOMPARE(Shown(page, 1005), QStringLiteral("Description 10"));
        Click(page->NextButton());
        QCOMPARE(page->GetIndex(), 9);
    }

  private:
    // The members are destroyed in reverse order: the sheet first, then the context, the
    // redirection, and the recorder last.
    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<ScopedPrompt> m_scoped;
    std::unique_ptr<tm_pages::LocalPageContext> m_ctx;
    std::unique_ptr<CMyPropertySheet> m_sheet;
};

// QTEST_MAIN creates the application object that the widgets need and runs each private slot, with
// its data rows, between init and cleanup. The moc include is needed because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_MAIN(TablePagesTest)
#include "TablePagesTest.moc"
