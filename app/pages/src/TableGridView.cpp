/*
 * Shows a grid model through its sort and filter proxy as a spreadsheet-like view: copy, cut,
 * paste, clear, undo and redo act on the selected cells, from keys and from a context menu. A
 * selection becomes tab-separated text for the clipboard, and pasted text is read back into a
 * block of rows and placed on source cells through the proxy. Each paste or clear goes to the
 * model's SetCells as one call, and when it is refused the model shows the refusals under a
 * heading. Undo and redo go to the document's undo object when there is one.
 */
#include "pages/TableGridView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <functional>
#include <iterator>

#include "pages/DocumentUndo.h"
#include "pages/GridCellDelegate.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "pages/TableGridModel.h"
#include "platform/Prompt.h"
#include "tables/TabText.h"

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CTableGridView::CTableGridView(CTableGridModel* model, QSortFilterProxyModel* proxy,
                               CDocumentUndo* undo, QWidget* parent)
    : QTableView(parent), m_pModel(model), m_pProxy(proxy), m_pUndo(undo) {
    // The view sees the proxy, so its rows are in sorted, filtered order; every write maps back to
    // source cells first.
    setModel(proxy);
    setItemDelegate(new CGridCellDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Any key starts editing the current cell, as in a spreadsheet.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    // Rows of one height need no measuring: a long table opens at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setHighlightSections(false);
    // Starts sorted upward by column 0, the record number.
    horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    setSortingEnabled(true);

    // menu and run match by position: the k-th name takes the k-th function, so both lists must
    // keep the same order and length.
    const std::pair<const char*, QKeySequence> menu[] = {
        {"Copy", QKeySequence::Copy}, {"Paste", QKeySequence::Paste}, {"Clear", Qt::Key_Delete},
        {"Undo", QKeySequence::Undo}, {"Redo", Qt::CTRL | Qt::Key_Y},
    };
    const std::function<void()> run[] = {[this] { CopySelection(); }, [this] { PasteClipboard(); },
                                         [this] { ClearSelectedCells(); }, [this] { Undo(); },
                                         [this] { Redo(); }};
    for (std::size_t k = 0; k < std::size(menu); ++k) {
        auto* action = new QAction(QString::fromLatin1(menu[k].first), this);
        // The keys are the view's own (see event()); the menu only shows them.
        action->setShortcut(menu[k].second);
        // WidgetShortcut keeps these shortcuts to the view while it has focus.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run[k]);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

CTableGridView::Key CTableGridView::SpreadsheetKey(const QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) return Key::Copy;
    if (event->matches(QKeySequence::Cut)) return Key::Cut;
    if (event->matches(QKeySequence::Paste)) return Key::Paste;
    if (event->matches(QKeySequence::Undo)) return Key::Undo;
    // Ctrl+Y counts as redo even where the platform's redo is another key.
    if (event->matches(QKeySequence::Redo) ||
        (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier))
        return Key::Redo;
    // Delete with any modifier goes to the view as usual.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) return Key::Clear;
    return Key::None;
}

bool CTableGridView::event(QEvent* event) {
    // The grid's keys reach the grid, not the program's menu keys of the same name.
    if (event->type() == QEvent::ShortcutOverride && state() != EditingState &&
        SpreadsheetKey(static_cast<QKeyEvent*>(event)) != Key::None) {
        // Accepting the override sends the key on as a key press to keyPressEvent; while a cell is
        // being edited the editor keeps it.
        event->accept();
        return true;
    }
    return QTableView::event(event);
}

void CTableGridView::keyPressEvent(QKeyEvent* event) {
    // While editing every key belongs to the editor; keys not handled here go to QTableView and
    // are not accepted here.
    switch (state() == EditingState ? Key::None : SpreadsheetKey(event)) {
        case Key::Copy:
            CopySelection();
            break;
        case Key::Cut:
            // Cut copies first, then clears; if the clear is refused the copy has still been made.
            CopySelection();
            ClearSelectedCells();
            break;
        case Key::Paste:
            PasteClipboard();
            break;
        case Key::Clear:
            ClearSelectedCells();
            break;
        case Key::Undo:
            Undo();
            break;
        case Key::Redo:
            Redo();
            break;
        case Key::None:
            QTableView::keyPressEvent(event);
            return;
    }
    event->accept();
}

QModelIndexList CTableGridView::SelectedCells() const {
    QModelIndexList cells = selectionModel()->selectedIndexes();
    // With nothing selected, the current cell stands alone.
    if (cells.isEmpty() && currentIndex().isValid()) cells << currentIndex();
    return cells;
}

QString CTableGridView::SelectedText() const {
    const QModelIndexList cells = SelectedCells();
    if (cells.isEmpty()) return QString();
    // The bounding rectangle of the selection in view order; cells inside it that are not selected
    // come out empty, e.g. cells (1,1) and (3,2) give 3 rows of 2 columns with four empty strings.
    int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    tm_tables::TabRows rows(static_cast<std::size_t>(bottom - top + 1),
                            std::vector<std::string>(static_cast<std::size_t>(right - left + 1)));
    for (const QModelIndex& cell : cells)
        rows[static_cast<std::size_t>(cell.row() - top)]
            [static_cast<std::size_t>(cell.column() - left)] =
                cell.data(Qt::EditRole).toString().toStdString();
    return FromUtf8(tm_tables::WriteTabText(rows));
}

void CTableGridView::CopySelection() const {
    const QString text = SelectedText();
    // Empty text leaves the clipboard as it was.
    if (!text.isEmpty()) QApplication::clipboard()->setText(text);
}

bool CTableGridView::PasteClipboard() {
    return PasteText(QApplication::clipboard()->text());
}

void CTableGridView::Refuse(const QString& text) const {
    tm_platform::ShowMessage(tm_pages::ToSys(text),
                             tm_pages::PageString(tm_pages::kStrTillmateCaption),
                             tm_platform::PromptIcon::Warning);
}

bool CTableGridView::PasteText(const QString& text) {
    const tm_tables::TabRows block = tm_tables::ReadTabText(text.toStdString());
    const QModelIndexList selected = SelectedCells();
    // An empty block or no selected cell pastes nothing.
    if (block.empty() || selected.isEmpty()) return false;
    std::vector<CTableGridModel::CellValue> values;
    const auto place = [&](int row, int column, const std::string& cell) {
        // Places are view positions mapped to source cells, so a pasted block follows the rows as
        // sorted and filtered on screen.
        const QModelIndex source = m_pProxy->mapToSource(m_pProxy->index(row, column));
        values.push_back({source.row(), source.column(), FromUtf8(cell)});
    };
    // The block starts at the top-left of the selection in view order.
    int top = selected.front().row(), left = selected.front().column();
    for (const QModelIndex& cell : selected) {
        top = std::min(top, cell.row());
        left = std::min(left, cell.column());
    }
    // Width is the longest line of the block; shorter lines fill only their own cells.
    std::size_t width = 0;
    for (const auto& row : block) width = std::max(width, row.size());
    // A single value with more than one cell selected fills each selected cell except Number
    // columns, e.g. "x" over a 3 x 2 selection makes up to 6 values.
    if (block.size() == 1 && width == 1 && selected.size() > 1) {
        // One value for every selected cell but the record numbers.
        for (const QModelIndex& cell : selected)
            if (m_pModel->ColumnInfo(m_pProxy->mapToSource(cell).column()).kind !=
                tm_tables::ColumnInfo::Kind::Number)
                place(cell.row(), cell.column(), block[0][0]);
    } else {
        // Otherwise the block must fit between the top-left cell and the view's edges; e.g. a 3 x
        // 4 block at row 98 of 100 rows has 2 rows left and is refused before any cell is sent.
        const int rowsLeft = m_pProxy->rowCount() - top;
        const int columnsLeft = m_pProxy->columnCount() - left;
        if (static_cast<int>(block.size()) > rowsLeft || static_cast<int>(width) > columnsLeft) {
            const QModelIndex from = m_pProxy->mapToSource(m_pProxy->index(top, left));
            Refuse(QCoreApplication::translate(
                       "TableGridView",
                       "Nothing was pasted: a block of %1 x %2 cells does not fit "
                       "from %3, %4, where the grid has %5 x %6 cells left.")
                       .arg(block.size())
                       .arg(width)
                       .arg(m_pModel->RecordLabel(from.row()), m_pModel->ColumnLabel(from.column()))
                       .arg(rowsLeft)
                       .arg(columnsLeft));
            return false;
        }
        // Cells go over column 0 as well; the model then refuses the paste if a record number
        // would differ.
        for (std::size_t i = 0; i < block.size(); ++i)
            for (std::size_t j = 0; j < block[i].size(); ++j)
                place(top + static_cast<int>(i), left + static_cast<int>(j), block[i][j]);
    }
    std::vector<CTableGridModel::CellRefusal> refused;
    const QString what =
        QCoreApplication::translate("TableGridView", "Paste %1 cells").arg(values.size());
    // The whole paste is one SetCells call and one undo step named by its cell count.
    if (!m_pModel->SetCells(values, what, &refused)) {
        m_pModel->ShowRefusals(refused,
                               QCoreApplication::translate("TableGridView", "Nothing was pasted"));
        return false;
    }
    // After a block paste the pasted rectangle becomes the selection; a filled selection stays as
    // it was.
    if (!(block.size() == 1 && width == 1 && selected.size() > 1)) {
        const QModelIndex first = m_pProxy->index(top, left);
        const QModelIndex last = m_pProxy->index(top + static_cast<int>(block.size()) - 1,
                                                 left + static_cast<int>(width) - 1);
        selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    }
    return true;
}

bool CTableGridView::ClearSelectedCells() {
    std::vector<CTableGridModel::CellValue> values;
    for (const QModelIndex& cell : SelectedCells()) {
        const QModelIndex source = m_pProxy->mapToSource(cell);
        // Number columns are skipped, so a selection that spans record numbers still clears the
        // rest.
        if (m_pModel->ColumnInfo(source.column()).kind == tm_tables::ColumnInfo::Kind::Number)
            continue;
        // Each cell is sent an empty string as its new value.
        values.push_back({source.row(), source.column(), QString()});
    }
    // Only Number cells selected: nothing to clear and no message.
    if (values.empty()) return false;
    std::vector<CTableGridModel::CellRefusal> refused;
    if (!m_pModel->SetCells(
            values,
            QCoreApplication::translate("TableGridView", "Clear %1 cells").arg(values.size()),
            &refused)) {
        m_pModel->ShowRefusals(refused,
                               QCoreApplication::translate("TableGridView", "Nothing was cleared"));
        return false;
    }
    return true;
}

void CTableGridView::Undo() {
    // Without an undo object, undo and redo do nothing.
    if (m_pUndo) m_pUndo->Undo();
}

void CTableGridView::Redo() {
    if (m_pUndo) m_pUndo->Redo();
}
