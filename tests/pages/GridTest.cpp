// The record grids under real clicks and keys: a cell edit with the page's controls, values
// the pages refuse, a block pasted from a spreadsheet (all or nothing), copy, clearing, undo
// and redo, the filter and sorting.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>
#include <cstring>
#include <memory>

#include "PagesFixture.h"
#include "dialog/ShownText.h"
#include "pages/DocumentUndo.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "pages/TableGridPanel.h"
#include "pages/TableGridView.h"
#include "platform/Prompt.h"

using tm_platform::PromptAnswer;
using tm_platform::PromptIcon;
using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;
using tm_test::Text;

namespace {

// The page's message for a price above the department's maximum, compared verbatim with the
// recorded prompt text.
const std::string kPriceAboveMax =
    "The setting price is greater of Max amount setting.\nPlese insert a smaller value  price.";

}  // namespace

// Exercises CTableGridPanel and its CTableGrid views over a LocalPageContext filled as a new
// document, using real clicks and keys. Each test checks the records, the shown cells, the undo
// stack and the recorded prompts.
class GridTest : public QObject {
    Q_OBJECT

  private:
    // A shown panel over a new document, on the table's grid.
    CTableGrid* Open(const std::string& table, unsigned char decimals = 0,
                     const tm_test::Nationality& nat = tm_test::kItaly) {
        // Every call builds a new context and panel, replacing those of an earlier call in the
        // same test. The returned grid always belongs to the newest panel.
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        tm_test::FillNewDocument(*m_ctx, nat, decimals);
        m_panel = std::make_unique<CTableGridPanel>(*m_ctx);
        m_panel->resize(1100, 600);
        // The panel must be shown and active so clicks and focus reach it. A failure stops the
        // run, since nothing after it could pass.
        if (!tm_test::ShowActive(m_panel.get())) qFatal("panel not shown");
        // ShowTable brings up the table's grid before it is looked up; a missing grid is fatal as
        // well.
        m_panel->ShowTable(table);
        CTableGrid* grid = m_panel->Grid(table);
        if (grid == nullptr) qFatal("no grid %s", table.c_str());
        return grid;
    }
    CTillmateDocData& Data() { return m_ctx->Data(); }

    // The view's cell at a record and column of the table (the grid's own order).
    static QModelIndex Cell(CTableGrid* grid, int record, int column) {
        // Record and column index the source model, while the proxy may filter or sort. The index
        // must be mapped before the view can use it.
        return grid->Proxy()->mapFromSource(grid->Model()->index(record, column));
    }
    static void ClickCell(CTableGrid* grid, const QModelIndex& cell,
                          Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, modifiers,
                          grid->View()->visualRect(cell).center());
    }
    // Types text as a keyboard does, letters outside ASCII included.
    static void TypeText(QWidget* widget, const QString& text) {
        // ASCII characters go through keyClick with their Latin-1 key. Any other character is sent
        // as text with Qt::Key_unknown, so non-ASCII letters reach the editor's filter.
        for (const QChar c : text) {
            if (c.unicode() < 128)
                QTest::keyClick(widget, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    // Double-clicks the cell, replaces its text by typing and confirms with Enter.
    static void TypeInCell(CTableGrid* grid, int record, int column, const QString& text) {
        const QModelIndex cell = Cell(grid, record, column);
        grid->View()->scrollTo(cell);
        // One click selects the cell, and the double-click opens its editor, which then holds
        // focus.
        ClickCell(grid, cell);
        QTest::mouseDClick(grid->View()->viewport(), Qt::LeftButton, {},
                           grid->View()->visualRect(cell).center());
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor != grid->View());
        // End, then Shift+Home, selects the whole text, so the typed text replaces it.
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
        TypeText(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the value once the editor has had the key.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid->View()));
    }
    static void Key(CTableGrid* grid, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(grid->View(), key, modifiers);
    }
    // viewRow counts rows as the view shows them, after filter and sort, unlike the record index
    // that Cell takes.
    static QString Shown(CTableGrid* grid, int viewRow, int column) {
        return grid->Proxy()->index(viewRow, column).data().toString();
    }

  private slots:
    void init() {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    // The panel was built over the context, so it is destroyed first; the prompt scope ends last.
    void cleanup() {
        m_panel.reset();
        m_ctx.reset();
        m_scoped.reset();
    }

    // Italy shows eight tabs; Spain shows six, without Society and Convention.
    void gridsOfTheDocument_data() {
        QTest::addColumn<QString>("nationality");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("ITALY 2.2")
            << "ITALY" << QStringList{"Departements", "Plu",      "Customer", "Society",
                                      "Convention",   "VAT Rate", "Modifier", "Operator"};
        QTest::newRow("ESPANA") << "ESPANA" << QStringList{"Departements", "Plu",      "Customer",
                                                           "VAT Rate",     "Modifier", "Operator"};
    }
    void gridsOfTheDocument() {
        QFETCH(QString, nationality);
        QFETCH(QStringList, tabs);
        const auto& nat = nationality == "ESPANA" ? tm_test::kEspana : tm_test::kItaly;
        CTableGrid* grid = Open("plu", 0, nat);
        QStringList shown;
        for (int k = 0; k < m_panel->Tabs()->count(); ++k) shown << m_panel->Tabs()->tabText(k);
        QCOMPARE(shown, tabs);
        // One row per record with its number, the page's labels over the fields.
        QCOMPARE(grid->Model()->rowCount(), nat.plu);
        QStringList headers;
        for (int k = 0; k < grid->Model()->columnCount(); ++k)
            headers << grid->Model()->headerData(k, Qt::Horizontal).toString();
        QCOMPARE(headers,
                 (QStringList{"Number", "Description", "Price", "Depart Number", "Single beat"}));
        // Records are numbered from 1, so the last row shows nat.plu and record 2 shows
        // "Description 3".
        QCOMPARE(Shown(grid, nat.plu - 1, 0), QString::number(nat.plu));
        QCOMPARE(Shown(grid, 2, 1), QStringLiteral("Description 3"));
    }

    // The messages have a grid once the document holds the register's memory: a row per
    // message with its slot's length; a text longer than its own slot is refused, a shorter
    // one is padded with blanks in the table and in the image, an undo puts both back.
    void messagesGrid() {
        // Built by hand rather than through Open, to check that no messages grid exists until the
        // messages and the memory flag are in place.
        m_ctx = std::make_unique<tm_pages::LocalPageContext>();
        tm_test::FillNewDocument(*m_ctx, tm_test::kItaly, 0);
        m_panel = std::make_unique<CTableGridPanel>(*m_ctx);
        QVERIFY(m_panel->Grid("messages") == nullptr);
        tm_test::AddMessages(*m_ctx, {"SUBTOTALE", "TOTALE"});
        Data().m_bNvrPresente = 1;
        // As after a load: the view shows the records and the undo starts from them.
        m_ctx->Undo()->Resync();
        // Refresh lets the panel build the Messages grid from the updated document.
        m_panel->Refresh();
        m_panel->resize(1100, 600);
        QVERIFY(tm_test::ShowActive(m_panel.get()));
        m_panel->ShowTable("messages");
        CTableGrid* grid = m_panel->Grid("messages");
        QVERIFY(grid != nullptr);
        QCOMPARE(m_panel->Tabs()->tabText(m_panel->Tabs()->indexOf(grid)),
                 QStringLiteral("Messages"));
        QCOMPARE(grid->Model()->rowCount(), 2);
        // Column 1 shows the slot's length: 6 for "TOTALE".
        QCOMPARE(Shown(grid, 1, 1), QStringLiteral("6"));
        QCOMPARE(Shown(grid, 1, 2), QStringLiteral("TOTALE"));
        // The length is the slot's: not an editable cell.
        QVERIFY(!(grid->Model()->flags(grid->Model()->index(1, 1)) & Qt::ItemIsEditable));

        // Typing stops at the slot's length, as on the page.
        TypeInCell(grid, 1, 2, QStringLiteral("TOTAL DUE"));
        // "TOTAL DUE" is cut to the slot's six characters, "TOTAL ".
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(1)->Text(), std::string("TOTAL "));
        const std::size_t slot = Data().m_GestMessaggi.GetMessaggio(1)->slot;
        // Reads seven bytes of the memory image from the message's slot: the six characters and
        // the byte after them.
        const auto imageText = [&] {
            return std::string(reinterpret_cast<const char*>(Data().m_CopiaNvr.GetpBuf()) + slot,
                               7);
        };
        // The length-taking string constructor keeps the '\0', so the comparison covers the byte
        // after the text as well.
        QCOMPARE(imageText(), std::string("TOTAL \0", 7));

        // A paste of a longer text is refused whole, with the reason.
        std::vector<CTableGridModel::CellRefusal> refused;
        // SetCells applies {record, column, text} cells as one step, named by its second argument.
        // Here it returns false and lists the refused cell, and message 0 keeps its text.
        QVERIFY(!grid->Model()->SetCells({{0, 2, QStringLiteral("A MUCH LONGER SUBTOTAL")}},
                                         QStringLiteral("Paste"), &refused));
        QCOMPARE(refused.size(), std::size_t(1));
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(0)->Text(), std::string("SUBTOTALE"));

        // Ctrl+Z undoes the typed edit: the table's text, the image's bytes and the shown cell all
        // return to "TOTALE".
        Key(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Data().m_GestMessaggi.GetMessaggio(1)->Text(), std::string("TOTALE"));
        QCOMPARE(imageText(), std::string("TOTALE\0", 7));
        QCOMPARE(Shown(grid, 1, 2), QStringLiteral("TOTALE"));
    }

    // What a typed cell stores: the page's edit controls refuse the same keys as on the page.
    void editTypesThroughThePagesControls_data() {
        // Each row holds the table, the document's decimals, the column typed into, the keys typed
        // and what record 1 must store.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("description") << "plu" << 0 << 1 << "CAFFE' ESPRESSO"
                                     << "CAFFE' ESPRESSO";
        QTest::newRow("characters outside the register's set")
            << "plu" << 0 << 1 << "Caf\u00e9 @home"
            << "Caf home";
        // Twenty-two letters stop at eighteen.
        QTest::newRow("past the length") << "plu" << 0 << 1 << "ABCDEFGHIJKLMNOPQRSTUV"
                                         << "ABCDEFGHIJKLMNOPQR";
        QTest::newRow("price with decimals") << "plu" << 2 << 2 << "2,50"
                                             << "2,50";
        QTest::newRow("separator refused without decimals") << "plu" << 0 << 2 << "2,50"
                                                            << "250";
        // With two decimals the '4' would be a third, so it is dropped.
        QTest::newRow("third decimal refused") << "plu" << 2 << 2 << "1.234"
                                               << "1.23";
        // The modifier value takes a decimal even though the document's decimals are 0.
        QTest::newRow("modifier value, two decimals") << "modifiers" << 0 << 2 << "12.5"
                                                      << "12.5";
    }
    void editTypesThroughThePagesControls() {
        QFETCH(QString, table);
        QFETCH(int, decimals);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CTableGrid* grid = Open(table.toStdString(), static_cast<unsigned char>(decimals));
        TypeInCell(grid, 1, column, typed);
        QCOMPARE(grid->Model()->index(1, column).data(Qt::EditRole).toString(), stored);
        QCOMPARE(Shown(grid, 1, column), stored);
        QVERIFY(m_prompt->Entries().empty());
        // An accepted edit marks the document modified, pushes exactly one undo step and raises no
        // prompt.
        QVERIFY(m_ctx->IsModified());
        QCOMPARE(m_panel->UndoStack()->count(), 1);
        if (table == "plu") {
            const RecPlu& plu = Data().m_pPlu[1];
            // The raw PLU fields are read with their fixed widths, 20 for the description and 12
            // for the price.
            const std::string field = column == 1 ? Text(plu.description, 20) : Text(plu.price, 12);
            QCOMPARE(QString::fromStdString(field), stored);
        }
    }

    void refusedPriceKeepsTheStoredOneWithThePagesMessage() {
        CTableGrid* grid = Open("departments");
        // Department 1's maximum is set to 100 before a price of 150 is typed.
        tm_test::Put(Data().m_pReparti[0].maxAmount, 12, "100");
        TypeInCell(grid, 0, 3, QStringLiteral("150"));
        // The refusal arrives as exactly one error prompt. The price stays at its default 0, the
        // document stays unmodified and no undo step is pushed.
        QTRY_COMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(m_prompt->Last().request.caption, std::string("Tillmate"));
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Error);
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("0"));
        QCOMPARE(Shown(grid, 0, 3), QStringLiteral("0"));
        QVERIFY(!m_ctx->IsModified());
        QCOMPARE(m_panel->UndoStack()->count(), 0);
        // Lowering the maximum below a price is refused as well; a price within it is taken.
        m_prompt->Clear();
        // 90 is within the maximum of 100, so it is stored.
        TypeInCell(grid, 0, 3, QStringLiteral("90"));
        QCOMPARE(Text(Data().m_pReparti[0].price1, 12), std::string("90"));
        // Column 5 holds the maximum. 80 would fall below the stored price of 90, so the same
        // message comes and the maximum stays 100.
        TypeInCell(grid, 0, 5, QStringLiteral("80"));
        QTRY_COMPARE(m_prompt->Texts(), std::vector<std::string>{kPriceAboveMax});
        QCOMPARE(Text(Data().m_pReparti[0].maxAmount, 12), std::string("100"));
    }

    // Values the register cannot mean are refused with the reason, and the record keeps its own.
    void valuesTheRegisterCannotMeanAreRefused_data() {
        // Each row holds the table, the record, the column, the text typed (empty to clear the
        // cell) and the whole prompt expected.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("VAT rate 150 %") << "vat" << 0 << 2 << "150"
                                        << "VAT Rate 1, Rate [%]: the VAT rate 150 % is outside 0 "
                                           "to 100 %";
        QTest::newRow("VAT rate -5 %") << "vat" << 4 << 2 << "-5"
                                       << "VAT Rate 5, Rate [%]: the VAT rate -5 % is outside 0 "
                                          "to 100 %";
        QTest::newRow("PLU description cleared") << "plu" << 0 << 1 << ""
                                                 << "Plu 1, Description: a PLU with a price "
                                                    "needs a description";
        QTest::newRow("department description cleared")
            << "departments" << 2 << 1 << ""
            << "Departements 3, Description 1: a department with a price needs a description "
               "(description1)";
    }
    void valuesTheRegisterCannotMeanAreRefused() {
        QFETCH(QString, table);
        QFETCH(int, record);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CTableGrid* grid = Open(table.toStdString());
        // The PLU and the department have a price to lose their description over.
        tm_test::Put(Data().m_pPlu[0].price, 12, "5");
        tm_test::Put(Data().m_pReparti[2].price2, 12, "7");
        // The shown text before the edit, so the check can confirm the refused value leaves it
        // unchanged.
        const QString before = Shown(grid, record, column);
        // An empty text is entered by opening the editor with F2, selecting everything and
        // deleting it.
        if (typed.isEmpty()) {
            // The cell's text taken away in its editor.
            const QModelIndex cell = Cell(grid, record, column);
            ClickCell(grid, cell);
            Key(grid, Qt::Key_F2);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor != nullptr && editor != grid->View());
            QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            TypeInCell(grid, record, column, typed);
        }
        // Exactly one prompt carries the full reason. The cell keeps its value, the document stays
        // unmodified and the undo stack stays empty.
        QTRY_COMPARE(m_prompt->Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(Shown(grid, record, column), before);
        QVERIFY(!m_ctx->IsModified());
        QCOMPARE(m_panel->UndoStack()->count(), 0);
    }

    void invalidFiscalCodeAsksAsThePageDoes() {
        CTableGrid* grid = Open("clients");
        // No is queued for the Yes/No question that the invalid code raises.
        m_prompt->QueueAnswer(PromptAnswer::No);
        TypeInCell(grid, 0, 3, QStringLiteral("XYZ"));
        // After No there are two prompts: the question, then the refusal naming record, column and
        // text. The stored code stays "P-VAT 1".
        QTRY_COMPARE(m_prompt->Entries().size(), std::size_t(2));
        QCOMPARE(m_prompt->Entries()[0].request.buttons, tm_platform::PromptButtons::YesNo);
        QCOMPARE(m_prompt->Entries()[1].request.text,
                 std::string("Customer 1, C.F./P.VAT: \"XYZ\": not a valid fiscal code or VAT "
                             "number"));
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("P-VAT 1"));
        // Yes keeps it.
        m_prompt->Clear();
        m_prompt->QueueAnswer(PromptAnswer::Yes);
        // After Yes only the question comes, and "XYZ" is stored.
        TypeInCell(grid, 0, 3, QStringLiteral("XYZ"));
        QCOMPARE(m_prompt->Entries().size(), std::size_t(1));
        QCOMPARE(Text(Data().m_pClienti[0].fiscalCode, 18), std::string("XYZ"));
    }

    void choiceColumnEditsThroughTheList() {
        CTableGrid* grid = Open("departments");
        const QModelIndex cell = Cell(grid, 0, 6);  // VAT 1
        ClickCell(grid, cell);
        QTest::keyClick(grid->View(), Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(combo != nullptr);
        // Five VAT rates are listed, and the stored index 0 is current.
        QCOMPARE(combo->count(), 5);
        QCOMPARE(combo->currentIndex(), 0);
        QVERIFY(combo->itemText(2).contains(QStringLiteral("Descr. VAT 3")));
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(combo, Qt::Key_Return);
        // Two Down presses reach item 2, which is stored as 2 and shown as rate 3. The cell shows
        // the stored index plus one, with the rate's description in its tooltip.
        QTRY_COMPARE(Data().m_pReparti[0].vat1, 2);  // VAT rate 3
        QCOMPARE(cell.data().toString(), QStringLiteral("3"));
        QVERIFY(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("Descr. VAT 3")));
    }

    // Typing a number in a choice cell chooses that number, also the one it already holds.
    void typingANumberChoosesIt_data() {
        // stored and chosen are department indexes as kept in the record; typed is the number the
        // grid shows, one higher.
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("chosen");
        QTest::newRow("1 over 1") << 0 << "1" << 0;
        QTest::newRow("1 over 5") << 4 << "1" << 0;
        QTest::newRow("12 in a row") << 0 << "12" << 11;
        // Typing the number the cell already holds keeps it: 3 over index 2.
        QTest::newRow("3 over 3") << 2 << "3" << 2;
        // 4, then 5, would make 45, past the list, so the search starts again at 5 and index 4 is
        // chosen.
        QTest::newRow("a number past the list starts again") << 0 << "45" << 4;
    }
    void typingANumberChoosesIt() {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(int, chosen);
        CTableGrid* grid = Open("plu");
        Data().m_pPlu[0].department = static_cast<unsigned char>(stored);
        const QModelIndex cell = Cell(grid, 0, 3);  // Depart Number
        ClickCell(grid, cell);
        // The first digit opens the cell's list, as typing over a cell does.
        QTest::keyClicks(grid->View(), typed.left(1));
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        QVERIFY(combo != nullptr);
        // The remaining digits go to the list, which extends the number as they come.
        QTest::keyClicks(combo, typed.mid(1));
        QTest::keyClick(combo, Qt::Key_Return);
        QTRY_COMPARE(Data().m_pPlu[0].department, chosen);
        QCOMPARE(cell.data().toString(), QString::number(chosen + 1));
    }

    // Typing over a cell whose price has all its decimals replaces it.
    void typingOverACompletePriceReplacesIt() {
        // Two decimals, and "1000,00" is already complete. The first '5' opens the editor and
        // replaces the whole price instead of being refused as a third decimal, so "500" is stored
        // without a prompt.
        CTableGrid* grid = Open("plu", 2);
        tm_test::Put(Data().m_pPlu[0].price, 12, "1000,00");
        const QModelIndex cell = Cell(grid, 0, 2);
        ClickCell(grid, cell);
        QTest::keyClicks(grid->View(), QStringLiteral("5"));
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != nullptr && editor != grid->View());
        QTest::keyClicks(editor, QStringLiteral("00"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(Text(Data().m_pPlu[0].price, 12), std::string("500"));
        QVERIFY(m_prompt->Entries().empty());
    }

    void checkBoxColumnTogglesWithAClick() {
        CTableGrid* grid = Open("plu");
        const QModelIndex cell = Cell(grid, 4, 4);  // Single beat
        QCOMPARE(cell.data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked);
        // The first click selects the cell. The second, 10 pixels inside its left edge, hits the
        // check box and stores 1.
        ClickCell(grid, cell);
        const QRect box = grid->View()->visualRect(cell);
        // The check box stands at the cell's left.
        QTest::mouseClick(grid->View()->viewport(), Qt::LeftButton, {},
                          QPoint(box.left() + 10, box.center().y()));
        QCOMPARE(Data().m_pPlu[4].singleBeat, 1);
        QCOMPARE(grid->Model()->index(4, 4).data(Qt::EditRole).toString(), QStringLiteral("1"));
    }

    void pasteABlockFromASpreadsheet() {
        CTableGrid* grid = Open("plu", 2);
        // As LibreOffice Calc copies two rows of three cells; Excel ends lines with CRLF.
        QApplication::clipboard()->setText(
            QStringLiteral("Espresso\t1,10\t2\r\n\"Cappuccino \"\"big\"\"\"\t1.50\t3\r\n"));
        // The anchor is record 0's Description, so the three pasted columns cover description,
        // price and department of two records.
        ClickCell(grid, Cell(grid, 0, 1));
        Key(grid, Qt::Key_V, Qt::ControlModifier);
        // On failure the message shows the last prompt's text.
        QVERIFY2(m_prompt->Entries().empty(),
                 m_prompt->Entries().empty() ? "" : m_prompt->Last().request.text.c_str());
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Espresso"));
        QCOMPARE(Text(Data().m_pPlu[0].price, 12), std::string("1,10"));
        // The quoted cell loses its outer quotes, and its doubled quotes become single ones.
        QCOMPARE(Text(Data().m_pPlu[1].description, 20), std::string("Cappuccino \"big\""));
        QCOMPARE(Text(Data().m_pPlu[1].price, 12), std::string("1.50"));
        // Departments by the numbers the pages show: department 2 is the second record.
        QCOMPARE(Data().m_pPlu[0].department, 1);
        QCOMPARE(Data().m_pPlu[1].department, 2);
        // The third record is untouched, and the pasted 2 x 3 block is left selected.
        QCOMPARE(Text(Data().m_pPlu[2].description, 20), std::string("Description 3"));
        QCOMPARE(grid->View()->selectionModel()->selectedIndexes().size(), 6);
        // One paste is one step to undo.
        QCOMPARE(m_panel->UndoStack()->count(), 1);
        Key(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Description 1"));
        // The undo puts back the defaults: "Description 1", price "0" and department 0.
        QCOMPARE(Text(Data().m_pPlu[1].price, 12), std::string("0"));
        QCOMPARE(Data().m_pPlu[1].department, 0);
    }

    // The reason of a refusal in the shown language; the value as typed stays as it was.
    void refusalsSpeakTheShownLanguage() {
        // A translator holding a template for the FieldRuleStrings entry, whose lookup answers any
        // request with the same translated template. It is installed only around SetCells and
        // removed before any check, so a failing check cannot leave it installed.
        const tm_platform::ShownTextTranslator italian(
            {{"FieldRuleStrings", "not a number: %s is not allowed"}},
            [](const std::string&, const std::string&) -> std::optional<std::string> {
                return std::string("non \xC3\xA8 un numero: %s non \xC3\xA8 ammesso");
            });
        tm_dialog::SetShownTextTranslators(nullptr, &italian);
        CTableGrid* grid = Open("plu");
        std::vector<CTableGridModel::CellRefusal> refused;
        const bool taken = grid->Model()->SetCells({{1, 2, QStringLiteral("abc")}},
                                                   QStringLiteral("Paste"), &refused);
        tm_dialog::SetShownTextTranslators(nullptr, nullptr);
        QVERIFY(!taken);
        QCOMPARE(refused.size(), std::size_t(1));
        // The refused value in quotes, followed by the translated template with %s replaced by the
        // refused character.
        QCOMPARE(refused.front().text,
                 QString::fromUtf8("\"abc\": non \xC3\xA8 un numero: 'a' non \xC3\xA8 ammesso"));
    }

    // A paste is applied whole or not at all, and a refused one lists every refused cell.
    void refusedPasteChangesNothing_data() {
        // Each row holds the clipboard block, the record of the anchor cell in the Description
        // column, and the whole warning expected.
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("message");
        // One bad price in the middle row refuses the whole block. The message counts the refused
        // cells and lists each of them.
        QTest::newRow("one bad price")
            << "A\t1\nB\tabc\nC\t3\n"
            << 0
            << "Nothing was pasted: the table refused 1 cell.\nPlu 2, Price: \"abc\": not a "
               "number: 'a' is not allowed";
        // Both refusals are listed: the '@' in the first description, and the decimal in the
        // second price of a document without decimals.
        QTest::newRow("two bad cells")
            << "A@\t1\nB\t1,5\n"
            << 0
            << "Nothing was pasted: the table refused 2 cells.\nPlu 1, Description: \"A@\": the "
               "character '@' is not in the register's set\nPlu 2, Price: \"1,5\": no decimals "
               "are allowed here";
        // Department numbers are checked against the document's 20; 0 means none.
        QTest::newRow("department beyond the document's")
            << "A\t1\t30\n"
            << 0
            << "Nothing was pasted: the table refused 1 cell.\nPlu 1, Depart Number: \"30\": "
               "department 30 is not one of the document's 20 departments (0 is none)";
        // Record 10 is Plu 11. An empty description beside a price of 5 is refused.
        QTest::newRow("a price without a description")
            << "\t5\n"
            << 10
            << "Nothing was pasted: the table refused 1 cell.\nPlu 11, Price: a PLU with a price "
               "needs a description";
        // From record 298 only 2 of the 300 rows are left, and from Description 4 of the 5
        // columns, so a 3 x 1 block does not fit.
        QTest::newRow("past the last record")
            << "A\nB\nC\n"
            << 298
            << "Nothing was pasted: a block of 3 x 1 cells does not fit from Plu 299, "
               "Description, where the grid has 2 x 4 cells left.";
        // Five columns against the four left from Description.
        QTest::newRow("past the last column")
            << "A\t1\t2\t0\t9\n"
            << 0
            << "Nothing was pasted: a block of 1 x 5 cells does not fit from Plu 1, "
               "Description, where the grid has 300 x 4 cells left.";
    }
    void refusedPasteChangesNothing() {
        QFETCH(QString, block);
        QFETCH(int, record);
        QFETCH(QString, message);
        CTableGrid* grid = Open("plu");
        // A copy of every record, taken before the paste.
        const std::vector<RecPlu> before = Data().m_pPlu;
        QApplication::clipboard()->setText(block);
        const QModelIndex anchor = Cell(grid, record, 1);
        grid->View()->scrollTo(anchor);
        ClickCell(grid, anchor);
        Key(grid, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(m_prompt->Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(m_prompt->Last().request.icon, PromptIcon::Warning);
        // memcmp compares each whole RecPlu, so a change to any byte of any record fails the test.
        for (std::size_t k = 0; k < Data().m_pPlu.size(); ++k)
            QVERIFY(std::memcmp(&Data().m_pPlu[k], &before[k], sizeof(RecPlu)) == 0);
        // A refused paste shows one warning, leaves the document unmodified and pushes no undo
        // step.
        QVERIFY(!m_ctx->IsModified());
        QCOMPARE(m_panel->UndoStack()->count(), 0);
    }

    void oneValueFillsTheSelection() {
        CTableGrid* grid = Open("plu");
        // A one-cell clipboard fills every selected cell. The Shift-click selects the prices of
        // records 0 to 3, and record 4 keeps 0.
        QApplication::clipboard()->setText(QStringLiteral("5\n"));
        ClickCell(grid, Cell(grid, 0, 2));
        ClickCell(grid, Cell(grid, 3, 2), Qt::ShiftModifier);
        Key(grid, Qt::Key_V, Qt::ControlModifier);
        for (int k = 0; k < 4; ++k) QCOMPARE(Text(Data().m_pPlu[k].price, 12), std::string("5"));
        QCOMPARE(Text(Data().m_pPlu[4].price, 12), std::string("0"));
    }

    void copyTheSelectionAsTabSeparatedText() {
        CTableGrid* grid = Open("plu");
        // A tab inside a description makes the copied cell quoted.
        tm_test::Put(Data().m_pPlu[1].description, 20, "Tab\there");
        Data().m_pPlu[2].singleBeat = 1;
        ClickCell(grid, Cell(grid, 1, 0));
        ClickCell(grid, Cell(grid, 2, 4), Qt::ShiftModifier);
        Key(grid, Qt::Key_C, Qt::ControlModifier);
        // One line per row, cells separated by tabs, each line ending in \n. The check box column
        // copies as 0 or 1.
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("2\t\"Tab\there\"\t0\t1\t0\n3\tDescription 3\t0\t1\t1\n"));
        // Pasted back where it came from, it changes nothing and is accepted.
        Key(grid, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(m_prompt->Entries().empty());
        // No cell changed, so no prompt comes and no undo step is pushed.
        QCOMPARE(m_panel->UndoStack()->count(), 0);
    }

    void deleteClearsTheSelectedTexts() {
        CTableGrid* grid = Open("operators");
        ClickCell(grid, Cell(grid, 0, 1));
        ClickCell(grid, Cell(grid, 1, 1), Qt::ShiftModifier);
        // Delete empties the names of records 0 and 1; record 2 keeps its own.
        Key(grid, Qt::Key_Delete);
        QCOMPARE(Text(Data().m_pOperatori[0].name, 20), std::string());
        QCOMPARE(Text(Data().m_pOperatori[1].name, 20), std::string());
        QCOMPARE(Text(Data().m_pOperatori[2].name, 20), std::string("Operator 3"));
    }

    void undoAndRedoWithTheKeys() {
        CTableGrid* grid = Open("plu");
        TypeInCell(grid, 0, 1, QStringLiteral("First"));
        TypeInCell(grid, 0, 1, QStringLiteral("Second"));
        // Two edits make two undo steps.
        QCOMPARE(m_panel->UndoStack()->count(), 2);
        Key(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("First"));
        QCOMPARE(Shown(grid, 0, 1), QStringLiteral("First"));
        Key(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Description 1"));
        // Ctrl+Y and Ctrl+Shift+Z both redo.
        Key(grid, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("First"));
        Key(grid, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Second"));
        // The panel's button undoes too, and says what.
        auto* undo = m_panel->findChild<QToolButton*>(QStringLiteral("gridUndo"));
        QVERIFY(undo->defaultAction()->text().contains(QStringLiteral("Plu 1, Description")));
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("First"));
        QVERIFY(m_prompt->Entries().empty());
    }

    void undoRefusesRecordsChangedSince() {
        CTableGrid* grid = Open("plu");
        TypeInCell(grid, 0, 1, QStringLiteral("Grid"));
        // A page (or a load) changes the record afterwards.
        tm_test::Put(Data().m_pPlu[0].description, 20, "Page");
        // The undo is refused: the record keeps "Page", one prompt explains why, and the step is
        // dropped, leaving the stack empty.
        Key(grid, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Page"));
        QCOMPARE(m_prompt->Texts(),
                 std::vector<std::string>{"This step cannot be undone: its records have been "
                                          "changed since, by a page, a load, a paste or an "
                                          "import."});
        QCOMPARE(m_panel->UndoStack()->count(), 0);
    }

    void filterNarrowsTheRows_data() {
        // Each row holds the table, the filter text and the record numbers expected to remain, in
        // order.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("PLU description") << "plu"
                                         << "description 1" << QStringList{"1", "10"};
        QTest::newRow("client VAT number") << "clients"
                                           << "P-VAT 42" << QStringList{"42"};
        QTest::newRow("nothing matches") << "operators"
                                         << "nobody" << QStringList{};
    }
    void filterNarrowsTheRows() {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QStringList, numbers);
        CTableGrid* grid = Open(table.toStdString());
        // The filter edit is clicked to take focus before typing.
        QTest::mouseClick(grid->FilterEdit(), Qt::LeftButton);
        QTest::keyClicks(grid->FilterEdit(), typed);
        QStringList shown;
        for (int row = 0; row < grid->Proxy()->rowCount(); ++row) shown << Shown(grid, row, 0);
        QCOMPARE(shown, numbers);
        auto* count = grid->findChild<QLabel*>(QStringLiteral("gridCount"));
        // The count label begins with the number of rows shown, followed by " of ".
        QVERIFY(count->text().startsWith(QString::number(numbers.size()) + " of "));
        // An edit in a filtered grid lands in the record shown.
        if (!numbers.isEmpty()) {
            // numbers.front() is a record number counted from 1. Subtracting 1 gives the record
            // index, which TypeInCell maps through the filter.
            TypeInCell(grid, numbers.front().toInt() - 1, 1, QStringLiteral("X"));
            QCOMPARE(grid->Model()->index(numbers.front().toInt() - 1, 1).data().toString(),
                     QStringLiteral("X"));
        }
    }

    void sortingByAColumnKeepsTheNumbers() {
        CTableGrid* grid = Open("plu", 2);
        // Prices with a comma decimal, compared as numbers: 100 > 10,50 > 9. The other records
        // keep 0.
        tm_test::Put(Data().m_pPlu[0].price, 12, "10,50");
        tm_test::Put(Data().m_pPlu[1].price, 12, "9");
        tm_test::Put(Data().m_pPlu[2].price, 12, "100");
        // The records were changed directly, so the model is refreshed before sorting.
        grid->Model()->Refresh();
        QHeaderView* header = grid->View()->horizontalHeader();
        // x is the centre of the Price column's header section.
        const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        // The first click may sort ascending; if so, a second click turns the sort to descending.
        if (header->sortIndicatorOrder() == Qt::AscendingOrder)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(x, header->height() / 2));
        // Highest price first, compared as numbers; each row keeps its record's number.
        QCOMPARE(Shown(grid, 0, 0), QStringLiteral("3"));
        QCOMPARE(Shown(grid, 1, 0), QStringLiteral("1"));
        QCOMPARE(Shown(grid, 2, 0), QStringLiteral("2"));
        // An edit on a sorted row reaches its record.
        TypeInCell(grid, 0, 1, QStringLiteral("Ten fifty"));
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Ten fifty"));
    }

    void frozenGridNeitherReadsNorWritesAndStaysShown() {
        CTableGrid* grid = Open("plu");
        // Freezing keeps the shown values, refuses writes through SetCells and stops reading the
        // records.
        m_panel->SetFrozen(true);
        // What it showed stays on screen (a job's port chooser leaves the grid whole) ...
        QCOMPARE(Shown(grid, 0, 1), QStringLiteral("Description 1"));
        std::vector<CTableGridModel::CellRefusal> refused;
        QVERIFY(!grid->Model()->SetCells({{0, 1, QStringLiteral("X")}}, QString(), &refused));
        QCOMPARE(Text(Data().m_pPlu[0].description, 20), std::string("Description 1"));
        // ... and the records the worker writes meanwhile are not read until it is done.
        std::memcpy(Data().m_pPlu[0].description, "Loaded", 7);
        QCOMPARE(Shown(grid, 0, 1), QStringLiteral("Description 1"));
        // Unfreezing reads the records again, so the new description appears.
        m_panel->SetFrozen(false);
        QCOMPARE(Shown(grid, 0, 1), QStringLiteral("Loaded"));
    }

  private:
    std::unique_ptr<RecordingPrompt> m_prompt;
    std::unique_ptr<ScopedPrompt> m_scoped;
    // Set by Open or by messagesGrid; the panel is built over it.
    std::unique_ptr<tm_pages::LocalPageContext> m_ctx;
    std::unique_ptr<CTableGridPanel> m_panel;
};

QTEST_MAIN(GridTest)
#include "GridTest.moc"
