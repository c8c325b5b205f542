// The view's Form and Grid switch: the pages or the grids of the record tables in the upper
// part of the view, both on the document's records, each showing what the other changed.

#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>

#include "dialog/PromptOwners.h"
#include "pages/DocumentUndo.h"
#include "pages/GridPages.h"
#include "pages/MyPropertySheet.h"
#include "pages/RecordPage.h"
#include "pages/TableGrid.h"
#include "pages/TableGridPanel.h"
#include "pages/TableGridView.h"
#include "shell/DocPageContext.h"
#include "shell/DocumentHandle.h"
#include "shell/TillmateView.h"

using tm_shell::DocPageContext;

QWidget* CTillmateView::BuildViewSwitch(QWidget* parent) {
    auto* bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("viewSwitch"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto button = [bar, row](const char* name, const char* text, const char* tip) {
        auto* switchButton = new QToolButton(bar);
        switchButton->setObjectName(QString::fromLatin1(name));
        switchButton->setText(QCoreApplication::translate("TillmateViewGrid", text));
        switchButton->setToolTip(QCoreApplication::translate("TillmateViewGrid", tip));
        switchButton->setCheckable(true);
        switchButton->setAutoExclusive(true);
        switchButton->setFocusPolicy(Qt::NoFocus);
        row->addWidget(switchButton);
        return switchButton;
    };
    m_pFormSwitch =
        button("formSwitch", QT_TRANSLATE_NOOP("TillmateViewGrid", "Form"),
               QT_TRANSLATE_NOOP("TillmateViewGrid", "One record at a time on the pages"));
    m_pGridSwitch =
        button("gridSwitch", QT_TRANSLATE_NOOP("TillmateViewGrid", "Grid"),
               QT_TRANSLATE_NOOP("TillmateViewGrid", "The record tables as grids (Ctrl+G)"));
    m_pFormSwitch->setChecked(true);
    row->addStretch(1);
    connect(m_pFormSwitch, &QToolButton::clicked, this, [this] { ShowGrid(false); });
    connect(m_pGridSwitch, &QToolButton::clicked, this, [this] { ShowGrid(true); });
    return bar;
}

void CTillmateView::BuildGridPanel() {
    std::shared_ptr<CTillmateDoc> doc = m_pDocument->Document().ProgramDocument();
    if (!doc || m_pGridPanel) return;
    // The grids' own context: their edits are told to the pages, not back to themselves.
    m_pGridContext = std::make_unique<DocPageContext>(*doc, m_pDocument, tm_dialog::OwnerOf(this));
    m_pGridPanel = new CTableGridPanel(*m_pGridContext, m_pSheetGroup);
    m_pSheetGroup->layout()->addWidget(m_pGridPanel);
    m_pGridPanel->hide();
    connect(m_pGridPanel, &CTableGridPanel::recordsEdited, this, [this] { OnRecordsEdited(true); });
    m_pGridPanel->SetFrozen(IsDocumentBusy());
}

void CTillmateView::ShowGrid(bool on) {
    if (m_pFormSwitch) (on ? m_pGridSwitch : m_pFormSwitch)->setChecked(true);
    if (on == m_bGridShown || !m_pSheet) return;
    if (on) {
        BuildGridPanel();
        // The grid opens on the table and record of the page.
        CPropertyPage* page = m_pSheet->GetActivePage();
        const std::string table = tm_pages::TableOfPage(*m_pSheet, page);
        m_pGridPanel->Refresh();
        m_pGridPanel->show();
        if (!table.empty())
            m_pGridPanel->ShowTable(table, static_cast<CRecordPage*>(page)->GetIndex());
        // Taking the focus from the page stores what was typed there, as leaving it does.
        if (CTableGrid* grid = m_pGridPanel->CurrentGrid())
            grid->View()->setFocus(Qt::OtherFocusReason);
        m_bGridShown = true;
        m_pSheetContainer->hide();
        m_pGridPanel->Refresh();
        return;
    }
    m_bGridShown = false;
    m_bPageStale = false;
    m_pSheetContainer->show();
    // The page of the grid's table comes up on the grid's record; moving the focus there ends
    // an edit in the grid as leaving the cell does.
    const std::string table = m_pGridPanel->CurrentTable();
    const CTableGrid* grid = m_pGridPanel->CurrentGrid();
    const int record = grid ? grid->CurrentRecord() : -1;
    CRecordPage* page = tm_pages::RecordPageOf(*m_pSheet, table);
    if (page && m_pSheet->SetActivePage(m_pSheet->indexOf(page))) {
        if (record >= 0) page->SetIndex(record);
        page->ViewRecord();
    } else {
        m_pSheet->RefreshActivePage();
    }
    m_pGridPanel->hide();
}

void CTillmateView::OnRecordsEdited(bool byGrid) {
    emit m_pDocument->recordsEdited(this, byGrid);
}

void CTillmateView::OnDocumentRecordsEdited(const QObject* by, bool byGrid) {
    if (by == this)
        ShowEditedRecords(!byGrid, byGrid);
    else
        ShowEditedRecords(true, true);
}

void CTillmateView::ShowEditedRecords(bool refreshGrid, bool refreshPage) {
    if (IsDocumentBusy()) return;
    if (refreshGrid && m_pGridPanel) m_pGridPanel->Refresh();
    // A page puts the focus in its first field as it shows a record: it does so when its
    // window comes to the front (or the pages come back from the grid), not now.
    if (refreshPage) m_bPageStale = true;
}

void CTillmateView::OnEditsRestored() {
    if (IsDocumentBusy()) return;
    if (m_pGridPanel) m_pGridPanel->Refresh();
    // The page in front of the user shows the records now; another window's when it comes to
    // the front.
    QWidget* focus = QApplication::focusWidget();
    if (m_pSheet && !m_bGridShown && (focus == nullptr || isAncestorOf(focus))) {
        m_bPageStale = false;
        m_pSheet->RefreshActivePage();
    } else {
        m_bPageStale = true;
    }
}

void CTillmateView::OnFrameActivated() {
    if (!m_bPageStale || IsDocumentBusy()) return;
    m_bPageStale = false;
    if (m_pSheet && !m_bGridShown) m_pSheet->RefreshActivePage();
}
