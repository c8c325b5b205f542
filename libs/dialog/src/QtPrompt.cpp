/*
 * Shows the platform's prompt requests as Qt message boxes and turns the clicked button back into
 * an answer from the set the request offered. QtIconOf and QtButtonsOf translate the request into
 * box settings, and AnswerOf maps the clicked button back. Show and ShowAssertionReport pass their
 * work to RunOnGuiThread, so the box is built and run there. Show returns ShowBox's answer, so it
 * gets the result only after the box has closed. The assertion report uses its own dialog,
 * parented to the main window instead of the request's owner.
 */
#include "dialog/QtPrompt.h"

#include <QPushButton>

#include "dialog/GuiThread.h"
#include "dialog/NewDialogMtReleaseAssetFailed.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"

namespace tm_dialog {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

// Error maps to Qt's Critical icon. None, and any value outside the enum, gives a box without an
// icon.
QMessageBox::Icon QtIconOf(PromptIcon icon) {
    switch (icon) {
        case PromptIcon::Information:
            return QMessageBox::Information;
        case PromptIcon::Warning:
            return QMessageBox::Warning;
        case PromptIcon::Error:
            return QMessageBox::Critical;
        case PromptIcon::Question:
            return QMessageBox::Question;
        case PromptIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A value outside the enum gets a lone Ok button, so the box can always be closed.
QMessageBox::StandardButtons QtButtonsOf(PromptButtons buttons) {
    switch (buttons) {
        case PromptButtons::Ok:
            return QMessageBox::Ok;
        case PromptButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case PromptButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case PromptButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case PromptButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
        case PromptButtons::AbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// The clicked button is first turned into an answer, and a button Qt does not list counts as
// Cancel. That answer stands only if the request offered it. For example, a YesNo box closed from
// its title bar has no clicked button, so it maps to Cancel; YesNo does not offer Cancel, so the
// loop below returns No.
PromptAnswer AnswerOf(QMessageBox::StandardButton button, PromptButtons offered) {
    PromptAnswer answer;
    switch (button) {
        case QMessageBox::Ok:
            answer = PromptAnswer::Ok;
            break;
        case QMessageBox::Cancel:
            answer = PromptAnswer::Cancel;
            break;
        case QMessageBox::Yes:
            answer = PromptAnswer::Yes;
            break;
        case QMessageBox::No:
            answer = PromptAnswer::No;
            break;
        case QMessageBox::Retry:
            answer = PromptAnswer::Retry;
            break;
        case QMessageBox::Abort:
            answer = PromptAnswer::Abort;
            break;
        case QMessageBox::Ignore:
            answer = PromptAnswer::Ignore;
            break;
        default:
            answer = PromptAnswer::Cancel;
            break;
    }
    if (tm_platform::Offers(offered, answer)) return answer;
    // Closed without a button: the box's way out, as Escape would answer.
    for (PromptAnswer way : {PromptAnswer::Cancel, PromptAnswer::No, PromptAnswer::Ignore})
        if (tm_platform::Offers(offered, way)) return way;
    // Reached only when none of Cancel, No or Ignore was offered, as with a lone Ok box.
    return tm_platform::FirstAnswerOf(offered);
}

namespace {

// The box is modal and lives on this stack frame, so it is gone by the time the answer is
// returned.
PromptAnswer ShowBox(const tm_platform::PromptRequest& request) {
    QMessageBox box(ParentFor(request.owner));
    box.setTextFormat(Qt::PlainText);  // texts may carry outside input: never markup
    box.setWindowTitle(FromSys(request.caption));
    box.setText(FromSys(request.text));
    box.setIcon(QtIconOf(request.icon));
    const QMessageBox::StandardButtons buttons = QtButtonsOf(request.buttons);
    box.setStandardButtons(buttons);
    // The first button is the default one, as on the system's boxes.
    for (QMessageBox::StandardButton first :
         {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Retry, QMessageBox::Abort}) {
        // Ok and Yes are tried before Retry and Abort, so AbortRetryIgnore gets Retry as its
        // default and not Abort. Cancel, No and Ignore are never made the default.
        if (buttons.testFlag(first)) {
            box.setDefaultButton(first);
            break;
        }
    }
    // The result of exec is not used. The answer comes from clickedButton, which Qt leaves null
    // when the box is closed without a button; standardButton then gives NoButton.
    box.exec();
    return AnswerOf(box.standardButton(box.clickedButton()), request.buttons);
}

}  // namespace

// The request is captured by reference; this holds because RunOnGuiThread returns ShowBox's result
// only after running it.
PromptAnswer QtPrompt::Show(const tm_platform::PromptRequest& request) {
    return RunOnGuiThread([&request] { return ShowBox(request); });
}

// The report's module, class and function are passed to the dialog as they stand.
void QtPrompt::ShowAssertionReport(const tm_platform::AssertionReport& report) {
    RunOnGuiThread([&report] {
        CNewDialogMtReleaseAssetFailed dialog(MainWindow(), report.module, report.className,
                                              report.function);
        dialog.exec();
    });
}

}  // namespace tm_dialog
