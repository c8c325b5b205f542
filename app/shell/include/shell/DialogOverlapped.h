#pragma once
// The question after the register's index came in (dialog 133): keep the document's own data
// over the register's image, or show the register's data.

#include <QDialog>

class QCheckBox;

class CDialogOverlapped : public QDialog {
    Q_OBJECT
  public:
    enum { IDD = 133 };

    // overlap: the caller's answer; the box starts with it and OK stores the box's state into
    // it. Closing the dialog otherwise leaves it alone.
    CDialogOverlapped(QWidget* parent, int* overlap);

    void accept() override;

  private:
    int* m_pOverlap;
    QCheckBox* m_checkBox;
};
