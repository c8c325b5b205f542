// The table pages under real clicks and keys: navigation, the department price check, the
// PLU department and go-to, the client VAT code and fiscal code, the convention society and
// value by version, and which saves mark the document modified.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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

const std::string kPriceAboveMax =
    "The setting price is greater of Max amount setting.\nPlese insert a smaller value  price.";

}  // namespace

class TablePagesTest : public QObject {
    Q_OBJECT

  private:
    // A shown sheet over a new document, on the page's tab.
    void Open(const tm_test::Nationality& nat, unsigned char decimals = 0,
              const char* version = nullptr) {
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        tm_test::FillNewDocument(*m_ctx, nat, decimals, version);
        m_sheet = std::make_unique<CMyPropertySheet>(*m_ctx);
        QVERIFY(tm_test::ShowActive(m_sheet.get()));
    }
    template <typename Page>
    Page* Activate(Page* page) {
        if (!m_sheet->SetActivePage(m_sheet->indexOf(page))) qFatal("page refused");
        m_prompt->Clear();
        m_ctx->SetModifiedFlag(false);
        return page;
    }
    CTillmateDocData& Data() { return m_ctx->Data(); }
    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
    static QString Shown(QWidget* page, int id) { return Find<QLineEdit>(page, id)->text(); }

  private slots:
    void init() {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    void cleanup() {
        m_sheet.reset();
        m_ctx.reset();
        m_scoped.reset();
    }

    void departmentPriceCheck_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("refused");
        QTest::newRow("above") << 0 << "100"
                               << "150" << true;
        QTest::newRow("equal") << 0 << "100"
                               << "100" << false;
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
    void departmentPriceCheck() {
        QFETCH(int, decimals);
        QFETCH(QString, maximum);
        QFETCH(QString, price);
        QFETCH(bool, refused);
        Open(tm_test::kItaly, static_cast<unsigned char>(decimals));
        tm_test::Put(Data().m_pReparti[0].maxAmount, 12, maximum.toStdString());
        auto* page = Activate(m_sheet->Reparti());
        auto* price1 = Find<QLineEdit>(page, 1004);
        tm_test::TypeInto(price1, price);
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
        QCOMPARE(stored, std::string("0"));
        // ">" refuses the same price and stays on the record.
        m_prompt->Clear();
        Click(page->NextButton());
        QVERIFY(!m_prompt->Entries().empty());
        QCOMPARE(m_prompt->Last().request.text, kPriceAboveMax);
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Shown(page, 1021), QStringLiteral("1"));
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("0"));
    }

    void departmentSecondPriceCheckedOnMove() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        tm_test::TypeInto(Find<QLineEdit>(page, 1006), QStringLiteral("50"));
        tm_test::TypeInto(Find<QLineEdit>(page, 1005), QStringLiteral("60"));
        m_prompt->Clear();
        QTest::keyClick(Find<QLineEdit>(page, 1005), Qt::Key_PageUp);  // as ">"
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Text(Data().m_pReparti[0].maxAmount, 12), std::string("50"));
        QCOMPARE(Text(Data().m_pReparti[0].price2, 12), std::string("0"));
    }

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
        QCOMPARE(Shown(page, 1002), QStringLiteral("Dep. Descr. 1 2"));
        // On the last record Page Up stays there.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("20"));
        Click(page->GotoButton());
        QCOMPARE(page->GetIndex(), 19);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QCOMPARE(page->GetIndex(), 19);
        QCOMPARE(Shown(page, 1021), QStringLiteral("20"));
        QVERIFY(m_prompt->Entries().empty());
        // Department saves leave the modified flag as it was.
        QVERIFY(!m_ctx->IsModified());
    }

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
        QVERIFY(!m_ctx->IsModified());
    }

    void goToRangeCheckSavesAllTheSame() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Reparti());
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("25"));
        Click(page->GotoButton());
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"Please enter an integer between 1 and 20."});
        QCOMPARE(m_prompt->Last().request.caption, std::string("Tillmate"));
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), page->GotoEdit());
        // A save with the refused number still stores the record's fields.
        auto* description = Find<QLineEdit>(page, 1002);
        tm_test::TypeInto(description, QStringLiteral("Milk"), true);
        m_prompt->Clear();
        page->SaveDataReparto();
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"Please enter an integer between 1 and 20."});
        QCOMPARE(Text(Data().m_pReparti[0].description1, 20), std::string("Milk"));
        // A number within the table goes there.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("5"));
        Click(page->GotoButton());
        QCOMPARE(page->GetIndex(), 4);
        QCOMPARE(Shown(page, 1021), QStringLiteral("5"));
        QCOMPARE(Shown(page, 1002), QStringLiteral("Dep. Descr. 1 5"));
    }

    void pluDepartmentAndGoTo() {
        Open(tm_test::kItaly);
        Data().m_pPlu[0].department = 255;
        auto* page = Activate(m_sheet->Plu());
        auto* department = Find<QComboBox>(page, 1028);
        QCOMPARE(department->count(), 39);
        QCOMPARE(department->currentIndex(), -1);
        Data().m_pPlu[0].department = 4;
        Click(Find<QLineEdit>(page, 1023));  // leaving the description saves the record
        QCOMPARE(Data().m_pPlu[0].department, 255);
        // The go-to number beyond the table shows the last PLU, in the box too.
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("900"));
        Click(page->GotoButton());
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(page->GetIndex(), 299);
        QCOMPARE(page->GotoEdit()->text(), QStringLiteral("300"));
        QCOMPARE(Shown(page, 1013), QStringLiteral("300"));
        // A department chosen on the list is stored by its index.
        department->setFocus();
        QTest::keyClick(department, Qt::Key_Down);
        Click(Find<QLineEdit>(page, 1005));
        QCOMPARE(Data().m_pPlu[299].department, 1);
        QCheckBox* single = Find<QCheckBox>(page, 1098);
        tm_test::ClickButton(single);
        QCOMPARE(Data().m_pPlu[299].singleBeat, 1);
        QVERIFY(!m_ctx->IsModified());
    }

    void clientVatCode() {
        Open(tm_test::kItaly);
        Data().m_pClienti[1].vatCode = 3;
        auto* page = Activate(m_sheet->Clienti());
        auto* code = Find<QComboBox>(page, 1001);
        QCOMPARE(code->currentIndex(), 0);
        QCOMPARE(code->currentText(), QStringLiteral("1"));
        QCOMPARE(Shown(page, 1036), QStringLiteral("No VAT"));
        Click(Find<QLineEdit>(page, 1040));
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[0].vatCode, 0);
        QVERIFY(m_ctx->IsModified());

        Click(page->NextButton());
        QCOMPARE(code->currentIndex(), 3);
        QCOMPARE(Shown(page, 1036), QStringLiteral("Descr. VAT 3"));
        // A chosen code only shows its rate; the next save stores it.
        code->setFocus();
        QTest::keyClick(code, Qt::Key_Up);
        QCOMPARE(Shown(page, 1036), QStringLiteral("Descr. VAT 2"));
        QCOMPARE(Data().m_pClienti[1].vatCode, 3);
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[1].vatCode, 2);
        QVERIFY(m_prompt->Entries().empty());

        code->setCurrentIndex(-1);
        page->SaveDataCliente();
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"Default Case in SaveDataCliente() Aliquota!"});
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        QCOMPARE(Data().m_pClienti[1].vatCode, 1);
    }

    void clientFiscalCodeCheckedOnLeaving() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Clienti());
        auto* fiscal = Find<QLineEdit>(page, 1041);
        tm_test::TypeInto(fiscal, QStringLiteral("12345678900"));
        m_ctx->SetModifiedFlag(false);  // the click into the field saved the company head
        m_prompt->QueueAnswer(PromptAnswer::No);
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"Erro on the CF or PI code inserted."});
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("P-VAT 1"));
        QVERIFY(!m_ctx->IsModified());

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

    void clientBalanceWithDecimals() {
        Open(tm_test::kItaly, 2);
        Data().m_pClienti[0].balance = -150;
        auto* page = Activate(m_sheet->Clienti());
        QCOMPARE(Shown(page, 1042), QStringLiteral("-1,50"));
        tm_test::TypeInto(Find<QLineEdit>(page, 1042), QStringLiteral("12,5"));
        Click(Find<QLineEdit>(page, 1039));
        QCOMPARE(Data().m_pClienti[0].balance, 1250);
    }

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
        Click(page->NextButton());
        QCOMPARE(page->GetIndex(), 29);
    }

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

    void societyGoToZero() {
        Open(tm_test::kItaly);
        auto* page = Activate(m_sheet->Societa());
        tm_test::TypeInto(page->GotoEdit(), QStringLiteral("0"));
        Click(page->GotoButton());
        QVERIFY(m_prompt->Entries().empty());
        QCOMPARE(page->GetIndex(), -1);
        QCOMPARE(Shown(page, 1125), QStringLiteral("0"));
        QCOMPARE(Shown(page, 1124), QStringLiteral("Society Head 1"));
        // The address is stored when it is left.
        tm_test::TypeInto(Find<QLineEdit>(page, 1123), QStringLiteral("Via Roma 1"));
        Click(Find<QLineEdit>(page, 1124));
        QCOMPARE(Text(Data().m_pSocieta[0].address, 33), std::string("Via Roma 1"));
        QVERIFY(m_ctx->IsModified());
        Click(page->NextButton());
        QCOMPARE(page->GetIndex(), 0);
        QCOMPARE(Shown(page, 1125), QStringLiteral("1"));
    }

    void vatAndModifierSavesMarkModified() {
        Open(tm_test::kItaly);
        auto* vat = Activate(m_sheet->AliquoteIva());
        tm_test::TypeInto(Find<QLineEdit>(vat, 1032), QStringLiteral("22"));
        Click(vat->NextButton());
        QCOMPARE(Text(Data().m_pAliquoteIva[0].rate, 6), std::string("22"));
        QVERIFY(m_ctx->IsModified());
        QCOMPARE(Shown(vat, 1030), QStringLiteral("2"));

        auto* modifier = Activate(m_sheet->Modificatori());
        auto* value = Find<QLineEdit>(modifier, 1046);
        tm_test::TypeInto(value, QStringLiteral("12.505"));
        QCOMPARE(value->text(), QStringLiteral("12.50"));
        Click(Find<QLineEdit>(modifier, 1095));
        QCOMPARE(Text(Data().m_pModificatori[0].value, 8), std::string("12.50"));
        QVERIFY(m_ctx->IsModified());
    }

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
    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<ScopedPrompt> m_scoped;
    std::unique_ptr<tm_pages::LocalPageContext> m_ctx;
    std::unique_ptr<CMyPropertySheet> m_sheet;
};

QTEST_MAIN(TablePagesTest)
#include "TablePagesTest.moc"
