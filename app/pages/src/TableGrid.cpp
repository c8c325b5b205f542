/*
 * Puts one record table in a widget: a filter box and a record count above a sortable grid view.
 * Cells come from a CTableGridModel, which the view sees through a case-insensitive proxy that
 * filters on text in any column and sorts by the model's sort role. Column widths are set once at
 * construction from each column's kind and size, so rows are never measured. Record numbers passed
 * in and out are source-model rows; the proxy maps them to and from the rows shown.
 */
#include "pages/TableGrid.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <algorithm>

#include "pages/TableGridModel.h"
#include "pages/TableGridView.h"

using tm_tables::ColumnInfo;

CTableGrid::CTableGrid(const tm_tables::RecordTableIo& table, tm_pages::PageContext& doc,
                       CDocumentUndo* undo, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("grid_") + QString::fromStdString(table.Name()));
    m_pModel = new CTableGridModel(table, doc, this);
    m_pProxy = new QSortFilterProxyModel(this);
    m_pProxy->setSourceModel(m_pModel);
    m_pProxy->setSortRole(CTableGridModel::kSortRole);
    // -1 makes the filter match its text in any column, not just one.
    m_pProxy->setFilterKeyColumn(-1);
    m_pProxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // A row stays where it is when it is edited; sorting and filtering are the user's moves.
    m_pProxy->setDynamicSortFilter(false);

    m_pFilter = new QLineEdit(this);
    m_pFilter->setObjectName(QStringLiteral("gridFilter"));
    m_pFilter->setPlaceholderText(QCoreApplication::translate("TableGrid", "Text in any column"));
    m_pFilter->setClearButtonEnabled(true);
    m_pFilter->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    m_pCount = new QLabel(this);
    m_pCount->setObjectName(QStringLiteral("gridCount"));
    m_pView = new CTableGridView(m_pModel, m_pProxy, undo, this);
    m_pView->setObjectName(QStringLiteral("gridView"));

    auto* filterRow = new QHBoxLayout;
    auto* filterLabel = new QLabel(QCoreApplication::translate("TableGrid", "&Filter:"), this);
    filterLabel->setBuddy(m_pFilter);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_pFilter, 1);
    filterRow->addSpacing(12);
    filterRow->addWidget(m_pCount);
    filterRow->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(filterRow);
    layout->addWidget(m_pView, 1);

    // Columns as wide as their fields' longest value or their label, without measuring rows.
    const QFontMetrics metrics(m_pView->font());
    const int digit = metrics.horizontalAdvance(QLatin1Char('0'));
    // A text column as wide as the pages make its field.
    const int letter = metrics.horizontalAdvance(QLatin1Char('M')) * 3 / 4;
    for (int column = 0; column < m_pModel->columnCount(); ++column) {
        const ColumnInfo info = m_pModel->ColumnInfo(column);
        // Non-text columns start at six digit widths and a Decimal column takes one character more
        // than its maxChars; e.g. maxChars 5 with a 7 px digit gives 6 * 7 + 16 = 58 px.
        int chars = 6;
        int unit = digit;
        if (info.kind == ColumnInfo::Kind::Text) {
            chars = info.maxChars;
            unit = letter;
        } else if (info.kind == ColumnInfo::Kind::Decimal) {
            chars = info.maxChars + 1;
        }
        // The header label's width plus 28 px; the wider of it and the content width wins, e.g. 58
        // px of digits against a 90 px label gives 90.
        const int label = m_pView->horizontalHeader()->fontMetrics().horizontalAdvance(
                              m_pModel->ColumnLabel(column)) +
                          28;
        m_pView->setColumnWidth(column, std::max(chars * unit + 16, label));
    }
    m_pView->horizontalHeader()->setStretchLastSection(false);

    connect(m_pFilter, &QLineEdit::textChanged, this, &CTableGrid::SetFilter);
    connect(m_pModel, &QAbstractItemModel::modelReset, this, &CTableGrid::UpdateCount);
    // Counted once now; later counts follow filter changes and model resets.
    UpdateCount();
}

void CTableGrid::SetFilter(const QString& text) {
    // Setting the box's text fires textChanged, which calls this again with the same text; the
    // check keeps that second call from setting it again, so it only refilters and recounts.
    if (m_pFilter->text() != text) m_pFilter->setText(text);  // comes back here
    m_pProxy->setFilterFixedString(text);
    UpdateCount();
}

void CTableGrid::UpdateCount() {
    const int all = m_pModel->rowCount();
    const int shown = m_pProxy->rowCount();
    // Only the total while nothing is filtered out, else shown of total, e.g. "12 of 40 records".
    m_pCount->setText(
        shown == all
            ? QCoreApplication::translate("TableGrid", "%1 records").arg(all)
            : QCoreApplication::translate("TableGrid", "%1 of %2 records").arg(shown).arg(all));
}

void CTableGrid::ShowRecord(int record) {
    if (record < 0 || record >= m_pModel->rowCount()) return;
    // The row's cell in column 1 is mapped, next to the record number in column 0; a row hidden by
    // the filter maps to an invalid index, so the filter is cleared and the row mapped again.
    QModelIndex row = m_pProxy->mapFromSource(m_pModel->index(record, 1));
    if (!row.isValid()) {
        SetFilter(QString());
        row = m_pProxy->mapFromSource(m_pModel->index(record, 1));
    }
    m_pView->setCurrentIndex(row);
    m_pView->scrollTo(row, QAbstractItemView::PositionAtCenter);
}

// Gives the source row of the current cell, so a sorted or filtered view still names the right
// record; -1 when there is no current cell.
int CTableGrid::CurrentRecord() const {
    const QModelIndex current = m_pView->currentIndex();
    return current.isValid() ? m_pProxy->mapToSource(current).row() : -1;
}
