#pragma once
// The question of File > Import table... and Export table...: which table of the document.

#include <QDialog>
#include <string>
#include <vector>

#include "tables/TableFormat.h"

class QCheckBox;
class QComboBox;

class CDialogTableChoice : public QDialog {
    Q_OBJECT
  public:
    // tables: the names of the tables the document has ("plu", "options"), in their order;
    // chosen: the one selected at first.
    CDialogTableChoice(const QString& title, const std::vector<std::string>& tables,
                       const std::string& chosen, QWidget* parent = nullptr);

    std::string Table() const;
    QComboBox* TableList() const { return m_pTables; }

    // For an export: how a CSV file is written (the separator, the titles in the header),
    // shown as style has it.
    void ShowCsvStyle(const tm_tables::CsvStyle& style);
    tm_tables::CsvStyle CsvStyle() const;

  private:
    QComboBox* m_pTables;
    QComboBox* m_pSeparator = nullptr;
    QCheckBox* m_pTitles = nullptr;
};
