#pragma once
// What a send will change in the register's programming, before anything is written: a tree
// of tables, records and fields with the register's value beside the document's, and Send or
// Cancel.

#include <QDialog>

#include "transfer/SendPreview.h"

class QTreeWidget;

class CSendPreviewDialog : public QDialog {
    Q_OBJECT
  public:
    enum Column { kPlaceColumn = 0, kRegisterColumn = 1, kDocumentColumn = 2 };
    static constexpr std::size_t kExpandAllBelow = 100;

    CSendPreviewDialog(QWidget* parent, const tm_transfer::SendPreview& preview);

    QTreeWidget* Tree() const { return m_pTree; }

  private:
    void Fill(const tm_transfer::SendPreview& preview);

    QTreeWidget* m_pTree;
};
