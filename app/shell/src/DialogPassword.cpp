/*
 * A modal Qt dialog that collects a password in a masked edit limited to kMaxChars characters.
 * accept checks the length again and keeps the text only when it fits. CheckPassword then compares
 * the kept text with the current dump password record. CheckPassword is meant to be called after
 * an accepted exec, because until then m_strPassword holds only its initial value.
 */
#include "shell/DialogPassword.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/PromptOwners.h"
#include "dialog/SysText.h"
#include "platform/Prompt.h"
#include "platform/StringTable.h"
#include "resources/ProgramStrings.h"
#include "shell/DumpPassword.h"

using tm_dialog::IdName;

CDialogPassword::CDialogPassword(QWidget* parent) : QDialog(parent) {
    setObjectName(IdName(IDD));
    setWindowTitle(QCoreApplication::translate("DialogPassword", "Password "));
    setModal(true);

    auto* group =
        new QGroupBox(QCoreApplication::translate("DialogPassword", "Insert password"), this);
    m_edit = new QLineEdit(group);
    m_edit->setObjectName(IdName(1023));
    m_edit->setEchoMode(QLineEdit::Password);
    m_edit->setMaxLength(kMaxChars);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_edit);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    setMinimumWidth(260);
}

void CDialogPassword::accept() {
    const std::string typed = tm_dialog::ToSys(m_edit->text());
    // The edit limits characters, but this counts the bytes of the converted std::string, so text
    // within the edit's limit can still be refused here.
    if (typed.size() > static_cast<std::size_t>(kMaxChars)) {
        tm_platform::ShowMessage(
            tm_platform::FormatTableText(tm_resources::ProgramString(tm_resources::IDS_MAX_CHARS),
                                         kMaxChars),
            tm_resources::ProgramString(tm_resources::IDS_TILLMATE_CAPTION),
            tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
            tm_dialog::OwnerOf(this));
        // The dialog stays open with the text selected so that the user can retype it.
        m_edit->setFocus();
        m_edit->selectAll();
        return;
    }
    m_strPassword = typed;
    QDialog::accept();
}

// Delegates the comparison to MatchesDumpPasswordRecord using the record current at call time, not
// one captured when the dialog opened.
bool CDialogPassword::CheckPassword() const {
    return tm_shell::MatchesDumpPasswordRecord(m_strPassword,
                                               tm_shell::CurrentDumpPasswordRecord());
}
