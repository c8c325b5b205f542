/*
 * Serves one record table of the document to Qt views as a table model whose rows are records and
 * whose columns are the table's named fields. Reads go straight to the table through the
 * document's data, except while frozen, when every cell's text has been copied once into a flat
 * list and edits are refused. Edits, pastes and clears reach the table through SetCells, which
 * checks places, builds one input row per record, imports them and, on success, signals the views
 * and adds one undo step. Refresh and SetFrozen keep the cached column names, kinds and row count
 * in step with the document.
 */
#include "pages/TableGridModel.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <map>
#include <set>

#include "dialog/ShownText.h"
#include "pages/DocumentUndo.h"
#include "pages/GridTables.h"
#include "pages/PageStrings.h"
#include "pages/PageText.h"
#include "platform/Prompt.h"

using tm_tables::ColumnInfo;

namespace {

// A refused paste lists this many cells at most; the rest are counted.
constexpr std::size_t kListedRefusals = 30;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// These kinds are shown right-aligned and sort by value rather than by text.
bool IsNumeric(ColumnInfo::Kind kind) {
    return kind == ColumnInfo::Kind::Number || kind == ColumnInfo::Kind::Decimal ||
           kind == ColumnInfo::Kind::Choice || kind == ColumnInfo::Kind::Flag;
}

// A refusal in the user's words; the value as typed stays as it was, in front of the reason
// ("abc": not a number ...).
QString ShownRefusal(const tm_tables::Refusal& refusal,
                     const std::vector<CTableGridModel::CellValue>& values) {
    // Refusal lines count from 1 and match grid rows counted from 0. When the refusal text starts
    // with the typed value in quotes and a colon, that part is kept as typed and only the rest
    // goes through ShownUtf8Text; e.g. typed abc with "\"abc\": not a number" keeps "abc" as it
    // was.
    for (const CTableGridModel::CellValue& value : values) {
        if (value.row != refusal.line - 1 || value.column != refusal.column) continue;
        const std::string typed = "\"" + value.text.toStdString() + "\": ";
        if (refusal.text.rfind(typed, 0) == 0)
            return FromUtf8(typed) + tm_dialog::ShownUtf8Text(refusal.text.substr(typed.size()));
    }
    return tm_dialog::ShownUtf8Text(refusal.text);
}

}  // namespace

CTableGridModel::CTableGridModel(const tm_tables::RecordTableIo& table, tm_pages::PageContext& doc,
                                 QObject* parent)
    : QAbstractTableModel(parent), m_table(table), m_doc(doc) {
    // Column names, their kinds and the record count are cached here; Refresh renews them when the
    // table changes shape.
    m_columns = m_table.Columns(m_doc.Data());
    for (int k = 0; k < static_cast<int>(m_columns.size()); ++k)
        m_kinds.push_back(m_table.Column(m_doc.Data(), k).kind);
    m_nRows = m_table.RecordCount(m_doc.Data());
}

ColumnInfo CTableGridModel::ColumnInfo(int column) const {
    return m_table.Column(m_doc.Data(), column);
}

ColumnInfo CTableGridModel::CellInfo(int row, int column) const {
    return m_table.CellColumn(m_doc.Data(), row, column);
}

QString CTableGridModel::RecordLabel(int row) const {
    // Records are labelled from 1, e.g. row 4 is the table's caption followed by 5.
    return tm_pages::GridCaption(m_table.Name()) + QLatin1Char(' ') + QString::number(row + 1);
}

QString CTableGridModel::ColumnLabel(int column) const {
    if (column < 0 || column >= static_cast<int>(m_columns.size())) return QString();
    return tm_pages::GridColumnLabel(m_table.Name(), m_columns[static_cast<std::size_t>(column)]);
}

int CTableGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_nRows;
}

int CTableGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

// The frozen copy lies row by row, so cell (row, column) sits at row * columns + column; e.g. with
// 6 columns, (2, 3) is entry 15. A place beyond the copy gives an empty string.
QString CTableGridModel::Text(int row, int column) const {
    if (m_bFrozen) {
        const std::size_t cell =
            static_cast<std::size_t>(row) * m_columns.size() + static_cast<std::size_t>(column);
        return cell < m_frozenTexts.size() ? m_frozenTexts[cell] : QString();
    }
    return FromUtf8(m_table.Cell(m_doc.Data(), row, column));
}

QVariant CTableGridModel::data(const QModelIndex& index, int role) const {
    // Rows at or past the cached count give nothing, even if the table has grown since the last
    // Refresh.
    if (!index.isValid() || index.row() >= m_nRows) return QVariant();
    const ColumnInfo::Kind kind = m_kinds[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
            // A flag shows only as a check box: the text "0" is unchecked, any other text checked.
            if (kind == ColumnInfo::Kind::Flag) return QVariant();
            return Text(index.row(), index.column());
        case Qt::EditRole:
            return Text(index.row(), index.column());
        case Qt::CheckStateRole:
            if (kind != ColumnInfo::Kind::Flag) return QVariant();
            return Text(index.row(), index.column()) == QLatin1String("0") ? Qt::Unchecked
                                                                           : Qt::Checked;
        case Qt::ToolTipRole: {
            // A Choice cell shows its choice's label as a tip, as value, colon, label; this reads
            // the table itself, so not while frozen.
            if (kind != ColumnInfo::Kind::Choice || m_bFrozen) return QVariant();
            const std::string value = m_table.Cell(m_doc.Data(), index.row(), index.column());
            for (const auto& [choice, label] : ColumnInfo(index.column()).choices)
                if (choice == value && !label.empty()) return FromUtf8(value + ": " + label);
            return QVariant();
        }
        case Qt::TextAlignmentRole:
            if (IsNumeric(kind))
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        // Text columns sort case-folded; numeric kinds sort as numbers with a comma read as a
        // decimal point, and text that is no number sorts as 0, e.g. "3,5" sorts as 3.5.
        case kSortRole: {
            const QString text = Text(index.row(), index.column());
            if (!IsNumeric(kind)) return text.toCaseFolded();
            bool ok = false;
            const double number =
                QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            return ok ? QVariant(number) : QVariant(0.0);
        }
        default:
            return QVariant();
    }
}

QVariant CTableGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QVariant();
    if (orientation == Qt::Vertical) return section + 1;
    return ColumnLabel(section);
}

Qt::ItemFlags CTableGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // While frozen no cell can be edited or checked.
    if (m_bFrozen) return flags;
    // Number columns stay read-only, Flag columns change only through their check box, and every
    // other kind is edited as text.
    switch (m_kinds[static_cast<std::size_t>(index.column())]) {
        case ColumnInfo::Kind::Number:
            return flags;
        case ColumnInfo::Kind::Flag:
            return flags | Qt::ItemIsUserCheckable;
        default:
            return flags | Qt::ItemIsEditable;
    }
}

bool CTableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    QString text;
    // A check box change becomes the text "0" or "1", an edit its string; any other role changes
    // nothing.
    if (role == Qt::CheckStateRole)
        text = value.value<Qt::CheckState>() == Qt::Unchecked ? QStringLiteral("0")
                                                              : QStringLiteral("1");
    else if (role == Qt::EditRole)
        text = value.toString();
    else
        return false;
    std::vector<CellRefusal> refused;
    const QString what = QCoreApplication::translate("TableGridModel", "Edit %1, %2")
                             .arg(RecordLabel(index.row()), ColumnLabel(index.column()));
    // A single cell takes the same path as a paste, so it is checked, imported and undone the same
    // way.
    if (SetCells({{index.row(), index.column(), text}}, what, &refused)) return true;
    // Told once the editor has closed: a box that opened while it closes would take its focus.
    QTimer::singleShot(0, this, [this, refused] { ShowRefusals(refused); });
    return false;
}

bool CTableGridModel::SetCells(const std::vector<CellValue>& values, const QString& undoText,
                               std::vector<CellRefusal>* refused) {
    // Frozen: every cell is refused and the loop below stops at once, so nothing is imported.
    std::vector<CellRefusal> problems;
    if (m_bFrozen) {
        for (const CellValue& value : values)
            problems.push_back({value.row, value.column,
                                QCoreApplication::translate(
                                    "TableGridModel", "the register is being read or written")});
    }
    // One input row per record, its cells placed where they stand in the grid.
    std::map<int, tm_tables::InputRow> rows;
    for (const CellValue& value : values) {
        if (m_bFrozen) break;
        // A bad place is refused and skipped, and checking goes on, so all problems are gathered
        // before anything is imported.
        if (value.row < 0 || value.row >= m_nRows || value.column < 0 ||
            value.column >= static_cast<int>(m_columns.size())) {
            problems.push_back(
                {value.row, value.column,
                 QCoreApplication::translate("TableGridModel", "outside the table")});
            continue;
        }
        // Column 0 holds the record number: it may only come back unchanged, e.g. " 5 " on row 4,
        // and it never goes into an input row.
        if (value.column == 0) {
            if (value.text.trimmed() != QString::number(value.row + 1))
                problems.push_back(
                    {value.row, value.column,
                     QCoreApplication::translate("TableGridModel", "a record keeps its number")});
            continue;
        }
        tm_tables::InputRow& row = rows[value.row];
        if (row.cells.empty()) {
            row.line = value.row + 1;
            row.column = value.column;
            row.cells["number"] = {std::to_string(value.row + 1), value.row + 1, 0};
        }
        // A later value for the same column replaces an earlier one.
        row.cells[m_columns[static_cast<std::size_t>(value.column)]] = {
            value.text.toStdString(), value.row + 1, value.column};
    }
    std::vector<RecordChange> changes;
    // Only when every place passed is anything imported; each touched record's bytes are kept
    // first, so records that come out unchanged can be dropped afterwards.
    if (problems.empty() && !rows.empty()) {
        std::vector<tm_tables::InputRow> input;
        for (auto& [row, cells] : rows) {
            input.push_back(std::move(cells));
            changes.push_back({row, m_table.RecordBytes(m_doc.Data(), row), std::string()});
        }
        std::vector<tm_tables::Refusal> refusals;
        m_table.Import(m_doc.Data(), input, refusals);
        // Import's refusals count lines from 1 and become grid rows again here.
        for (const tm_tables::Refusal& refusal : refusals)
            problems.push_back({refusal.line - 1, refusal.column, ShownRefusal(refusal, values),
                                refusal.pageMessage});
    }
    // On any problem the caller gets the whole list when it asked for one, and no change is
    // signalled and no undo step is made.
    if (!problems.empty()) {
        if (refused) *refused = std::move(problems);
        return false;
    }
    // The bytes after are read only once the import went through.
    for (RecordChange& change : changes)
        change.after = m_table.RecordBytes(m_doc.Data(), change.record);
    // Records whose bytes came out the same are dropped, e.g. a value typed again unchanged, so it
    // sets no modified flag and makes no undo step.
    changes.erase(std::remove_if(changes.begin(), changes.end(),
                                 [](const RecordChange& c) { return c.before == c.after; }),
                  changes.end());
    if (changes.empty()) return true;
    Changed(changes);
    // With an undo object the change becomes one step named by undoText, e.g. "Paste 6 cells".
    if (CDocumentUndo* undo = m_doc.Undo()) {
        undo->Record(undoText);
        undo->Flush();
    }
    return true;
}

void CTableGridModel::ShowRefusals(const std::vector<CellRefusal>& refused,
                                   const QString& heading) const {
    if (refused.empty()) return;
    // Each refused cell is named by record, column and reason, e.g. the record label, a comma, the
    // column label, a colon, then the reason.
    const auto place = [this](const CellRefusal& cell) {
        return RecordLabel(cell.row) + QStringLiteral(", ") + ColumnLabel(cell.column) +
               QStringLiteral(": ") + cell.text;
    };
    // A lone refusal with its own page message and no heading shows that message alone, as an
    // error.
    if (heading.isEmpty() && refused.size() == 1 && refused.front().pageMessage != 0) {
        tm_platform::ShowMessage(tm_pages::PageString(refused.front().pageMessage),
                                 tm_pages::PageString(tm_pages::kStrTillmateCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 m_doc.Owner());
        return;
    }
    QString text;
    if (!heading.isEmpty())
        text =
            refused.size() == 1
                ? QCoreApplication::translate("TableGridModel", "%1: the table refused 1 cell.")
                      .arg(heading)
                : QCoreApplication::translate("TableGridModel", "%1: the table refused %2 cells.")
                      .arg(heading)
                      .arg(refused.size());
    // At most kListedRefusals cells are listed; e.g. 45 refusals list 30 and end with "... and 15
    // more.".
    std::size_t listed = 0;
    for (const CellRefusal& cell : refused) {
        if (listed == kListedRefusals) {
            text += QCoreApplication::translate("TableGridModel", "\n... and %1 more.")
                        .arg(refused.size() - listed);
            break;
        }
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += place(cell);
        // A page message follows in brackets on the same line, its line breaks turned into spaces.
        if (cell.pageMessage != 0)
            text += QStringLiteral(" (") +
                    tm_pages::ShownPageString(cell.pageMessage)
                        .replace(QLatin1Char('\n'), QLatin1Char(' ')) +
                    QLatin1Char(')');
        ++listed;
    }
    tm_platform::ShowMessage(
        tm_pages::ToSys(text), tm_pages::PageString(tm_pages::kStrTillmateCaption),
        tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok, m_doc.Owner());
}

void CTableGridModel::Changed(const std::vector<RecordChange>& changes) {
    m_doc.SetModifiedFlag(true);
    // first starts past the last row and last below 0, so an empty list emits no dataChanged;
    // otherwise one signal spans the lowest to the highest changed record across all columns.
    int first = m_nRows;
    int last = -1;
    for (const RecordChange& change : changes) {
        first = std::min(first, change.record);
        last = std::max(last, change.record);
    }
    if (last >= 0) emit dataChanged(index(first, 0), index(last, columnCount() - 1));
    emit recordsEdited();
}

void CTableGridModel::Refresh() {
    // While frozen the views keep the copy; unfreezing calls this again.
    if (m_bFrozen) return;
    const CTillmateDocData& data = m_doc.Data();
    const std::vector<std::string> columns = m_table.Columns(data);
    const int rows = m_table.RecordCount(data);
    // A change of columns or record count needs a model reset, since views hold on to rows and
    // columns; otherwise every cell is only announced as changed.
    if (columns != m_columns || rows != m_nRows) {
        beginResetModel();
        m_columns = columns;
        m_kinds.clear();
        for (int k = 0; k < static_cast<int>(m_columns.size()); ++k)
            m_kinds.push_back(m_table.Column(data, k).kind);
        m_nRows = rows;
        endResetModel();
        return;
    }
    if (m_nRows > 0) emit dataChanged(index(0, 0), index(m_nRows - 1, columnCount() - 1));
}

void CTableGridModel::SetFrozen(bool frozen) {
    // The flag is set only after the copy is made, because Text reads from the copy as soon as it
    // is set.
    if (frozen == m_bFrozen) return;
    if (!frozen) {
        m_bFrozen = false;
        // Unfreezing frees the copy's memory and rereads the table, which may have changed
        // meanwhile.
        m_frozenTexts.clear();
        m_frozenTexts.shrink_to_fit();
        Refresh();
        return;
    }
    // The grid goes on showing the records as they were when the job started (a port chooser
    // or a question on screen leaves them whole), read here before the worker may write them.
    m_frozenTexts.clear();
    m_frozenTexts.reserve(static_cast<std::size_t>(m_nRows) * m_columns.size());
    for (int row = 0; row < m_nRows; ++row)
        for (int column = 0; column < static_cast<int>(m_columns.size()); ++column)
            m_frozenTexts.push_back(Text(row, column));
    m_bFrozen = true;
}
