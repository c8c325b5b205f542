#pragma once
// CTableGridModel: one record table of the document as a grid: a row per record, a column
// per field with the record's number first, in the texts of export and import. Every change
// goes through the table's import, so that a cell takes exactly what the editing pages and
// `tillmate-cli import` take, and a block of cells is applied whole or not at all. Each
// applied change is one step of the document's undo stack.

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "pages/PageContext.h"
#include "tables/RecordTableIo.h"

class CTableGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Sort key of a cell: numbers as numbers, texts as texts.
    static constexpr int kSortRole = Qt::UserRole;

    struct CellValue {
        int row = 0;
        int column = 0;
        QString text;
    };
    struct CellRefusal {
        int row = 0;
        int column = 0;
        QString text;
        unsigned pageMessage = 0;  // the page's own message for it, when it has one
    };
    // One record before and after a change, as stored.
    struct RecordChange {
        int record = 0;
        std::string before;
        std::string after;
    };

    CTableGridModel(const tm_tables::RecordTableIo& table, tm_pages::PageContext& doc,
                    QObject* parent = nullptr);

    const tm_tables::RecordTableIo& Table() const { return m_table; }
    std::string TableName() const { return m_table.Name(); }
    tm_tables::ColumnInfo ColumnInfo(int column) const;
    // The rules of one cell's editor (a message's length is its own).
    tm_tables::ColumnInfo CellInfo(int row, int column) const;
    // "Plu 12", and a column's label as the page shows it.
    QString RecordLabel(int row) const;
    QString ColumnLabel(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A refused value leaves the record as it was and tells why.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Applies values all together or not at all: false with every refused cell and why.
    bool SetCells(const std::vector<CellValue>& values, const QString& undoText,
                  std::vector<CellRefusal>* refused);
    // Tells the user why cells were refused: the page's own message for a single edited cell
    // that has one, else each cell with its reason under heading ("Nothing was pasted").
    void ShowRefusals(const std::vector<CellRefusal>& refused,
                      const QString& heading = QString()) const;

    // The document changed outside the grid: shows it again (its size may have changed).
    void Refresh();
    // While a transfer writes the records the grid neither reads nor changes them: it shows
    // them as they were when it was frozen.
    void SetFrozen(bool frozen);
    bool IsFrozen() const { return m_bFrozen; }

  signals:
    // The grid changed records: an edit, a paste, an undo or a redo.
    void recordsEdited();

  private:
    QString Text(int row, int column) const;
    void Changed(const std::vector<RecordChange>& changes);

    const tm_tables::RecordTableIo& m_table;
    tm_pages::PageContext& m_doc;
    std::vector<std::string> m_columns;  // field names; 0 is "number"
    std::vector<tm_tables::ColumnInfo::Kind> m_kinds;
    int m_nRows = 0;
    bool m_bFrozen = false;
    std::vector<QString> m_frozenTexts;  // row by row, while frozen
};
