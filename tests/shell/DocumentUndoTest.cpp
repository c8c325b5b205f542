// One undo for the document: a page's edit, a grid edit and an import are steps of one stack,
// taken back and again from the Edit menu under their names; the pages and grids show each
// step, the modified mark follows the stack back to the saved state, and a load from the
// register (records changed behind the stack) leaves nothing to undo.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QUndoStack>
#include <QtTest>
#include <cstring>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/DocumentUndo.h"
#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"
#include "pages/PpPlu.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "pages/TableGridPanel.h"
#include "pages/TableGridView.h"
#include "shell/ChildFrame.h"
#include "shell/CommandIds.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DialogTableChoice.h"
#include "shell/DocumentHandle.h"
#include "shell/FileDialogs.h"
#include "shell/MainFrame.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using namespace tm_test;
using tm_dialog::IdName;

namespace {

// Picks the nationality and accepts the currency dialog's default answer.
void AnswerNewDocument(const QString& name) {
    WhenModal<CDialogNationality>([name](CDialogNationality* dialog) {
        auto* list = dialog->findChild<QListWidget*>(IdName(1022));
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).front());
        WhenModal<CDialogCurrency>([](CDialogCurrency* currency) {
            currency->findChild<QPushButton*>(IdName(1))->click();
        });
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

// Selects the table by its item data, not its shown text, and then accepts. An unknown key makes
// findData return -1, which clears the choice.
void AnswerTable(const QString& table) {
    WhenModal<CDialogTableChoice>([table](CDialogTableChoice* dialog) {
        QComboBox* list = dialog->TableList();
        list->setCurrentIndex(list->findData(table));
        dialog->findChild<QPushButton*>(IdName(1))->click();
    });
}

CTillmateDoc& DocOf(DocumentHandle* handle) {
    // Reaches the program document through the handle's ProgramDocument pointer.
    return *handle->Document().ProgramDocument();
}

QString PluText(DocumentHandle* handle, int record) {
    // Reads a fixed-size PLU description as text of at most 20 characters. The record number must
    // be a valid index into m_pPlu.
    return tm_pages::FieldText(DocOf(handle).m_pPlu[static_cast<std::size_t>(record)].description,
                               20);
}

}  // namespace

class DocumentUndoTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        m_settings = std::make_unique<IsolatedSettings>();
        PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
    }
    void cleanup() {
        tm_shell::SetFileChooser({});
        if (m_app)
            for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
        m_app.reset();
        m_installed.reset();
        m_settings.reset();
    }

    void pageGridAndImportAreStepsOfOneStack();
    void aLoadLeavesNothingToUndo();

  private:
    // The frame is shown and activated because the mouse clicks, key clicks and focus changes
    // later in the test need an active window. qFatal ends the run when either setup step fails.
    DocumentHandle* NewItaly() {
        AnswerNewDocument("ITALY");
        DocumentHandle* document = m_app->OnFileNew();
        if (document == nullptr) qFatal("no new document");
        m_app->GetMainFrame()->show();
        m_app->GetMainFrame()->activateWindow();
        if (!QTest::qWaitForWindowActive(m_app->GetMainFrame())) qFatal("not active");
        return document;
    }
    CMainFrame* Frame() { return m_app->GetMainFrame(); }
    QString MenuText(int id) {
        // Refreshes first, since action texts and enablement are only updated by UpdateCommandUI.
        // The Undo text names the step on top of the stack.
        Frame()->UpdateCommandUI();
        return Frame()->Action(id)->text();
    }
    void Run(int id) {
        Frame()->UpdateCommandUI();
        // Fails with the action's text instead of triggering a disabled action, which would do
        // nothing.
        QVERIFY2(Frame()->Action(id)->isEnabled(), qPrintable(Frame()->Action(id)->text()));
        Frame()->Action(id)->trigger();
    }

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
};

void DocumentUndoTest::pageGridAndImportAreStepsOfOneStack() {
    DocumentHandle* document = NewItaly();
    const QString saved = m_settings->Root() + "/shop.kxn";
    // Saves first, so that three undos later the document must read as unmodified again.
    QVERIFY(document->DoSave(saved, nullptr));
    QVERIFY(!document->IsModified());
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo\tCtrl+Z"));
    QVERIFY(!Frame()->Action(ID_EDIT_UNDO)->isEnabled());
    // The description before any edit, to compare with after the undos.
    const QString first = PluText(document, 0);

    // A page's edit, stored as its field loses the focus.
    CTillmateView* view = document->Frames().front()->GetView();
    CMyPropertySheet* sheet = view->GetSheet();
    CPpPlu* plu = sheet->Plu();
    QVERIFY(sheet->SetActivePage(sheet->indexOf(plu)));
    auto* description = plu->findChild<QLineEdit*>(tm_pages::IdName(1005));
    QVERIFY(description != nullptr);
    QTest::mouseClick(description, Qt::LeftButton);
    description->selectAll();
    QTest::keyClicks(description, QStringLiteral("ON THE PAGE"));
    // Typing not yet stored is the field's own to undo.
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo\tCtrl+Z"));
    // Tab takes the focus away, which stores the field and pushes one step named for the page.
    QTest::keyClick(description, Qt::Key_Tab);
    QCOMPARE(PluText(document, 0), QStringLiteral("ON THE PAGE"));
    // QTRY, because the step's name appears only after events are processed.
    QTRY_COMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Edit Plu\tCtrl+Z"));

    // A grid edit and an import.
    Run(ID_VIEW_GRID);
    CTableGrid* grid = view->GridPanel()->Grid("plu");
    // Row 1, column 1 is PLU 2's description, since rows count from 0 and PLU numbers from 1, as
    // the step's name shows.
    QVERIFY(grid->Model()->setData(grid->Model()->index(1, 1), QStringLiteral("IN THE GRID")));
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Edit Plu 2, Description\tCtrl+Z"));
    const QString csv = m_settings->Root() + "/plu.csv";
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Header and one CRLF row: PLU number 3 lands in record index 2.
    file.write("number,description\r\n3,IMPORTED\r\n");
    file.close();
    // Only the import question gets the file; any other file question gets an empty answer.
    tm_shell::SetFileChooser([csv](QWidget*, FileQuestion question, const QString&) {
        return question == FileQuestion::ImportTable ? csv : QString();
    });
    AnswerTable("plu");
    Run(ID_FILE_IMPORT_TABLE);
    QCOMPARE(PluText(document, 2), QStringLiteral("IMPORTED"));
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Import Plu\tCtrl+Z"));
    // Page edit, grid edit and import: three steps on the one stack.
    QCOMPARE(document->Undo()->Stack()->count(), 3);

    // Back step by step, the grid showing each; the last undo is the saved document again.
    Run(ID_EDIT_UNDO);
    // Undoing the import brings back the new document's own text for record 3, and the grid shows
    // it too.
    QCOMPARE(PluText(document, 2), QStringLiteral("Description 3"));
    QCOMPARE(grid->Model()->index(2, 1).data().toString(), QStringLiteral("Description 3"));
    QCOMPARE(MenuText(ID_EDIT_REDO), QStringLiteral("&Redo Import Plu\tCtrl+Y"));
    Run(ID_EDIT_UNDO);
    QCOMPARE(PluText(document, 1), QStringLiteral("Description 2"));
    // One step is still above the saved state, so the document is still modified.
    QVERIFY(document->IsModified());
    Run(ID_EDIT_UNDO);
    QCOMPARE(PluText(document, 0), first);
    QVERIFY(!document->IsModified());
    // The child frame's modified mark follows the stack as well.
    QVERIFY(!document->Frames().front()->isWindowModified());
    // The page shows it too.
    Run(ID_VIEW_GRID);
    QCOMPARE(description->text(), first);

    // Again, with the keys.
    Frame()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Frame()));
    QTest::mouseClick(description, Qt::LeftButton);
    // Ctrl+Y in the page field redoes the document's first step, the page edit.
    QTest::keyClick(description, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(PluText(document, 0), QStringLiteral("ON THE PAGE"));
    QCOMPARE(description->text(), QStringLiteral("ON THE PAGE"));
    QVERIFY(document->IsModified());
    // No step along the way raised a prompt.
    QVERIFY(m_prompt.Entries().empty());
}

void DocumentUndoTest::aLoadLeavesNothingToUndo() {
    DocumentHandle* document = NewItaly();
    CTillmateView* view = document->Frames().front()->GetView();
    Run(ID_VIEW_GRID);
    CTableGrid* grid = view->GridPanel()->Grid("plu");
    QVERIFY(grid->Model()->setData(grid->Model()->index(0, 1), QStringLiteral("EDITED")));
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo Edit Plu 1, Description\tCtrl+Z"));
    // A load writes the records as the register holds them and asks the views to show them.
    std::memcpy(DocOf(document).m_pPlu[0].description, "FROM THE REGISTER", 18);
    document->SetModifiedFlag(true);
    // The refresh is handled later, so QTRY waits for the stack to be cleared.
    document->PostRefresh(0, 1);
    QTRY_COMPARE(document->Undo()->Stack()->count(), 0);
    QCOMPARE(MenuText(ID_EDIT_UNDO), QStringLiteral("&Undo\tCtrl+Z"));
    QVERIFY(!Frame()->Action(ID_EDIT_UNDO)->isEnabled());
    // The stack is empty, yet the document stays modified: the load is a change to save, not a
    // step to undo.
    QVERIFY(document->IsModified());
    QCOMPARE(PluText(document, 0), QStringLiteral("FROM THE REGISTER"));
}

QTEST_MAIN(DocumentUndoTest)
#include "DocumentUndoTest.moc"
