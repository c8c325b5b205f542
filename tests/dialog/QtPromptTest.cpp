/*
 * Checks QtPrompt, which turns a PromptRequest into a QMessageBox with its caption, text, icon,
 * buttons and parent, and turns the pressed button back into a PromptAnswer. Boxes are answered
 * either by AnswerNextBox, which also records what the box showed in a SeenBox, or by WhenModal
 * callbacks. init sets m_main as the main window before every test; it is the parent used when an
 * owner maps to no widget. Calls from worker threads must show their box or report dialog on the
 * GUI thread and wait for its answer.
 */
#include <QLineEdit>
#include <QMainWindow>
#include <QtTest>
#include <thread>

#include "ModalDriver.h"
#include "dialog/NewDialogMtReleaseAssetFailed.h"
#include "dialog/PromptOwners.h"
#include "dialog/QtPrompt.h"
#include "dialog/SysText.h"

using tm_dialog::IdName;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;
using tm_test::AnswerNextBox;
using tm_test::SeenBox;

// Lets the prompt enums serve as QTest data columns.
Q_DECLARE_METATYPE(PromptButtons)
Q_DECLARE_METATYPE(PromptAnswer)
Q_DECLARE_METATYPE(PromptIcon)

class QtPromptTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before each test, so every test starts with m_main as the fallback parent.
    void init() { tm_dialog::SetMainWindow(&m_main); }

    void boxShowsTheRequestAndAnswersThePressedButton_data();
    void boxShowsTheRequestAndAnswersThePressedButton();
    void boxClosedWithoutAButtonAnswersItsWayOut();
    void textsAreShownAsTheyStand();
    void ownerMapsToItsWindowElseTheMainWindow();
    void workerWaitsForTheBoxShownOnTheGuiThread();
    void assertionReportIsDialog2151OnTheGuiThread();

  private:
    QMainWindow m_main;
    tm_dialog::QtPrompt m_prompt;
};

// Expected buttons and icon are ints of QMessageBox flags. The rows fix the mapping, for example
// Error to Critical, None to NoIcon, and OkCancel to Ok|Cancel.
void QtPromptTest::boxShowsTheRequestAndAnswersThePressedButton_data() {
    QTest::addColumn<PromptButtons>("buttons");
    QTest::addColumn<PromptIcon>("icon");
    QTest::addColumn<int>("expectedButtons");
    QTest::addColumn<int>("expectedIcon");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<PromptAnswer>("answer");

    QTest::newRow("ok") << PromptButtons::Ok << PromptIcon::Information << int(QMessageBox::Ok)
                        << int(QMessageBox::Information) << int(QMessageBox::Ok)
                        << PromptAnswer::Ok;
    QTest::newRow("ok/cancel: cancel")
        << PromptButtons::OkCancel << PromptIcon::Error
        << int(QMessageBox::Ok | QMessageBox::Cancel) << int(QMessageBox::Critical)
        << int(QMessageBox::Cancel) << PromptAnswer::Cancel;
    QTest::newRow("yes/no: no") << PromptButtons::YesNo << PromptIcon::Question
                                << int(QMessageBox::Yes | QMessageBox::No)
                                << int(QMessageBox::Question) << int(QMessageBox::No)
                                << PromptAnswer::No;
    QTest::newRow("yes/no/cancel: yes")
        << PromptButtons::YesNoCancel << PromptIcon::Warning
        << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
        << int(QMessageBox::Warning) << int(QMessageBox::Yes) << PromptAnswer::Yes;
    QTest::newRow("retry/cancel: retry")
        << PromptButtons::RetryCancel << PromptIcon::None
        << int(QMessageBox::Retry | QMessageBox::Cancel) << int(QMessageBox::NoIcon)
        << int(QMessageBox::Retry) << PromptAnswer::Retry;
    QTest::newRow("abort/retry/ignore: ignore")
        << PromptButtons::AbortRetryIgnore << PromptIcon::Error
        << int(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore)
        << int(QMessageBox::Critical) << int(QMessageBox::Ignore) << PromptAnswer::Ignore;
}

void QtPromptTest::boxShowsTheRequestAndAnswersThePressedButton() {
    QFETCH(PromptButtons, buttons);
    QFETCH(PromptIcon, icon);
    QFETCH(int, expectedButtons);
    QFETCH(int, expectedIcon);
    QFETCH(int, pressed);
    QFETCH(PromptAnswer, answer);

    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::StandardButton(pressed));
    tm_platform::PromptRequest request;
    request.caption = "Tillmate";
    request.text = "Line one\nLine two";
    request.icon = icon;
    request.buttons = buttons;
    QCOMPARE(m_prompt.Show(request), answer);
    QVERIFY(seen.seen);
    QCOMPARE(seen.caption, QString("Tillmate"));
    QCOMPARE(seen.text, QString("Line one\nLine two"));
    QCOMPARE(int(seen.buttons), expectedButtons);
    QCOMPARE(int(seen.icon), expectedIcon);
}

// done(-1) closes each box without a button. Show then answers the request's way out: Cancel for
// OkCancel, No for YesNo, Ignore for AbortRetryIgnore, and Ok where Ok is the only button.
void QtPromptTest::boxClosedWithoutAButtonAnswersItsWayOut() {
    const std::pair<PromptButtons, PromptAnswer> cases[] = {
        {PromptButtons::Ok, PromptAnswer::Ok},
        {PromptButtons::OkCancel, PromptAnswer::Cancel},
        {PromptButtons::YesNo, PromptAnswer::No},
        {PromptButtons::AbortRetryIgnore, PromptAnswer::Ignore},
    };
    for (const auto& [buttons, wayOut] : cases) {
        tm_test::WhenModal<QMessageBox>([](QMessageBox* box) { box->done(-1); });
        tm_platform::PromptRequest request;
        request.buttons = buttons;
        QCOMPARE(m_prompt.Show(request), wayOut);
    }
}

// ShowMessage goes through the installed prompt. The box must use PlainText, so the tags appear
// literally instead of making the text bold.
void QtPromptTest::textsAreShownAsTheyStand() {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    tm_test::WhenModal<QMessageBox>([&text, &format](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        box->accept();
    });
    // A device reply or a file name with markup is shown as text; Windows-1252 converts.
    tm_platform::ScopedPrompt installed(m_prompt);
    tm_platform::ShowMessage("<b>port</b> \x80 1", "Caption");
    QCOMPARE(text, QString::fromUtf8("<b>port</b> \u20ac 1"));
    QCOMPARE(format, Qt::PlainText);
}

// OwnerOf on a child maps to its window, so the box's parent is frame, not the line edit. Once
// frame is deleted, WidgetOf answers null and the box falls back to m_main, as it does for a
// request with no owner.
void QtPromptTest::ownerMapsToItsWindowElseTheMainWindow() {
    auto* frame = new QWidget;
    auto* child = new QLineEdit(frame);
    const tm_platform::PromptOwner owner = tm_dialog::OwnerOf(child);

    SeenBox seen;
    AnswerNextBox(&seen, QMessageBox::Ok);
    tm_platform::PromptRequest request;
    request.owner = owner;
    m_prompt.Show(request);
    QCOMPARE(seen.parent, frame);

    delete frame;  // the owner is gone: the box belongs to the main window
    QVERIFY(tm_dialog::WidgetOf(owner) == nullptr);
    AnswerNextBox(&seen, QMessageBox::Ok);
    m_prompt.Show(request);
    QCOMPARE(seen.parent, static_cast<QWidget*>(&m_main));

    AnswerNextBox(&seen, QMessageBox::Ok);
    m_prompt.Show(tm_platform::PromptRequest{});
    QCOMPARE(seen.parent, static_cast<QWidget*>(&m_main));
}

// The worker's Show must build the box on the GUI thread and block until it is answered. The test
// runs on the GUI thread, so it waits with QTRY_VERIFY_WITH_TIMEOUT, which processes events for up
// to 10 s. It joins only after done, because joining first would leave no event loop to show the
// box.
void QtPromptTest::workerWaitsForTheBoxShownOnTheGuiThread() {
    QThread* boxThread = nullptr;
    tm_test::WhenModal<QMessageBox>([&boxThread](QMessageBox* box) {
        boxThread = box->thread();
        box->button(QMessageBox::No)->click();
    });
    std::atomic<bool> done{false};
    // Starts at Ok, so a No can only have come from the pressed button.
    PromptAnswer answer = PromptAnswer::Ok;
    std::thread worker([&] {
        tm_platform::PromptRequest request;
        request.text = "Continue?";
        request.buttons = PromptButtons::YesNo;
        answer = m_prompt.Show(request);
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    worker.join();
    QCOMPARE(answer, PromptAnswer::No);
    QCOMPARE(boxThread, qApp->thread());
}

// ShowAssertionReport, called from a worker, shows the report dialog modally on the GUI thread
// with m_main as parent. Module, class and function go to ids 10009, 10008 and 10010. accept
// closes the dialog and lets the worker reach done.
void QtPromptTest::assertionReportIsDialog2151OnTheGuiThread() {
    QStringList texts;
    QWidget* parent = nullptr;
    tm_test::WhenModal<CNewDialogMtReleaseAssetFailed>(
        [&texts, &parent](CNewDialogMtReleaseAssetFailed* dialog) {
            for (int id : {10009, 10008, 10010})
                texts << dialog->findChild<QLineEdit*>(IdName(id))->text();
            parent = dialog->parentWidget();
            dialog->accept();
        });
    std::atomic<bool> done{false};
    std::thread worker([&] {
        m_prompt.ShowAssertionReport({"Conversioni", "CConversioni", "MYThrow(int)"});
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    worker.join();
    QCOMPARE(texts, (QStringList{"Conversioni", "CConversioni", "MYThrow(int)"}));
    QCOMPARE(parent, static_cast<QWidget*>(&m_main));
}

QTEST_MAIN(QtPromptTest)
#include "QtPromptTest.moc"
