/*
 * Holds one grid tab per record table present in the document, in the order GridTableNames gives,
 * with undo and redo buttons in the tab bar's corner. Refresh adds grids for tables that have
 * become present and refreshes each model, and it runs when the document's undo restores a state.
 * Freezing reaches every model and disables the whole panel. Each model's recordsEdited is passed
 * on as the panel's own signal.
 */
#include "pages/TableGridPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "pages/DocumentUndo.h"
#include "pages/GridTables.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "tables/RecordTableIo.h"

CTableGridPanel::CTableGridPanel(tm_pages::PageContext& doc, QWidget* parent)
    : QWidget(parent), m_doc(doc) {
    setObjectName(QStringLiteral("gridPanel"));
    // The undo object may be missing; then there are no undo buttons and UndoStack gives null.
    m_pUndo = doc.Undo();
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("gridTabs"));
    AddPresentGrids();

    // Makes a text-only tool button for an action and gives the action to the panel.
    auto button = [this](QAction* action, const char* name) {
        action->setParent(this);
        auto* tool = new QToolButton(this);
        tool->setObjectName(QString::fromLatin1(name));
        tool->setDefaultAction(action);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return tool;
    };
    auto* corner = new QWidget(m_pTabs);
    auto* cornerRow = new QHBoxLayout(corner);
    cornerRow->setContentsMargins(0, 0, 4, 0);
    if (m_pUndo) {
        cornerRow->addWidget(button(m_pUndo->CreateAction(false, this), "gridUndo"));
        cornerRow->addWidget(button(m_pUndo->CreateAction(true, this), "gridRedo"));
        // An undo of a page's edit or of a paste shows here too.
        connect(m_pUndo, &CDocumentUndo::restored, this, &CTableGridPanel::Refresh);
    }
    m_pTabs->setCornerWidget(corner, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);
}

CTableGridPanel::~CTableGridPanel() {
    // An edit still open is ended as its editor goes; the panel is gone by then.
    for (CTableGrid* grid : m_grids) grid->Model()->disconnect(this);
}

void CTableGridPanel::AddPresentGrids() {
    if (m_doc.IsBusy()) return;  // a transfer writes the records now
    int at = 0;                  // the tab the next table takes, in the sheet's order
    for (const std::string& name : tm_pages::GridTableNames()) {
        // A table already shown only moves the insert place past its tab, so a newly present table
        // lands between its neighbours; e.g. names A, B, C with A and C shown put B at tab 1.
        if (Grid(name) != nullptr) {
            ++at;
            continue;
        }
        const tm_tables::RecordTableIo* table = tm_tables::FindRecordTable(name);
        // A table not found or not present in the data gets no tab yet; a later Refresh may add
        // it.
        if (table == nullptr || !table->Present(m_doc.Data())) continue;
        auto* grid = new CTableGrid(*table, m_doc, m_pUndo, m_pTabs);
        m_grids.push_back(grid);
        m_pTabs->insertTab(at++, grid, tm_pages::GridCaption(name));
        connect(grid->Model(), &CTableGridModel::recordsEdited, this,
                &CTableGridPanel::recordsEdited);
    }
}

QUndoStack* CTableGridPanel::UndoStack() const {
    return m_pUndo ? m_pUndo->Stack() : nullptr;
}

CTableGrid* CTableGridPanel::Grid(const std::string& table) const {
    // Searched by table name in the order the grids were added; null when that table has no grid.
    for (CTableGrid* grid : m_grids)
        if (grid->Model()->TableName() == table) return grid;
    return nullptr;
}

CTableGrid* CTableGridPanel::CurrentGrid() const {
    // Null when there is no current tab or it holds no grid.
    return qobject_cast<CTableGrid*>(m_pTabs->currentWidget());
}

std::string CTableGridPanel::CurrentTable() const {
    const CTableGrid* grid = CurrentGrid();
    return grid ? grid->Model()->TableName() : std::string();
}

void CTableGridPanel::ShowTable(const std::string& table, int record) {
    CTableGrid* grid = Grid(table);
    if (grid == nullptr) return;
    m_pTabs->setCurrentWidget(grid);
    // A negative record only switches tabs.
    if (record >= 0) grid->ShowRecord(record);
}

void CTableGridPanel::Refresh() {
    AddPresentGrids();
    for (CTableGrid* grid : m_grids) grid->Model()->Refresh();
}

void CTableGridPanel::SetFrozen(bool frozen) {
    for (CTableGrid* grid : m_grids) grid->Model()->SetFrozen(frozen);
    // The models keep showing their copies while the disabled panel takes no input.
    setEnabled(!frozen);
}
