/*
 * Shows, before a send, how the register's contents will differ after it, as a three-column tree
 * grouped by table and, for value changes, by record. The constructor lays out a header with the
 * number of differences, the tree, the write line, and a Send or Cancel question. Fill builds the
 * tree from the preview, creating each table and record node once, on first use.
 */
#include "shell/SendPreviewDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "dialog/DialogButtons.h"
#include "dialog/SysText.h"
#include "pages/GridTables.h"
#include "platform/StringTable.h"
#include "shell/ProgramLanguage.h"
#include "transfer/SafeSendStrings.h"

using tm_tables::Difference;
using namespace tm_transfer;

namespace {

// Converts using the string's explicit size, so a text holding zero bytes is kept whole.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The new row belongs to parent and is freed along with the tree.
QTreeWidgetItem* Leaf(QTreeWidgetItem* parent, const QString& place, const QString& registerValue,
                      const QString& documentValue) {
    auto* item = new QTreeWidgetItem(parent);
    item->setText(CSendPreviewDialog::kPlaceColumn, place);
    item->setText(CSendPreviewDialog::kRegisterColumn, registerValue);
    item->setText(CSendPreviewDialog::kDocumentColumn, documentValue);
    return item;
}

// Where a difference lies, in the words of the grid's tables and columns.
QString Place(const Difference& d) {
    // A difference with no field concerns the table as a whole.
    if (d.field.empty()) return QCoreApplication::translate("SendPreviewDialog", "(the table)");
    return tm_pages::GridColumnLabel(d.table, d.field);
}

QString Present() {
    return QCoreApplication::translate("SendPreviewDialog", "present");
}

QString Absent() {
    return QCoreApplication::translate("SendPreviewDialog", "absent");
}

}  // namespace

CSendPreviewDialog::CSendPreviewDialog(QWidget* parent, const SendPreview& preview)
    : QDialog(parent) {
    setObjectName(QStringLiteral("sendPreview"));
    setWindowTitle(tm_shell::ShownText(SafeSendString(kStrPreviewCaption)));
    setModal(true);

    // The header's format text takes the number of differences.
    auto* header = new QLabel(
        tm_shell::ShownText(tm_platform::FormatTableText(
            SafeSendString(kStrPreviewHeader), static_cast<int>(preview.differences.size()))),
        this);
    header->setWordWrap(true);

    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName(QStringLiteral("sendPreviewTree"));
    m_pTree->setColumnCount(3);
    m_pTree->setHeaderLabels(
        {QCoreApplication::translate("SendPreviewDialog", "Table, record and field"),
         QCoreApplication::translate("SendPreviewDialog", "In the register"),
         QCoreApplication::translate("SendPreviewDialog", "After the send")});
    m_pTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Fill(preview);

    auto* blocks = new QLabel(tm_shell::ShownText(preview.writeLine), this);
    blocks->setObjectName(QStringLiteral("sendPreviewBlocks"));
    // Hidden when there is no write line, so it leaves no blank row.
    blocks->setVisible(!preview.writeLine.empty());
    auto* question = new QLabel(tm_shell::ShownText(SafeSendString(kStrPreviewAsk)), this);
    auto* buttons = tm_dialog::DialogButtons(this, tm_dialog::CancelButton::Shown);
    buttons->findChild<QPushButton*>(tm_dialog::IdName(1))
        ->setText(QCoreApplication::translate("SendPreviewDialog", "Send"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    // With stretch 1, the tree alone takes any extra height.
    layout->addWidget(m_pTree, 1);
    layout->addWidget(blocks);
    layout->addWidget(question);
    layout->addWidget(buttons);
    resize(640, 420);
}

void CSendPreviewDialog::Fill(const SendPreview& preview) {
    // The nodes made so far, by table and by (table, record), so each appears once however many
    // differences share it.
    std::map<std::string, QTreeWidgetItem*> tables;
    std::map<std::pair<std::string, std::string>, QTreeWidgetItem*> records;
    for (const Difference& d : preview.differences) {
        // operator[] inserts a null pointer for a table not yet seen, and the reference stores the
        // new node straight into the map.
        QTreeWidgetItem*& table = tables[d.table];
        if (table == nullptr) {
            table = new QTreeWidgetItem(m_pTree);
            table->setText(kPlaceColumn, tm_pages::GridCaption(d.table));
            table->setExpanded(true);
        }
        // Count and presence differences sit directly under their table; only value differences go
        // on to the record grouping below.
        switch (d.kind) {
            case Difference::Kind::RecordCount:
                Leaf(table, QCoreApplication::translate("SendPreviewDialog", "records"),
                     Utf8(d.from), Utf8(d.to));
                continue;
            case Difference::Kind::OnlyInFirst:
                // Only in the first means present in the register column and absent in the
                // after-the-send column.
                Leaf(table, Place(d), Present(), Absent());
                continue;
            case Difference::Kind::OnlyInSecond:
                Leaf(table, Place(d), Absent(), Present());
                continue;
            case Difference::Kind::Value:
                break;
        }
        QTreeWidgetItem* parent = table;
        // A value difference with no record goes directly under its table.
        if (!d.record.empty()) {
            QTreeWidgetItem*& record = records[{d.table, d.record}];
            if (record == nullptr) {
                record = new QTreeWidgetItem(table);
                record->setText(kPlaceColumn, Utf8(d.record));
            }
            parent = record;
        }
        Leaf(parent, Place(d), Utf8(d.from), Utf8(d.to));
    }
    // A few changes are shown whole; many, table by table to open.
    if (preview.differences.size() <= kExpandAllBelow) m_pTree->expandAll();
}
