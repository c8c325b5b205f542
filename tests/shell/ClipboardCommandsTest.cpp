// The clipboard commands of the program: documents made through the program's New, their
// views with the editing pages, the menu commands and the system clipboard.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>

#include "ModalDriver.h"
#include "ShellFixture.h"
#include "dialog/PromptOwners.h"
#include "dialog/QtPrompt.h"
#include "dialog/SysText.h"
#include "document/TillmateDoc.h"
#include "pages/MyPropertySheet.h"
#include "pages/PageText.h"
#include "pages/PpCopertina.h"
#include "pages/PpPlu.h"
#include "pages/PropClienti.h"
#include "pages/PropReparti.h"
#include "shell/ChildFrame.h"
#include "shell/ClipboardCommands.h"
#include "shell/ClipboardSystemPort.h"
#include "shell/CommandIds.h"
#include "shell/DialogCurrency.h"
#include "shell/DialogNationality.h"
#include "shell/DocumentFactory.h"
#include "shell/DocumentHandle.h"
#include "shell/MainFrame.h"
#include "shell/TillmateDocument.h"
#include "shell/TillmateView.h"

using namespace tm_shell;
using namespace tm_test;
using tm_dialog::IdName;

namespace {

#ifdef Q_OS_WIN
// Chooses at compile time which of two spellings theThirteenFormatsGoByName expects for every
// clipboard format name.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// The expected prompt texts below are compared whole with QCOMPARE, so they must match the
// program's wording character for character, embedded newlines included.
constexpr const char* kNationality =
    "Past operation is possible only between document with same nationality!\nOperation not "
    "possible!";
// The second prompt of anOlderDocumentComesWithoutItsImage, shown after kPasteDocument when a
// document with version "2.1" is pasted into one whose m_bNvrPresente is set.
constexpr const char* kNvrWithInvoice =
    "The Nvr stored into origin document is not compatible with the Nvr of destination "
    "document.\nIt will not transfert.\nIf you have a recording invoice option enable, the "
    "recording invoice buffer will be save.";

// Asked before each whole-document paste changes anything. malformedClipboardDataChangesNothing
// removes it from the recorded texts, because a bad payload may fail either before or after this
// question.
constexpr const char* kPasteDocument =
    "Paste the whole document from the clipboard into this document?\nIt replaces every table, "
    "the options, the receipt heading and the Nvr image of this document; its cover stays as it "
    "is.\nYes pastes, No leaves the document as it is.";
// Asked when a sheet copied from the Plu page is pasted while another page of the target is on
// show.
constexpr const char* kPluOnAnotherPage =
    "The clipboard holds the table of the \"Plu\" page, and another page is on show.\nPaste it "
    "into the \"Plu\" page of this document?";

// Records the next message box and clicks button on it with the mouse.
void ClickOnNextBox(SeenBox* seen, QMessageBox::StandardButton button) {
    // The fields are read before the click, since the click ends the box. Callers arm this before
    // the keys that open the box, as the tests below do.
    WhenModal<QMessageBox>([seen, button](QMessageBox* box) {
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        seen->seen = true;
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

// Picks the list item whose text equals name exactly; front() on an empty result is undefined, so
// name must be one of the listed nationalities. The currency handler is armed before OK is
// clicked, so it is in place for a currency dialog that follows.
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

// The reference is to the program document inside the handle; it stays valid only while that
// document is open.
CTillmateDoc& DocOf(DocumentHandle* handle) {
    return *handle->Document().ProgramDocument();
}

// Takes the view of the first frame, so the handle must have at least one frame.
CTillmateView* ViewOf(DocumentHandle* handle) {
    return handle->Frames().front()->GetView();
}

// Puts the sheet of handle's view on page, as a click on its tab does.
bool ShowPage(DocumentHandle* handle, CPropertyPage* page) {
    // Finds the page by pointer among the sheet's pages and returns what SetActivePage returns; a
    // page not in the sheet gives false. Unlike ClickTab, no mouse event is sent.
    CMyPropertySheet* sheet = ViewOf(handle)->GetSheet();
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        if (sheet->GetPage(i) == page) return sheet->SetActivePage(i);
    }
    return false;
}

// The raw byte image of every record, so a comparison catches a change in any byte. For example, 3
// records of 40 bytes give a 120-byte array.
template <typename Rec>
QByteArray Table(const std::vector<Rec>& table) {
    return QByteArray(reinterpret_cast<const char*>(table.data()),
                      static_cast<qsizetype>(table.size() * sizeof(Rec)));
}

// Every table of the document, as bytes.
QByteArray Tables(CTillmateDoc& doc) {
    // The version string is appended after the tables, so a paste that changes the version also
    // makes two results differ. The cover strings are left out on purpose, since a whole paste
    // keeps them.
    return Table(doc.m_pAliquoteIva) + Table(doc.m_pReparti) + Table(doc.m_pPlu) +
           Table(doc.m_pOperatori) + Table(doc.m_pClienti) + Table(doc.m_pSocieta) +
           Table(doc.m_pModificatori) + Table(doc.m_pConvenzioni) +
           QByteArray::fromStdString(doc.m_strVersione);
}

// The cover of the document: its own, whatever is pasted into it.
QStringList Cover(const CTillmateDoc& doc) {
    // Seven strings in a fixed order that the tests index into: [3] is the creation time and [4]
    // the save date, which is "No save" for a document never saved.
    QStringList cover;
    for (const std::string* text :
         {&doc.m_strCopNazionalita, &doc.m_strCopFile, &doc.m_strDataCreazione,
          &doc.m_strOraCreazione, &doc.m_strDataSalvataggio, &doc.m_strOraSalvataggio,
          &doc.m_strNota}) {
        cover << QString::fromStdString(*text);
    }
    return cover;
}

}  // namespace

// Each private slot is one QtTest test function; init and cleanup run around each of them, so
// every test starts with a fresh application and an empty clipboard.
class ClipboardCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void theThirteenFormatsGoByName();
    void wholeDocumentGoesIntoAnotherOfTheSameVersion();
    void anOlderDocumentComesWithoutItsImage();
    void italyDoesNotGoIntoEnglish();
    void eachCopyEnablesItsOwnPaste();
    void sheetGoesIntoTheSamePageOfAnotherDocument();
    void malformedClipboardDataChangesNothing();
    void aWholePasteAsksFirstAndKeepsTheCover();
    void aPluSheetPastedOnAnotherTabGoesIntoItsPage();

  private:
    // The main window on screen and active, so that its shortcuts take the keys.
    void ShowMainWindow();
    // The keys of a command, typed where the focus is in the window of handle.
    void Keys(DocumentHandle* handle, QKeyCombination keys);
    // Puts page on show with a click on its tab.
    void ClickTab(DocumentHandle* handle, CPropertyPage* page);
    // Makes a document of the given nationality through the program's New, answering its dialogs.
    // The result is checked with QVERIFY by every caller.
    DocumentHandle* New(const QString& nationality);
    // Runs a command through the main frame on the window of handle.
    void Command(DocumentHandle* handle, int id);
    // Whether the command's action is enabled for the window of handle, after the frame has
    // refreshed its command states.
    bool Enabled(DocumentHandle* handle, int id);
    // The texts of every prompt recorded since the last Clear, in the order they were asked.
    QStringList Texts() const;

    // Settings kept apart from the user's own for the length of one test.
    std::unique_ptr<IsolatedSettings> m_settings;
    // Records each prompt the program asks, so the tests can check its text, icon, buttons,
    // caption and owner.
    tm_platform::RecordingPrompt m_prompt;
    // Keeps m_prompt installed as the program's prompt while it exists.
    std::unique_ptr<tm_platform::ScopedPrompt> m_installed;
    // Reset in cleanup after the documents' modified flags are cleared.
    std::unique_ptr<CTillmateApp> m_app;
};

// PrepareInstallation fills the three members above. If it failed, the clipboard is not touched
// and the test does not run.
void ClipboardCommandsTest::init() {
    m_settings = std::make_unique<IsolatedSettings>();
    PrepareInstallation(*m_settings, m_prompt, m_installed, m_app);
    if (QTest::currentTestFailed()) return;
    // Cleared so that data left by an earlier test or program cannot enable a paste command.
    QGuiApplication::clipboard()->clear();
}

// Members are reset in reverse order of their making, so the application goes while the prompt and
// settings it was built with still exist.
void ClipboardCommandsTest::cleanup() {
    for (DocumentHandle* document : m_app->Documents()) document->SetModifiedFlag(false);
    m_app.reset();
    m_installed.reset();
    m_settings.reset();
}

// The dialog answers must be armed before OnFileNew, which shows the dialogs and waits for them.
DocumentHandle* ClipboardCommandsTest::New(const QString& nationality) {
    AnswerNewDocument(nationality);
    return m_app->OnFileNew();
}

// Activating the subwindow makes the frame send the command to this document. A failing QCOMPARE
// here returns only from Command, and the calling test carries on.
void ClipboardCommandsTest::Command(DocumentHandle* handle, int id) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->MdiArea()->setActiveSubWindow(handle->Frames().front());
    QCOMPARE(frame->ActiveDocument(), handle);
    frame->OnCommand(id);
}

// UpdateCommandUI is called after the activation so that the action states reflect this document
// and the program's current clipboard state.
bool ClipboardCommandsTest::Enabled(DocumentHandle* handle, int id) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->MdiArea()->setActiveSubWindow(handle->Frames().front());
    frame->UpdateCommandUI();
    return frame->Action(id)->isEnabled();
}

QStringList ClipboardCommandsTest::Texts() const {
    QStringList texts;
    for (const auto& entry : m_prompt.Entries())
        texts << QString::fromStdString(entry.request.text);
    return texts;
}

// Checks the names and order of the clipboard formats and that the system clipboard stores and
// returns one of them.
void ClipboardCommandsTest::theThirteenFormatsGoByName() {
    const char* const names[] = {"Aliquote IVA", "Reparti",      "Plu",          "Operatori",
                                 "Clienti",      "Societa",      "Modificatori", "Convenzioni",
                                 "Opzioni",      "Intestazioni", "Cambio",       "Total Doc",
                                 "Tiket Day"};
    // A MIME type of its own elsewhere; on Windows the clipboard format registered by name.
    QStringList expected;
    for (const char* name : names)
        expected << (kWindows ? QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
                                    .arg(QLatin1String(name))
                              : QString::fromLatin1(name));
    // The comparison covers the order as well as the names.
    QCOMPARE(RegisterClipboardFormats(), expected);
    // The system clipboard takes a format by its name and gives it back.
    ClipboardSystemPort port;
    QVERIFY(port.Open());
    QVERIFY(port.Empty());
    // SetData gives null on failure, so non-null means the bytes were handed to the system
    // clipboard.
    QVERIFY(port.SetData("Tiket Day", {1, 2, 3}) != nullptr);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardMimeType("Tiket Day")));
    QCOMPARE(port.GetData("Tiket Day"), (std::optional<std::vector<std::uint8_t>>({1, 2, 3})));
    // Only "Tiket Day" was set after init cleared the clipboard, so another format gives no data.
    QVERIFY(!port.GetData("Plu"));
}

// A whole-document copy and paste between two ITALY documents of the same version.
void ClipboardCommandsTest::wholeDocumentGoesIntoAnotherOfTheSameVersion() {
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    CTillmateDoc& from = DocOf(source);
    CTillmateDoc& to = DocOf(target);
    // The version a newly made document gets.
    QCOMPARE(from.m_strVersione, std::string("2.2"));
    from.m_strNota = "From the shop";
    tm_pages::SetFieldText(from.m_pClienti[0].companyHead, 33, std::string("Rossi S.p.A."));

    // An edit still in the PLU page's field goes with the copy.
    CMyPropertySheet* sheet = ViewOf(source)->GetSheet();
    QVERIFY(ShowPage(source, sheet->Plu()));
    sheet->Plu()->findChild<QLineEdit*>(tm_pages::IdName(1005))->setText("Espresso");
    const QStringList sourceCover = Cover(from);
    const QStringList targetCover = Cover(to);
    // The copy first stores the PLU page's pending field edit into the document, as the next check
    // shows, and leaves the cover untouched.
    Command(source, ID_EDIT_COPY_ALL_DOC);
    QCOMPARE(tm_pages::FieldText(from.m_pPlu[0].description, 20), QString("Espresso"));
    QCOMPARE(Cover(from), sourceCover);  // a copy is no save
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardMimeType("Total Doc")));
    // The program keeps its own record of the last copy: its type, nationality, version and
    // handle. The paste commands go by this record.
    QCOMPARE(m_app->m_nTipoAppunti, 30);
    QCOMPARE(m_app->m_strNazionalitaAppunti, std::string("ITALY"));
    QCOMPARE(m_app->m_strVersioneAppunti, std::string("2.2"));
    QVERIFY(m_app->m_hAppunti != nullptr);

    // The target shows the Clienti page so that the refresh of an open page after the paste can be
    // checked.
    QVERIFY(ShowPage(target, ViewOf(target)->GetSheet()->Clienti()));
    QVERIFY(Enabled(target, ID_EDIT_PASTE_ALL_DOC));
    Command(target, ID_EDIT_PASTE_ALL_DOC);
    // The question is YesNo. The tables compared next show that the paste went on after it.
    QCOMPARE(Texts(), QStringList{kPasteDocument});
    QCOMPARE(m_prompt.Last().request.buttons, tm_platform::PromptButtons::YesNo);
    QCOMPARE(Tables(to), Tables(from));
    QCOMPARE(Cover(to), targetCover);
    QVERIFY(target->IsModified());
    // The page on show has the pasted records at once.
    QTRY_COMPARE(ViewOf(target)
                     ->GetSheet()
                     ->Clienti()
                     ->findChild<QLineEdit*>(tm_pages::IdName(1039))
                     ->text(),
                 QString("Rossi S.p.A."));
}

// A document with version "2.1" is pasted into a "2.2" document that holds an Nvr image.
void ClipboardCommandsTest::anOlderDocumentComesWithoutItsImage() {
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    CTillmateDoc& from = DocOf(source);
    CTillmateDoc& to = DocOf(target);
    from.m_strVersione = "2.1";
    tm_pages::SetFieldText(from.m_pPlu[3].description, 20, std::string("Cappuccino"));
    // With the flag set, the paste also asks the Nvr warning and then clears the flag.
    to.m_bNvrPresente = 1;  // as after a load from the register
    // A copy of the target's societies, taken before the paste, for the last check.
    const std::vector<RecSocieta> societies = to.m_pSocieta;

    Command(source, ID_EDIT_COPY_ALL_DOC);
    Command(target, ID_EDIT_PASTE_ALL_DOC);
    // Both prompts in order: the question first, then the warning.
    QCOMPARE(Texts(), (QStringList{kPasteDocument, kNvrWithInvoice}));
    QCOMPARE(m_prompt.Last().request.icon, tm_platform::PromptIcon::Warning);
    // The warning is owned by the target's view.
    QCOMPARE(m_prompt.Last().request.owner, tm_dialog::OwnerOf(ViewOf(target)));
    // The target keeps its own version, not the pasted "2.1".
    QCOMPARE(to.m_strVersione, std::string("2.2"));
    QCOMPARE(to.m_bNvrPresente, 0);
    QCOMPARE(tm_pages::FieldText(to.m_pPlu[3].description, 20), QString("Cappuccino"));
    QCOMPARE(Table(to.m_pSocieta), Table(societies));  // a 2.1 document has none to give
}

// A paste across nationalities is refused for both the whole document and the sheet, leaving the
// target unchanged.
void ClipboardCommandsTest::italyDoesNotGoIntoEnglish() {
    DocumentHandle* italy = New("ITALY");
    DocumentHandle* english = New("ENGLISH");
    QVERIFY(italy && english);
    // Both documents now have the same version, so only the nationality can cause the refusal.
    DocOf(english).m_strVersione = "2.2";  // the version is not what refuses it
    const QByteArray before = Tables(DocOf(english));

    Command(italy, ID_EDIT_COPY_ALL_DOC);
    Command(english, ID_EDIT_PASTE_ALL_DOC);
    QCOMPARE(Texts(), QStringList{kNationality});
    QCOMPARE(m_prompt.Last().request.icon, tm_platform::PromptIcon::Error);
    QCOMPARE(m_prompt.Last().request.caption, std::string("Tillmate"));
    QCOMPARE(Tables(DocOf(english)), before);
    // A refused paste leaves the document unmodified.
    QVERIFY(!english->IsModified());

    // Cleared so the sheet half checks only its own prompt.
    m_prompt.Clear();
    QVERIFY(ShowPage(italy, ViewOf(italy)->GetSheet()->Plu()));
    QVERIFY(ShowPage(english, ViewOf(english)->GetSheet()->Plu()));
    english->SetModifiedFlag(false);  // leaving the cover page stores its note
    // Both documents show the Plu page, so the sheet's page matches and only the nationality
    // differs.
    Command(italy, ID_EDIT_COPY_SHEET);
    Command(english, ID_EDIT_PASTE_SHEET);
    QCOMPARE(Texts(), QStringList{kNationality});
    QCOMPARE(Tables(DocOf(english)), before);
    QVERIFY(!english->IsModified());
}

// The enabled state of the four copy and paste commands as the program's clipboard state changes.
void ClipboardCommandsTest::eachCopyEnablesItsOwnPaste() {
    DocumentHandle* doc = New("ITALY");
    QVERIFY(doc);
    CMyPropertySheet* sheet = ViewOf(doc)->GetSheet();
    // The cover is the first page: no sheet to copy from it.
    QCOMPARE(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->Copertina()));
    // On the cover, only the whole-document copy is enabled; both pastes are off because init
    // cleared the clipboard.
    QVERIFY(Enabled(doc, ID_EDIT_COPY_ALL_DOC));
    QVERIFY(!Enabled(doc, ID_EDIT_COPY_SHEET));
    QVERIFY(!Enabled(doc, ID_EDIT_PASTE_ALL_DOC));
    QVERIFY(!Enabled(doc, ID_EDIT_PASTE_SHEET));

    QVERIFY(ShowPage(doc, sheet->Reparti()));
    QVERIFY(Enabled(doc, ID_EDIT_COPY_SHEET));
    Command(doc, ID_EDIT_COPY_SHEET);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardMimeType("Reparti")));
    // After a sheet copy, only the sheet paste is enabled.
    QVERIFY(!Enabled(doc, ID_EDIT_PASTE_ALL_DOC));
    QVERIFY(Enabled(doc, ID_EDIT_PASTE_SHEET));

    // A whole-document copy replaces the sheet copy, so the paste enabled switches from sheet to
    // whole document.
    Command(doc, ID_EDIT_COPY_ALL_DOC);
    QVERIFY(Enabled(doc, ID_EDIT_PASTE_ALL_DOC));
    QVERIFY(!Enabled(doc, ID_EDIT_PASTE_SHEET));

    // The state belongs to the program: a second document sees the same.
    DocumentHandle* other = New("ITALY");
    // The new document's dialogs must not raise any prompt, as the last check shows.
    QVERIFY(other);
    QVERIFY(Enabled(other, ID_EDIT_PASTE_ALL_DOC));
    QVERIFY(!Enabled(other, ID_EDIT_PASTE_SHEET));
    QVERIFY(m_prompt.Entries().empty());
}

// A sheet copy from the Plu page pasted into the Plu page of another document changes only its PLU
// table.
void ClipboardCommandsTest::sheetGoesIntoTheSamePageOfAnotherDocument() {
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    CTillmateDoc& from = DocOf(source);
    CTillmateDoc& to = DocOf(target);
    // Saved before the paste to show that the departments are left as they were.
    const QByteArray departments = Table(to.m_pReparti);

    QVERIFY(ShowPage(source, ViewOf(source)->GetSheet()->Plu()));
    ViewOf(source)
        ->GetSheet()
        ->Plu()
        ->findChild<QLineEdit*>(tm_pages::IdName(1005))
        ->setText("Latte");
    // The program records the code of the copied sheet alongside the clipboard data.
    Command(source, ID_EDIT_COPY_SHEET);
    QCOMPARE(m_app->m_nCodiceFoglioAppunti, 30);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasFormat(ClipboardMimeType("Plu")));

    QVERIFY(ShowPage(target, ViewOf(target)->GetSheet()->Plu()));
    Command(target, ID_EDIT_PASTE_SHEET);
    // On failure the message lists every recorded prompt.
    QVERIFY2(m_prompt.Entries().empty(), qPrintable(Texts().join('\n')));
    QCOMPARE(Table(to.m_pPlu), Table(from.m_pPlu));
    // Only the sheet that was copied is replaced.
    QCOMPARE(Table(to.m_pReparti), departments);
    QCOMPARE(
        ViewOf(target)->GetSheet()->Plu()->findChild<QLineEdit*>(tm_pages::IdName(1005))->text(),
        QString("Latte"));
    QVERIFY(target->IsModified());
}

// Two payloads that do not hold the data of a copy: bytes that break off, and plain text put there
// by another program. Each paste must show an error and change nothing.
void ClipboardCommandsTest::malformedClipboardDataChangesNothing() {
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    const QByteArray before = Tables(DocOf(target));
    // The reason is a piece of the error text each case expects.
    const struct {
        const char* name;
        QByteArray data;  // empty: another program put text there
        const char* reason;
    } cases[] = {
        {"garbage",
         QByteArray("\x05ITALY\x01\x00\x00\x00\x03"
                    "2.2"
                    "junk",
                    17),
         "unexpected end"},
        {"another program's text", QByteArray(), "no longer holds the data of the last copy"},
    };
    // Each case begins with a real copy, so the program's record says a whole document is on the
    // clipboard; then the clipboard content is replaced behind that record.
    for (const auto& c : cases) {
        Command(source, ID_EDIT_COPY_ALL_DOC);
        // setMimeData takes ownership of the object, so it is not deleted here.
        auto* mime = new QMimeData;
        if (c.data.isEmpty())
            mime->setText("hello");
        else
            mime->setData(ClipboardMimeType("Total Doc"), c.data);
        QGuiApplication::clipboard()->setMimeData(mime);

        m_prompt.Clear();
        Command(target, ID_EDIT_PASTE_ALL_DOC);
        // A payload whose cover reads well is asked about first; its body fails later.
        QStringList texts = Texts();
        texts.removeAll(kPasteDocument);
        QCOMPARE(texts.size(), 1);
        const QString text = texts.front();
        // The shared start of every paste error; the reason follows it.
        QVERIFY2(text.startsWith("The data on the clipboard cannot be pasted: "), qPrintable(text));
        QVERIFY2(text.contains(c.reason), qPrintable(QString(c.name) + ": " + text));
        QCOMPARE(m_prompt.Last().request.icon, tm_platform::PromptIcon::Error);
        QCOMPARE(Tables(DocOf(target)), before);
        QVERIFY(!target->IsModified());
    }
}

// The window must be shown and active for its shortcuts to receive the keys sent by Keys. A
// failing QVERIFY returns from this helper only.
void ClipboardCommandsTest::ShowMainWindow() {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->resize(1280, 800);
    frame->show();
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

// Sends the keys to the focus widget, or to the frame when nothing has focus, after making the
// handle's subwindow active.
void ClipboardCommandsTest::Keys(DocumentHandle* handle, QKeyCombination keys) {
    CMainFrame* frame = m_app->GetMainFrame();
    frame->MdiArea()->setActiveSubWindow(handle->Frames().front());
    // The window gets the keyboard back from the boxes and dialogs before.
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : frame, keys.key(), keys.keyboardModifiers());
}

// Clicks the middle of the page's tab, then checks that the page is active.
void ClipboardCommandsTest::ClickTab(DocumentHandle* handle, CPropertyPage* page) {
    CMyPropertySheet* sheet = ViewOf(handle)->GetSheet();
    QTabBar* tabs = sheet->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(sheet->indexOf(page)).center());
    QCOMPARE(sheet->GetActivePage(), page);
}

// A whole paste through the keyboard shows a real question, changes nothing on No, and on Yes
// replaces the tables but keeps the target's cover.
void ClipboardCommandsTest::aWholePasteAsksFirstAndKeepsTheCover() {
    // While this is in scope the prompts appear as QMessageBox windows, which ClickOnNextBox
    // answers with a mouse click.
    tm_dialog::ScopedQtPrompt boxes;
    ShowMainWindow();
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    CTillmateDoc& from = DocOf(source);
    CTillmateDoc& to = DocOf(target);
    // The source was made earlier and saved to a file; the target was never saved.
    from.m_strCopFile = "/home/user/shop.kxn";
    from.m_strDataCreazione = "01-02-24";
    from.m_strOraCreazione = "08:00";
    from.m_strDataSalvataggio = "02-02-24";
    from.m_strOraSalvataggio = "09:30";
    tm_pages::SetFieldText(from.m_pPlu[0].description, 20, std::string("Espresso"));
    const QStringList sourceCover = Cover(from);
    const QStringList targetCover = Cover(to);
    // The save date of a target never saved.
    QCOMPARE(targetCover[4], QStringLiteral("No save"));
    const QByteArray before = Tables(to);

    // Ctrl+F5 does what ID_EDIT_COPY_ALL_DOC does in the tests above: the program's clipboard type
    // becomes 30.
    Keys(source, Qt::CTRL | Qt::Key_F5);
    QCOMPARE(m_app->m_nTipoAppunti, 30);
    QCOMPARE(Cover(from), sourceCover);

    SeenBox seen;
    ClickOnNextBox(&seen, QMessageBox::No);
    // Ctrl+F6 asks the whole-paste question. No leaves the tables as they were and the document
    // unmodified.
    Keys(target, Qt::CTRL | Qt::Key_F6);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QString(kPasteDocument));
    QCOMPARE(seen.caption, QStringLiteral("Tillmate"));
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(Tables(to), before);
    QVERIFY(!target->IsModified());

    // Reset so that seen.seen shows whether this second box appeared.
    seen = SeenBox();
    ClickOnNextBox(&seen, QMessageBox::Yes);
    Keys(target, Qt::CTRL | Qt::Key_F6);
    QVERIFY(seen.seen);
    QCOMPARE(Tables(to), Tables(from));
    QCOMPARE(Cover(to), targetCover);
    QVERIFY(target->IsModified());
    // The cover page says what the document is: made now, never saved.
    CPpCopertina* cover = ViewOf(target)->GetSheet()->Copertina();
    // The cover page is put on show so that its fields reflect the document after the paste.
    ClickTab(target, cover);
    QCOMPARE(cover->findChild<QLineEdit*>(tm_pages::IdName(1077))->text(),
             QStringLiteral("No save"));
    // The creation time shown is the target's, not the one set on the source.
    QCOMPARE(cover->findChild<QLineEdit*>(tm_pages::IdName(1073))->text(), targetCover[3]);
    // This field stays empty even though every cover string of the source was filled.
    QCOMPARE(cover->findChild<QLineEdit*>(tm_pages::IdName(1066))->text(), QString());
}

// A sheet copied from the Plu page, pasted while the target shows Reparti, asks first and then
// goes into the Plu page.
void ClipboardCommandsTest::aPluSheetPastedOnAnotherTabGoesIntoItsPage() {
    tm_dialog::ScopedQtPrompt boxes;
    ShowMainWindow();
    DocumentHandle* source = New("ITALY");
    DocumentHandle* target = New("ITALY");
    QVERIFY(source && target);
    CTillmateDoc& from = DocOf(source);
    CTillmateDoc& to = DocOf(target);
    // The target's sheet is held so its active page can be checked after each paste.
    CMyPropertySheet* sheet = ViewOf(target)->GetSheet();
    tm_pages::SetFieldText(from.m_pPlu[0].description, 20, std::string("Latte"));
    // Taken before the pastes, for the No check and the Yes check below.
    const QByteArray plu = Table(to.m_pPlu);
    const QByteArray departments = Table(to.m_pReparti);

    // Ctrl+F3 copies the Plu sheet, as the record checked next shows.
    ClickTab(source, ViewOf(source)->GetSheet()->Plu());
    Keys(source, Qt::CTRL | Qt::Key_F3);
    QCOMPARE(m_app->m_nCodiceFoglioAppunti, 30);

    // The departments are on show: the paste asks, and No leaves everything as it was.
    ClickTab(target, sheet->Reparti());
    // Leaving the cover page stores its note and can mark the document changed, so the flag is
    // cleared before checking that No changes nothing.
    to.SetModifiedFlag(false);
    SeenBox seen;
    ClickOnNextBox(&seen, QMessageBox::No);
    // Ctrl+F4 pastes the sheet; since the Plu page is not on show, the question below appears.
    Keys(target, Qt::CTRL | Qt::Key_F4);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QString(kPluOnAnotherPage));
    QCOMPARE(seen.icon, QMessageBox::Question);
    // On No the page on show stays as it was.
    QCOMPARE(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->Reparti()));
    QCOMPARE(Table(to.m_pPlu), plu);
    QVERIFY(!target->IsModified());

    // Yes: the PLU page comes on show with the pasted PLUs; the departments stay.
    seen = SeenBox();
    ClickOnNextBox(&seen, QMessageBox::Yes);
    Keys(target, Qt::CTRL | Qt::Key_F4);
    QVERIFY(seen.seen);
    // On Yes the program switches to the Plu page before the pasted records are shown.
    QCOMPARE(sheet->GetActivePage(), static_cast<CPropertyPage*>(sheet->Plu()));
    QCOMPARE(Table(to.m_pPlu), Table(from.m_pPlu));
    // The page that was on show keeps its own table.
    QCOMPARE(Table(to.m_pReparti), departments);
    QCOMPARE(sheet->Plu()->findChild<QLineEdit*>(tm_pages::IdName(1005))->text(),
             QStringLiteral("Latte"));
    QVERIFY(target->IsModified());
}

// Makes the application object and runs each test slot. The class is declared in this file, so its
// moc output is included here.
QTEST_MAIN(ClipboardCommandsTest)
#include "ClipboardCommandsTest.moc"
