/*
 * Builds the modal About dialog: the program's icon beside its name (bold, on the window's
 * background), its version, a description and a button row, laid out in a two-column grid.
 */
#include "shell/AboutDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"
#include "shell/ProgramResources.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;

CAboutDlg::CAboutDlg(QWidget* parent, const std::string& applicationName,
                     const std::string& version)
    : QDialog(parent) {
    // The icon below is read from the program's resources (a ":/" path), so they are set up before
    // it is loaded.
    tm_shell::InitProgramResources();
    setObjectName(IdName(IDD));
    setWindowTitle(QCoreApplication::translate("AboutDlg", "About..."));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(IdName(128));
    icon->setPixmap(QIcon(QStringLiteral(":/tillmate/icons/tillmate.svg")).pixmap(48, 48));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* name = new QLineEdit(FromSys(applicationName), this);
    name->setObjectName(IdName(1028));
    name->setReadOnly(true);
    name->setFrame(false);
    // The read-only edit takes the window's colour as its base, so the name reads like a label yet
    // its text can still be selected.
    QPalette plain = name->palette();
    plain.setColor(QPalette::Base, plain.color(QPalette::Window));
    name->setPalette(plain);
    QFont bold = name->font();
    bold.setBold(true);
    // The name is 20% larger than the edit's font: 10 points become 12.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    name->setFont(bold);

    auto* versionEdit = new QLineEdit(FromSys(version), this);
    versionEdit->setObjectName(IdName(1043));
    versionEdit->setReadOnly(true);

    auto* maker = new QLabel(
        QCoreApplication::translate("AboutDlg",
                                    "Programming tool for the Velmar Kx400 fiscal cash register.\n"
                                    "Loads, edits, saves and sends the register's programming over "
                                    "RS-232.\nVelmar"),
        this);
    maker->setObjectName(QStringLiteral("maker"));

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::None);

    auto* versionRow = new QHBoxLayout;
    versionRow->addWidget(new QLabel(QCoreApplication::translate("AboutDlg", "Version:"), this));
    versionRow->addWidget(versionEdit, 1);

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addLayout(versionRow);
    texts->addSpacing(6);
    texts->addWidget(maker);

    // Row 0 holds the icon and the texts; the buttons span both columns of row 1; column 1 takes
    // any extra width, so the icon keeps its size.
    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    setMinimumWidth(380);
}
