/*
 * A modeless window that shows a Windows-1252 caption and message beside an icon, in a read-only
 * text area with no visible buttons. Show puts it on screen without blocking the parent. Closing
 * the window deletes the object.
 */
#include "dialog/DialogMessage.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogUnits.h"
#include "dialog/SysText.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;

// The texts are moved into members; the parent is also kept in m_pParent.
CDialogMessage::CDialogMessage(QWidget* parent, std::string caption, std::string text)
    : QDialog(parent),
      m_strMessaggio(std::move(text)),
      m_strCaption(std::move(caption)),
      m_pParent(parent) {
    setObjectName(IdName(IDD));
    // Escape (Cancel) closes the window, and closing it deletes the object.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(FromSys(m_strCaption));

    auto* icon = new QLabel(this);
    icon->setObjectName(IdName(2004));
    icon->setPixmap(QIcon(QStringLiteral(":/vldialog/icons/message.svg")).pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* edit = new QPlainTextEdit(FromSys(m_strMessaggio), this);
    edit->setObjectName(IdName(2003));
    edit->setReadOnly(true);

    // The template's OK and Cancel exist but are hidden and disabled.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    buttons->setVisible(false);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(icon);
    layout->addWidget(edit, 1);
    // 220 by 70 dialog units, converted through the dialog's font, so the window grows with larger
    // fonts.
    resize(tm_dialog::DluToPixels(this, 220, 70));
}

// Modality is cleared before show so the parent stays usable. raise and activateWindow bring the
// window forward even when it is already showing.
void CDialogMessage::Show() {
    setModal(false);
    show();
    raise();
    activateWindow();
}
