/*
 * A modal Qt dialog that lets the user pick a nationality from a fixed, sorted list. The pick is
 * mirrored in a read-only box and stored in m_strNazionalita. The stored value is shown and
 * preselected when the dialog opens. Selecting an item updates both the box and the stored string,
 * and a double click accepts. Close and Escape are disabled, so the dialog ends only through OK.
 */
#include "shell/DialogNationality.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"

using tm_dialog::IdName;

CDialogNationality::CDialogNationality(QWidget* parent) : QDialog(parent) {
    setObjectName(IdName(IDD));
    setWindowTitle(
        QCoreApplication::translate("DialogNationality", "Select the Kx400 nationality version"));
    setModal(true);

    auto* models =
        new QGroupBox(QCoreApplication::translate("DialogNationality", "Nationality model"), this);
    m_list = new QListWidget(models);
    m_list->setObjectName(IdName(1022));
    // Sorting is on, so the items are shown in alphabetical order, not in the order they are added
    // below.
    m_list->setSortingEnabled(true);
    for (const char* name : {"ITALY", "ENGLISH", "ESPANA", "PORTUGAL", "FRANCE", "SWEDISH"})
        m_list->addItem(QString::fromLatin1(name));
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    auto* modelsLayout = new QVBoxLayout(models);
    modelsLayout->addWidget(m_list);

    auto* chosen = new QGroupBox(
        QCoreApplication::translate("DialogNationality", "Nationality Selected"), this);
    m_edit = new QLineEdit(tm_dialog::FromSys(m_strNazionalita), chosen);
    m_edit->setObjectName(IdName(1024));
    m_edit->setReadOnly(true);
    auto* chosenLayout = new QVBoxLayout(chosen);
    chosenLayout->addWidget(m_edit);
    chosenLayout->addStretch();

    // The list marks the nationality the box shows, which OK takes.
    const QList<QListWidgetItem*> shown =
        m_list->findItems(tm_dialog::FromSys(m_strNazionalita), Qt::MatchExactly);
    // The selection handler is connected only after this, so preselecting the stored value does
    // not rewrite it; a value that matches no item exactly leaves the list unmarked.
    if (!shown.isEmpty()) m_list->setCurrentItem(shown.front());
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDialogNationality::OnSelChange);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Hidden);

    auto* groups = new QHBoxLayout;
    groups->addWidget(models, 1);
    groups->addWidget(chosen, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
}

// An empty selection leaves the previous nationality in place; otherwise the first selected item's
// text goes to both the member and the box.
void CDialogNationality::OnSelChange() {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) return;
    m_strNazionalita = tm_dialog::ToSys(selected.front()->text());
    m_edit->setText(selected.front()->text());
}

// Escape does nothing, so a choice is always returned through OK.
void CDialogNationality::reject() {}
