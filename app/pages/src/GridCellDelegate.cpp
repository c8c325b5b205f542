#include "pages/GridCellDelegate.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "pages/NumberEdit.h"
#include "pages/TableGridModel.h"
#include "pages/TextEdit.h"

using tm_tables::ColumnInfo;

namespace {

// The character classes the pages give their fields (all of them).
constexpr unsigned short kTextMask = 5;
constexpr unsigned short kNumberMask = 6;

// The grid's own model behind the view's (a sorting and filtering proxy).
const CTableGridModel* GridModel(const QModelIndex& index, QModelIndex* source) {
    const QAbstractItemModel* model = index.model();
    *source = index;
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        *source = proxy->mapToSource(*source);
        model = proxy->sourceModel();
    }
    return qobject_cast<const CTableGridModel*>(model);
}

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The list of a choice column, whose values are numbers: typed digits choose the entry of
// the number they spell ("1" chooses 1, "1" and "2" in a row choose 12). The list's own
// keyboard search would step on to the next entry that starts with the digit, 10 after 1.
class NumberChoiceBox : public QComboBox {
  public:
    using QComboBox::QComboBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QString typed = event->text();
        const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
        if (!plain || typed.size() != 1 || !typed.at(0).isDigit()) {
            QComboBox::keyPressEvent(event);
            return;
        }
        if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
            m_typed.clear();
        m_lastKey.restart();
        m_typed += typed;
        int entry = findData(m_typed);
        if (entry < 0) {
            // No number goes on like that: the digit starts a new one.
            m_typed = typed;
            entry = findData(m_typed);
        }
        if (entry >= 0) setCurrentIndex(entry);
        event->accept();
    }

  private:
    QString m_typed;
    QElapsedTimer m_lastKey;
};

}  // namespace

QWidget* CGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QModelIndex source;
    const CTableGridModel* model = GridModel(index, &source);
    if (model == nullptr) return QStyledItemDelegate::createEditor(parent, option, index);
    const ColumnInfo info = model->CellInfo(source.row(), source.column());
    switch (info.kind) {
        case ColumnInfo::Kind::Text: {
            auto* edit = new CTextEdit(parent);
            edit->SetupEdit(kTextMask, info.maxChars);
            edit->setFrame(false);
            return edit;
        }
        case ColumnInfo::Kind::Decimal: {
            auto* edit = new CNumberEdit(parent);
            edit->SetupEdit(kNumberMask, info.decimals, info.maxChars);
            edit->setFrame(false);
            edit->setAlignment(Qt::AlignRight);
            return edit;
        }
        case ColumnInfo::Kind::Choice: {
            auto* combo = new NumberChoiceBox(parent);
            for (const auto& [value, label] : info.choices) {
                const QString shown =
                    label.empty() ? FromUtf8(value) : FromUtf8(value + "  " + label);
                combo->addItem(shown, FromUtf8(value));
            }
            return combo;
        }
        default:
            return nullptr;
    }
}

void CGridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(combo->findData(text));
        return;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CGridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() < 0) return;
        text = combo->currentData().toString();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // An unchanged value is no edit (and no step to undo).
    if (text == index.data(Qt::EditRole).toString()) return;
    model->setData(index, text, Qt::EditRole);
}
