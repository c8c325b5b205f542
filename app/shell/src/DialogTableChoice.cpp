/*
 * A modal Qt dialog for choosing one table from a list, with optional CSV separator and
 * header-title settings. Each combo item shows a caption and carries the raw table name as data,
 * and Table returns that name. The CSV rows are added lazily by the first ShowCsvStyle call.
 * Before that call, CsvStyle returns a default style.
 */
#include "shell/DialogTableChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "dialog/DialogButtons.h"
#include "pages/GridTables.h"

namespace {

// The table as the program names it: its page's caption, and the name the files use.
QString Shown(const std::string& table) {
    // For example, "options" is shown as "Options (options)", while other names take their caption
    // from GridCaption.
    QString caption = tm_pages::GridCaption(table);
    if (table == "heading")
        caption = QCoreApplication::translate("DialogTableChoice", "Receipt heading");
    if (table == "options") caption = QCoreApplication::translate("DialogTableChoice", "Options");
    if (table == "messages") caption = QCoreApplication::translate("DialogTableChoice", "Messages");
    return caption + QStringLiteral(" (") + QString::fromStdString(table) + QLatin1Char(')');
}

}  // namespace

CDialogTableChoice::CDialogTableChoice(const QString& title, const std::vector<std::string>& tables,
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
    // A chosen name that is not in the list falls back to the first entry.
    m_pTables->setCurrentIndex(at >= 0 ? at : 0);

    auto* form = new QFormLayout;
    form->setObjectName(QStringLiteral("tableChoiceForm"));
    form->addRow(QCoreApplication::translate("DialogTableChoice", "&Table:"), m_pTables);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown));
}

// Reads the item data rather than the shown text, so captions can change without changing the name
// returned.
std::string CDialogTableChoice::Table() const {
    return m_pTables->currentData().toString().toStdString();
}

// The form is found by the object name set in the constructor; the two rows are created only on
// the first call, and later calls just set their values.
void CDialogTableChoice::ShowCsvStyle(const tm_tables::CsvStyle& style) {
    auto* form = findChild<QFormLayout*>(QStringLiteral("tableChoiceForm"));
    if (m_pSeparator == nullptr) {
        m_pSeparator = new QComboBox(this);
        m_pSeparator->setObjectName(QStringLiteral("csvSeparator"));
        m_pSeparator->addItem(QCoreApplication::translate("DialogTableChoice", "Comma (,)"),
                              QStringLiteral(","));
        m_pSeparator->addItem(
            QCoreApplication::translate(
                "DialogTableChoice",
                "Semicolon (;), as Italian, Spanish and French spreadsheets write it"),
            QStringLiteral(";"));
        m_pTitles = new QCheckBox(
            QCoreApplication::translate("DialogTableChoice", "Column &titles beside the names"),
            this);
        m_pTitles->setObjectName(QStringLiteral("csvTitles"));
        m_pTitles->setToolTip(QCoreApplication::translate(
            "DialogTableChoice",
            "The header reads \"Depart Number (department)\"; an import reads it too"));
        form->addRow(QCoreApplication::translate("DialogTableChoice", "CSV &separator:"),
                     m_pSeparator);
        form->addRow(QString(), m_pTitles);
    }
    // Only ';' selects the semicolon entry; any other separator is shown as a comma.
    m_pSeparator->setCurrentIndex(style.separator == ';' ? 1 : 0);
    m_pTitles->setChecked(style.titles);
}

tm_tables::CsvStyle CDialogTableChoice::CsvStyle() const {
    tm_tables::CsvStyle style;
    // Without the CSV rows the default-constructed style is returned unchanged.
    if (m_pSeparator == nullptr) return style;
    // Reads the item data, so the result is ';' only for the semicolon entry and ',' otherwise.
    style.separator = m_pSeparator->currentData().toString() == QStringLiteral(";") ? ';' : ',';
    style.titles = m_pTitles->isChecked();
    return style;
}
