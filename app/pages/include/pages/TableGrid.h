#pragma once
// CTableGrid: the grid of one record table: a filter box that narrows the rows to those with
// the text in any column, the count of rows shown, and the table view, which sorts by a
// column for viewing (the records keep their numbers).

#include <QWidget>

#include "pages/PageContext.h"
#include "tables/RecordTableIo.h"

class CTableGridModel;
class CTableGridView;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class CDocumentUndo;

class CTableGrid : public QWidget {
    Q_OBJECT
  public:
    CTableGrid(const tm_tables::RecordTableIo& table, tm_pages::PageContext& doc,
               CDocumentUndo* undo, QWidget* parent = nullptr);

    CTableGridModel* Model() const { return m_pModel; }
    QSortFilterProxyModel* Proxy() const { return m_pProxy; }
    CTableGridView* View() const { return m_pView; }
    QLineEdit* FilterEdit() const { return m_pFilter; }

    // Shows only the rows with text in any column (case ignored); empty shows all.
    void SetFilter(const QString& text);
    // Makes record (0-based) the current row, clearing a filter that hides it.
    void ShowRecord(int record);
    // The record of the current row; -1 when there is none.
    int CurrentRecord() const;

  private:
    void UpdateCount();

    CTableGridModel* m_pModel;
    QSortFilterProxyModel* m_pProxy;
    CTableGridView* m_pView;
    QLineEdit* m_pFilter;
    QLabel* m_pCount;
};
