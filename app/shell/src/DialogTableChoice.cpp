#include "shell/DialogTableChoice.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "pages/GridTables.h"

namespace {

// The table as the program names it: its page's caption, and the name the files use.
QString Shown(const std::string& table) {
    QString caption = tm_pages::GridCaption(table);
    if (table == "heading") caption = QStringLiteral("Receipt heading");
    if (table == "options") caption = QStringLiteral("Options");
    if (table == "messages") caption = QStringLiteral("Messages");
    return caption + QStringLiteral(" (") + QString::fromStdString(table) + QLatin1Char(')');
}

}  // namespace

CDialogTableChoice::CDialogTableChoice(const QString& title,
                                       const std::vector<std::string>& tables,
                                       const std::string& chosen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("tableChoice"));
    setWindowTitle(title);
    setModal(true);
    m_pTables = new QComboBox(this);
    m_pTables->setObjectName(QStringLiteral("tableList"));
    for (const std::string& table : tables)
        m_pTables->addItem(Shown(table), QString::fromStdString(table));
    const int at = m_pTables->findData(QString::fromStdString(chosen));
    m_pTables->setCurrentIndex(at >= 0 ? at : 0);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Table:"), m_pTables);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown));
}

std::string CDialogTableChoice::Table() const {
    return m_pTables->currentData().toString().toStdString();
}
