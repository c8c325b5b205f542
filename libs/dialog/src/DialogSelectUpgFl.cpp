/*
 * A modal dialog that confirms or changes the file used for an upgrade. The Windows-1252 start
 * name fills an editable line. "Change file" opens a picker limited to existing files. On OK,
 * whatever the line holds becomes m_strNomeFileUpgrade. After Cancel, the member keeps the
 * constructor's name or the last picked file.
 */
#include "dialog/DialogSelectUpgFl.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/DialogUnits.h"
#include "dialog/SysText.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;
using tm_dialog::ToSys;

CDialogSelectUpgFl::CDialogSelectUpgFl(QWidget* parent, std::string fileName)
    : QDialog(parent), m_strNomeFileUpgrade(std::move(fileName)) {
    setObjectName(IdName(IDD));
    setWindowTitle(
        QCoreApplication::translate("DialogSelectUpgFl", "Select file for upgrade operation"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(IdName(2149));
    icon->setPixmap(QIcon(QStringLiteral(":/vldialog/icons/upgrade-file.svg")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* group =
        new QGroupBox(QCoreApplication::translate("DialogSelectUpgFl", "Default file name"), this);
    m_edit = new QLineEdit(FromSys(m_strNomeFileUpgrade), group);
    m_edit->setObjectName(IdName(2059));
    // At least 200 dialog units wide in the current font, so longer paths fit.
    m_edit->setMinimumWidth(tm_dialog::DluToPixels(this, 200, 0).width());
    auto* change =
        new QPushButton(QCoreApplication::translate("DialogSelectUpgFl", "Change file"), group);
    change->setObjectName(IdName(2060));
    // Without auto-default, Enter in the line reaches OK rather than this button.
    change->setAutoDefault(false);
    connect(change, &QPushButton::clicked, this, &CDialogSelectUpgFl::OnChangeFile);
    auto* groupLayout = new QHBoxLayout(group);
    groupLayout->addWidget(m_edit, 1);
    groupLayout->addWidget(change);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(group, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
}

// Returns the first selected path, or an empty string when the picker is cancelled or returns
// nothing. The first filter listed is the upgrade-file one.
QString CDialogSelectUpgFl::ChooseFile() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("psw"));
    dialog.setNameFilters(
        {QCoreApplication::translate("DialogSelectUpgFl", "Velmar Printers Upgrade Files (*.psw)"),
         QCoreApplication::translate("DialogSelectUpgFl", "All Files (*)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().front();
}

void CDialogSelectUpgFl::OnChangeFile() {
    const QString chosen = ChooseFile();
    // A cancelled pick keeps the old name. Either way the line is rewritten from the member, which
    // discards anything typed into it since.
    if (!chosen.isEmpty()) m_strNomeFileUpgrade = ToSys(QFileInfo(chosen).absoluteFilePath());
    m_edit->setText(FromSys(m_strNomeFileUpgrade));
}

void CDialogSelectUpgFl::accept() {
    // The text is taken as typed: it is neither trimmed nor checked for existence.
    m_strNomeFileUpgrade = ToSys(m_edit->text());
    QDialog::accept();
}
