#pragma once
// CGridCellDelegate: edits a grid cell with the control its page uses for the field: a text
// field that takes only the register's characters and length, a number field with the
// document's current decimals, or the list of a combo box.

#include <QStyledItemDelegate>

class CGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};
