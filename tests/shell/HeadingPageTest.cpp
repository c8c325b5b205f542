// The receipt heading page of a document in the program's window: a line is chosen for editing
// by a real double click on it, wherever the focus was before.

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"
#include "pages/PropIntestazRicevuta.h"
#include "shell/ChildFrame.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentHandle.h"
#include "shell/MainFrame.h"
#include "shell/TillmateDocument.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using namespace tm_test;
using tm_dialog::IdName;

namespace {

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

// A double click on the line's own place in the list: the double-click event on the list's
// viewport, or the whole sequence the window system gives (press, release, press, double
// click, release) through the program's window.
enum class Click { OnViewport, ThroughWindow };
void DoubleClickLine(QListWidget* lines, int row, Click how = Click::OnViewport) {
    lines->scrollToItem(lines->item(row));
    const QPoint at = lines->visualItemRect(lines->item(row)).center();
    // The user scrolls the sheet to the line first when the window is small.
    for (QWidget* up = lines->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            const QPoint inSheet = lines->viewport()->mapTo(area->widget(), at);
            area->ensureVisible(inSheet.x(), inSheet.y());
            break;
        }
    }
    if (how == Click::OnViewport) {
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    QWidget* window = lines->window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                       lines->viewport()->mapTo(window, at));
}

// Whether widget lies whole in the visible part of the scroll area it stands in.
bool InSight(QWidget* widget) {
    for (QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            const QRect at(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            return area->viewport()->rect().contains(at);
        }
    }
    return widget->isVisible();
}

}  // namespace

class HeadingPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void aDoubleClickChoosesTheLineToEdit();
    void aDoubleClickAfterTypingChoosesTheLine();

  private:
    // The heading page of a new document in the program's window of size.
    CPropIntestazRicevuta* OpenHeading(QSize size = QSize(1280, 800));
    QListWidget* Lines() const { return m_page->findChild<QListWidget*>(IdName(1072)); }
    QLineEdit* Edit() const { return m_page->findChild<QLineEdit*>(IdName(1076)); }
    std::string Stored(int line) const {
        return tm_pages::FieldText(m_doc->m_Intestazione.lines[line], 33).toStdString();
    }

    std::unique_ptr<IsolatedSettings> m_settings;
    tm_platform::RecordingPrompt m_prompt;
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    std::unique_ptr<CTillmateApp> m_app;
    DocumentHandle* m_handle = nullptr;
    CTillmateDoc* m_doc = nullptr;
    CPropIntestazRicevuta* m_page = nullptr;
};

void HeadingPageTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
}

void HeadingPageTest::cleanup() {
    if (m_app) {
        for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
    }
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

// A new ITALY document in the program's window, its heading page on show.
CPropIntestazRicevuta* HeadingPageTest::OpenHeading(QSize size) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->resize(size);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame)) return nullptr;
    AnswerNewDocument("ITALY");
    m_handle = m_app->OnFileNew();
    if (m_handle == nullptr) return nullptr;
    // The window gets the keyboard back from the dialogs of New.
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame)) return nullptr;
    m_doc = m_handle->Document().ProgramDocument().get();
    CTillmateView* view = m_handle->Frames().front()->GetView();
    CMyPropertySheet* sheet = view->GetSheet();
    m_page = sheet->IntestazRicevuta();
    const int index = sheet->indexOf(m_page);
    QTest::mouseClick(sheet->tabBar(), Qt::LeftButton, {},
                      sheet->tabBar()->tabRect(index).center());
    if (sheet->GetActivePage() != m_page) return nullptr;
    m_prompt.Clear();
    return m_page;
}

void HeadingPageTest::aDoubleClickChoosesTheLineToEdit() {
    QVERIFY(OpenHeading());
    QListWidget* lines = Lines();
    QTRY_VERIFY(lines->isVisible());
    // The fifteen lines show whole, and the edit right under them.
    QVERIFY(InSight(lines));
    for (int row : {2, 6, 0, 14}) {
        DoubleClickLine(lines, row);
        QCOMPARE(Edit()->text(), lines->item(row)->text());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Edit()));
        QVERIFY(InSight(Edit()));
    }

    DoubleClickLine(lines, 2, Click::ThroughWindow);
    QCOMPARE(Edit()->text(), QStringLiteral("Marina di ponente"));
    QCOMPARE(lines->currentRow(), 2);
    Edit()->selectAll();
    QTest::keyClicks(Edit(), QStringLiteral("Lungomare 7"));
    QTest::mouseClick(m_page->findChild<QPushButton*>(IdName(1079)), Qt::LeftButton);
    QCOMPARE(Stored(2), std::string("Lungomare 7"));
    QCOMPARE(lines->item(2)->text(), QStringLiteral("Lungomare 7"));
    QCOMPARE(Stored(0), std::string("RISTORANTE ~I~L~ ~S~o~l~e"));
    QVERIFY(m_handle->IsModified());
}

void HeadingPageTest::aDoubleClickAfterTypingChoosesTheLine() {
    // A small window: the sheet is taller than what it shows.
    QVERIFY(OpenHeading(QSize(1024, 560)));
    QListWidget* lines = Lines();
    // The user types first, then picks the line: leaving the edit stores the page, and the
    // double click still lands on the line under the mouse.
    QTest::mouseClick(Edit(), Qt::LeftButton);
    QTest::keyClicks(Edit(), QStringLiteral("abc"));
    DoubleClickLine(lines, 4);
    QCOMPARE(Edit()->text(), QStringLiteral("Fax. 0345 / 345678"));
    QVERIFY(InSight(Edit()));

    QTest::mouseClick(Edit(), Qt::LeftButton);
    DoubleClickLine(lines, 1, Click::ThroughWindow);
    QCOMPARE(Edit()->text(), QStringLiteral("Via del lido, 144"));
}

QTEST_MAIN(HeadingPageTest)
#include "HeadingPageTest.moc"
