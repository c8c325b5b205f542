/*
 * A modal error dialog that reports where a runtime release assertion failed. Module, class name
 * and function appear in three read-only lines between a heading and a footer, above a row with OK
 * and a visible Cancel. The texts are Windows-1252, copied in at construction and only shown. The
 * caller learns which button closed it from the dialog's result.
 */
#include "dialog/NewDialogMtReleaseAssetFailed.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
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

namespace {

// Builds one read-only line for a Windows-1252 text. The cursor is moved to 0 so a long text shows
// its start rather than its end.
QLineEdit* ReadOnlyEdit(QWidget* parent, int id, const std::string& text) {
    auto* edit = new QLineEdit(FromSys(text), parent);
    edit->setObjectName(IdName(id));
    edit->setReadOnly(true);
    edit->setCursorPosition(0);
    return edit;
}

}  // namespace

CNewDialogMtReleaseAssetFailed::CNewDialogMtReleaseAssetFailed(QWidget* parent, std::string module,
                                                               std::string className,
                                                               std::string function)
    : QDialog(parent),
      m_strModule(std::move(module)),
      m_strClassName(std::move(className)),
      m_strFunction(std::move(function)) {
    setObjectName(IdName(IDD));
    setWindowTitle(QCoreApplication::translate("NewDialogMtReleaseAssetFailed", "Error"));
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setObjectName(IdName(2147));
    icon->setPixmap(QIcon(QStringLiteral(":/vldialog/icons/assertion.svg")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* heading = new QLabel(QCoreApplication::translate("NewDialogMtReleaseAssetFailed",
                                                           "Runtime release assertion failed at:"),
                               this);
    auto* footer =
        new QLabel(QCoreApplication::translate("NewDialogMtReleaseAssetFailed",
                                               "The program could not be property running!"),
                   this);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown);

    auto* texts = new QVBoxLayout;
    texts->addWidget(heading);
    // Lines run top to bottom as module, class, function; each object name follows its resource id
    // for tests.
    texts->addWidget(ReadOnlyEdit(this, 10009, m_strModule));
    texts->addWidget(ReadOnlyEdit(this, 10008, m_strClassName));
    texts->addWidget(ReadOnlyEdit(this, 10010, m_strFunction));
    texts->addWidget(footer);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon, 0, 0);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // At least 240 by 130 dialog units, larger if the contents need more room.
    resize(tm_dialog::DluToPixels(this, 240, 130).expandedTo(sizeHint()));
}
