#pragma once
// CTableGridView: the table view of one grid, with the spreadsheet keys: copy a selection as
// tab-separated text, paste a block copied from a spreadsheet at the current cell (one value
// fills the whole selection), clear the selection, undo and redo.

#include <QString>
#include <QTableView>

class CTableGridModel;
class QSortFilterProxyModel;
class CDocumentUndo;

class CTableGridView : public QTableView {
    Q_OBJECT
  public:
    CTableGridView(CTableGridModel* model, QSortFilterProxyModel* proxy, CDocumentUndo* undo,
                   QWidget* parent = nullptr);

    CTableGridModel* GridModel() const { return m_pModel; }

    // The selected cells (the rectangle around them) as tab-separated text, as shown.
    QString SelectedText() const;
    void CopySelection() const;
    // Pastes a block of tab-separated text with its top-left cell at the selection's (or
    // the current cell); a single value fills every selected cell. All or nothing: false
    // after telling why, with nothing changed.
    bool PasteText(const QString& text);
    bool PasteClipboard();
    // Empties the selected cells, all or nothing.
    bool ClearSelectedCells();
    void Undo();
    void Redo();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class Key { None, Copy, Cut, Paste, Clear, Undo, Redo };
    static Key SpreadsheetKey(const QKeyEvent* event);
    QModelIndexList SelectedCells() const;
    void Refuse(const QString& text) const;

    CTableGridModel* m_pModel;
    QSortFilterProxyModel* m_pProxy;
    CDocumentUndo* m_pUndo;
};
