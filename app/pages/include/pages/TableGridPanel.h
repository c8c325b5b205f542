#pragma once
// CTableGridPanel: the grids of a document's record tables, one tab each (those the document
// has, in the sheet's order), with one undo stack for all of them and its Undo and Redo
// buttons.

#include <QWidget>
#include <string>
#include <vector>

#include "pages/PageContext.h"

class CTableGrid;
class QTabWidget;
class QToolButton;
class CDocumentUndo;
class QUndoStack;

class CTableGridPanel : public QWidget {
    Q_OBJECT
  public:
    explicit CTableGridPanel(tm_pages::PageContext& doc, QWidget* parent = nullptr);
    ~CTableGridPanel() override;

    // The document's undo stack, which the grids share with its pages.
    QUndoStack* UndoStack() const;
    QTabWidget* Tabs() const { return m_pTabs; }
    // The grid of table ("plu"); null when the document has no such grid.
    CTableGrid* Grid(const std::string& table) const;
    CTableGrid* CurrentGrid() const;
    std::string CurrentTable() const;
    // Brings the table's tab to the front with record (0-based) as its current row.
    void ShowTable(const std::string& table, int record = -1);

    // The document changed outside the grids: they show it again.
    void Refresh();
    // While a transfer writes the records the grids neither read nor change them.
    void SetFrozen(bool frozen);

  signals:
    // A grid changed records (an edit, a paste, an undo or a redo).
    void recordsEdited();

  private:
    void AddPresentGrids();

    tm_pages::PageContext& m_doc;
    CDocumentUndo* m_pUndo;
    QTabWidget* m_pTabs;
    std::vector<CTableGrid*> m_grids;
};
