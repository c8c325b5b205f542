#include "pages/TableGridPanel.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>

#include "pages/GridTables.h"
#include "pages/TableGrid.h"
#include "pages/TableGridModel.h"
#include "tables/RecordTableIo.h"

CTableGridPanel::CTableGridPanel(tm_pages::PageContext& doc, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("gridPanel"));
    m_pUndo = new QUndoStack(this);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("gridTabs"));
    for (const std::string& name : tm_pages::GridTableNames()) {
        const tm_tables::RecordTableIo* table = tm_tables::FindRecordTable(name);
        if (table == nullptr || !table->Present(doc.Data())) continue;
        auto* grid = new CTableGrid(*table, doc, m_pUndo, m_pTabs);
        m_grids.push_back(grid);
        m_pTabs->addTab(grid, tm_pages::GridCaption(name));
        connect(grid->Model(), &CTableGridModel::recordsEdited, this,
                &CTableGridPanel::recordsEdited);
    }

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
    cornerRow->addWidget(button(
        m_pUndo->createUndoAction(this, QCoreApplication::translate("TableGridPanel", "Undo")),
        "gridUndo"));
    cornerRow->addWidget(button(
        m_pUndo->createRedoAction(this, QCoreApplication::translate("TableGridPanel", "Redo")),
        "gridRedo"));
    m_pTabs->setCornerWidget(corner, Qt::TopRightCorner);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTabs);
}

CTableGridPanel::~CTableGridPanel() {
    // An edit still open is ended as its editor goes; the panel is gone by then.
    for (CTableGrid* grid : m_grids) grid->Model()->disconnect(this);
    // The undo steps refer to the grids' models: they go first.
    m_pUndo->clear();
}

CTableGrid* CTableGridPanel::Grid(const std::string& table) const {
    for (CTableGrid* grid : m_grids)
        if (grid->Model()->TableName() == table) return grid;
    return nullptr;
}

CTableGrid* CTableGridPanel::CurrentGrid() const {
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
    if (record >= 0) grid->ShowRecord(record);
}

void CTableGridPanel::Refresh() {
    for (CTableGrid* grid : m_grids) grid->Model()->Refresh();
}

void CTableGridPanel::SetFrozen(bool frozen) {
    for (CTableGrid* grid : m_grids) grid->Model()->SetFrozen(frozen);
    setEnabled(!frozen);
}
