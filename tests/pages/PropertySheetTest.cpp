// The sheet: which pages a document shows and in which order, page activation and leaving,
// the refresh after a document update, the frame's accelerators inside a page and the
// scrolling container.

#include <QAction>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>
#include <memory>

#include "PagesFixture.h"
#include "pages/MyPropertySheet.h"
#include "pages/PpCopertina.h"
#include "pages/PropDimModulo.h"
#include "pages/PropOperatori.h"
#include "pages/PropReparti.h"
#include "pages/SheetScrollWnd.h"
#include "platform/Prompt.h"

using tm_platform::RecordingPrompt;
using tm_platform::ScopedPrompt;
using tm_test::Find;

namespace {

// Builds the captions in tab order, so pages that are bound to the sheet but never added as tabs
// do not appear in the list.
QStringList Tabs(const CMyPropertySheet& sheet) {
    QStringList tabs;
    for (int i = 0; i < sheet.count(); ++i) tabs << sheet.tabText(i);
    return tabs;
}

// The eight tabs every row of the table expects last, in this order, after any pages that depend
// on nationality or version.
const QStringList kTail{QStringLiteral("VAT Rate"),        QStringLiteral("Modifier"),
                        QStringLiteral("Receipt heading"), QStringLiteral("Form Size"),
                        QStringLiteral("Euro exchange"),   QStringLiteral("Messages"),
                        QStringLiteral("Options A"),       QStringLiteral("Options B")};
// The four tabs every row of the table expects first, before any pages that depend on nationality
// or version.
const QStringList kHead{QStringLiteral("Document note"), QStringLiteral("Departements"),
                        QStringLiteral("Plu"), QStringLiteral("Customer")};

}  // namespace

class PropertySheetTest : public QObject {
    Q_OBJECT

  private slots:
    // Each test gets a new recorder, so the prompts it inspects are only the ones its own sheet
    // raised.
    void init() {
        m_prompt = std::make_unique<RecordingPrompt>();
        m_scoped = std::make_unique<ScopedPrompt>(*m_prompt);
    }
    // Only the ScopedPrompt is released here. When init then replaces m_prompt, no ScopedPrompt is
    // left referring to the recorder being destroyed.
    void cleanup() { m_scoped.reset(); }

    // Nationality is passed as a number. Only 10 and 30 map to fixtures, so the ESPANA row (40)
    // and the FRANCE row (60) build their own Nationality. For example, ITALY 2.1 adds only
    // Convention between head and tail, while 2.2 adds Society and Ticket day before it.
    void tabsFollowNationalityAndVersion_data() {
        QTest::addColumn<int>("nationality");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("ESPANA") << 40 << "2.1" << (kHead + kTail);
        QTest::newRow("ITALY 2.1")
            << 10 << "2.1" << (kHead + QStringList{QStringLiteral("Convention")} + kTail);
        QTest::newRow("ITALY 2.2")
            << 10 << "2.2"
            << (kHead +
                QStringList{QStringLiteral("Society"), QStringLiteral("Ticket day"),
                            QStringLiteral("Convention")} +
                kTail);
        QTest::newRow("SWEDISH 2.2")
            << 30 << "2.2"
            << (kHead +
                QStringList{QStringLiteral("Society"), QStringLiteral("Ticket day"),
                            QStringLiteral("Convention")} +
                kTail);
        QTest::newRow("FRANCE 2.2") << 60 << "2.2" << (kHead + kTail);
    }
    void tabsFollowNationalityAndVersion() {
        QFETCH(int, nationality);
        QFETCH(QString, version);
        QFETCH(QStringList, tabs);
        tm_pages::LocalPageContext ctx;
        // Any code other than 10 or 30 gets an "OTHER" Nationality carrying that code. This means
        // the 40 row does not use kEspana.
        const tm_test::Nationality nat =
            nationality == 10   ? tm_test::kItaly
            : nationality == 30 ? tm_test::kSwedish
                                : tm_test::Nationality{"OTHER", nationality, "2.1", 600, 0, "1"};
        // The QByteArray behind constData() is a temporary that lives only until the end of this
        // statement.
        tm_test::FillNewDocument(ctx, nat, 0, version.toLatin1().constData());
        CMyPropertySheet sheet(ctx);
        QCOMPARE(Tabs(sheet), tabs);
        // The operator page is built and bound, never shown.
        QVERIFY(sheet.Operatori() != nullptr);
        QVERIFY(!Tabs(sheet).contains(QStringLiteral("Operator")));
        // A result of -1 shows the page is not a tab under some other caption: it is absent from
        // the tab bar altogether.
        QCOMPARE(sheet.indexOf(sheet.Operatori()), -1);
        QVERIFY(!sheet.Operatori()->isVisible());
    }

    // The set of pages is fixed when the sheet is built. A version change followed by a refresh
    // and a page change leaves the tab list identical.
    void pagesAreNotAddedOrRemovedLater() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        CMyPropertySheet sheet(ctx);
        const QStringList before = Tabs(sheet);
        ctx.Data().m_strVersione = "2.0";
        sheet.RefreshActivePage();
        sheet.SetActivePage(1);
        QCOMPARE(Tabs(sheet), before);
    }

    // Looking at the note and leaving it changes nothing; a typed note is taken and marks.
    void leavingTheNotePageMarksOnlyATypedNote() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        CMyPropertySheet sheet(ctx);
        QVERIFY(tm_test::ShowActive(&sheet));
        // The note field on the cover page; the fixture gives it "Note.." and the country and
        // version fields below.
        auto* note = Find<QPlainTextEdit>(sheet.Copertina(), 1085);
        QCOMPARE(note->toPlainText(), QStringLiteral("Note.."));
        QCOMPARE(Find<QLineEdit>(sheet.Copertina(), 1025)->text(), QStringLiteral("ITALY"));
        QCOMPARE(Find<QLineEdit>(sheet.Copertina(), 1114)->text(), QStringLiteral("2.2"));
        QVERIFY(!ctx.IsModified());
        // A real click on the tab bar takes the same leave-and-activate path a user takes, not
        // just SetActivePage.
        QTest::mouseClick(sheet.tabBar(), Qt::LeftButton, {}, sheet.tabBar()->tabRect(1).center());
        QCOMPARE(sheet.currentIndex(), 1);
        QVERIFY(!ctx.IsModified());
        QCOMPARE(ctx.m_strNota, std::string("Note.."));
        // A typed note goes back into the document when the page is left.
        sheet.SetActivePage(0);
        note->setFocus();
        note->moveCursor(QTextCursor::End);
        QTest::keyClicks(note, QStringLiteral(" more"));
        // The flag is cleared after typing, so the check after leaving proves that the leave, not
        // the keystrokes, marked the document.
        ctx.SetModifiedFlag(false);
        // SetActivePage returns true only when the current page accepts being left.
        QVERIFY(sheet.SetActivePage(2));
        QCOMPARE(ctx.m_strNota, std::string("Note.. more"));
        QVERIFY(ctx.IsModified());
    }

    void aPageWithARefusedNumberKeepsTheSheet() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        CMyPropertySheet sheet(ctx);
        QVERIFY(tm_test::ShowActive(&sheet));
        QVERIFY(sheet.SetActivePage(1));
        auto* goTo = Find<QLineEdit>(sheet.Reparti(), 1020);
        // 25 is outside the 1 to 20 range named in the refusal below.
        goTo->setText(QStringLiteral("25"));
        // Clearing here makes front() the refusal raised by the leave attempt.
        m_prompt->Clear();
        QVERIFY(!sheet.SetActivePage(2));
        QCOMPARE(sheet.currentIndex(), 1);
        QCOMPARE(sheet.GetActivePage(), sheet.Reparti());
        QCOMPARE(m_prompt->Texts().front(),
                 std::string("Please enter an integer between 1 and 20."));
        // The refused field gets the focus back, so the user can correct it in place.
        QCOMPARE(QApplication::focusWidget(), goTo);
        goTo->setText(QStringLiteral("3"));
        // A value within range lets the same leave succeed.
        QVERIFY(sheet.SetActivePage(2));
    }

    void refreshShowsNewRecordsOnTheActivePage() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        CMyPropertySheet sheet(ctx);
        QVERIFY(tm_test::ShowActive(&sheet));
        QVERIFY(sheet.SetActivePage(1));
        // Writes straight into the 20-character description of the first record, bypassing the
        // page, as a load from a device would.
        tm_test::Put(ctx.Data().m_pReparti[0].description1, 20, "Loaded from device");
        // The refresh reloads the controls of the active page and keeps the sheet on the same tab.
        sheet.RefreshActivePage();
        QCOMPARE(sheet.currentIndex(), 1);
        QCOMPARE(Find<QLineEdit>(sheet.Reparti(), 1002)->text(),
                 QStringLiteral("Loaded from device"));

        // Form sizes show new values only when the page is activated again.
        const int formSize = sheet.indexOf(sheet.DimModulo());
        QVERIFY(sheet.SetActivePage(formSize));
        auto* length = Find<QLineEdit>(sheet.DimModulo(), 1051);
        // Form sizes are stored in eighths of a millimetre and shown with three decimals: 1218 / 8
        // = 152.250.
        QCOMPARE(length->text(), QStringLiteral("152.250"));
        ctx.Data().m_Opzioni.dimModulo.formLength = 2000;
        sheet.RefreshActivePage();
        // A refresh on this page does not reload it.
        QCOMPARE(length->text(), QStringLiteral("152.250"));
        QVERIFY(sheet.SetActivePage(0));
        // Leaving the page and activating it again rereads the record: 2000 / 8 = 250.000.
        QVERIFY(sheet.SetActivePage(formSize));
        QCOMPARE(length->text(), QStringLiteral("250.000"));
    }

    void refreshDoesNotStoreWhatTheControlsShowed() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        CMyPropertySheet sheet(ctx);
        QVERIFY(tm_test::ShowActive(&sheet));
        QVERIFY(sheet.SetActivePage(1));
        // The focus stands in a field other than the first when the records are replaced.
        auto* second = Find<QLineEdit>(sheet.Reparti(), 1003);
        second->setFocus();
        // QTRY_COMPARE waits, because the focus change can take effect only after the window's
        // activation events.
        QTRY_COMPARE(QApplication::focusWidget(), second);
        tm_test::Put(ctx.Data().m_pReparti[0].description2, 20, "From the register");
        sheet.RefreshActivePage();
        // The document still holds the new text. The refresh did not write back the old text that
        // the focused control showed.
        QCOMPARE(tm_test::Text(ctx.Data().m_pReparti[0].description2, 20),
                 std::string("From the register"));
        QCOMPARE(second->text(), QStringLiteral("From the register"));
    }

    void frameAcceleratorsWorkInsideAPage() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        QMainWindow frame;
        // The Ctrl+L shortcut belongs to the frame, not to the sheet or the page.
        auto* load = new QAction(QStringLiteral("Load"), &frame);
        load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        frame.addAction(load);
        auto* sheet = new CMyPropertySheet(ctx);
        frame.setCentralWidget(sheet);
        QVERIFY(tm_test::ShowActive(&frame));
        QVERIFY(sheet->SetActivePage(1));
        auto* description = Find<QLineEdit>(sheet->Reparti(), 1002);
        description->setFocus();
        QSignalSpy triggered(load, &QAction::triggered);
        // The key goes to a line edit inside the page. It must reach the frame's action instead of
        // being typed.
        QTest::keyClick(description, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(triggered.count(), 1);
        // The field still holds its fixture text, so the key was not taken as input.
        QCOMPARE(description->text(), QStringLiteral("Dep. Descr. 1 1"));
    }

    void containerScrollsAWiderSheet() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kItaly);
        QWidget view;
        auto* container = new CSheetScrollWnd;
        // Creates the container with its geometry, parent and id; the object name below is derived
        // from the id.
        QVERIFY(container->Create(QRect(10, 16, 300, 200), &view, 1118));
        auto* sheet = new CMyPropertySheet(ctx);
        container->AttachSheet(sheet, false);
        QCOMPARE(container->GetSheet(), sheet);
        QCOMPARE(container->objectName(), QStringLiteral("id1118"));
        QCOMPARE(container->geometry(), QRect(10, 16, 300, 200));
        // The view is larger than the container, so only the container's 300x200 limits the sheet.
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QSize sheetSize = sheet->size();
        // The sheet keeps its natural size, larger than the viewport in both directions, so both
        // scroll bars are needed.
        QVERIFY(sheetSize.width() > 300 && sheetSize.height() > 200);
        QScrollBar* bar = container->horizontalScrollBar();
        QVERIFY(bar->isVisible());
        QVERIFY(container->verticalScrollBar()->isVisible());
        bar->setValue(40);
        // Scrolling moves the sheet by the negative of the bar's value: 40 gives an x of -40.
        QCOMPARE(sheet->pos().x(), -40);
        QCOMPARE(sheet->size(), sheetSize);  // scrolling never resizes the sheet
        // Grown to hold the whole sheet, the container needs no bars.
        container->resize(sheetSize + QSize(40, 40));
        // QTRY_VERIFY is needed because the scroll bars update only after the resize is laid out.
        QTRY_VERIFY(!container->horizontalScrollBar()->isVisible());
        QCOMPARE(sheet->pos(), QPoint(0, 0));
    }

    void attachingWithTheFlagSizesTheContainerToTheSheet() {
        tm_pages::LocalPageContext ctx;
        tm_test::FillNewDocument(ctx, tm_test::kEspana);
        QWidget view;
        auto* container = new CSheetScrollWnd;
        container->Create(QRect(0, 0, 100, 100), &view, 1118);
        auto* sheet = new CMyPropertySheet(ctx);
        // With the flag set, the container is grown to at least the sheet's size, even though it
        // was created at 100x100.
        container->AttachSheet(sheet, true);
        QVERIFY(container->width() >= sheet->width());
        QVERIFY(container->height() >= sheet->height());
    }

  private:
    // Records every prompt the pages raise, for the tests to inspect.
    std::unique_ptr<RecordingPrompt> m_prompt;
    // Declared after m_prompt, so member destruction releases it before the recorder it refers to.
    std::unique_ptr<ScopedPrompt> m_scoped;
};

// QTEST_MAIN creates the application and runs each private slot as a test. It calls init and
// cleanup around each one and feeds the rows of any _data slot.
QTEST_MAIN(PropertySheetTest)
#include "PropertySheetTest.moc"
