#pragma once
// The question of File > Import table... and Export table...: which table of the document.

#include <QDialog>
#include <string>
#include <vector>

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

  private:
    QComboBox* m_pTables;
};
