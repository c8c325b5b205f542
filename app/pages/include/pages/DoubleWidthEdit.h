#pragma once
// CDoubleWidthEdit: a receipt heading line. While the page's double-width switch is on, every
// typed character gets the register's double-width mark '~' in front of it, and one Backspace
// takes a character away together with its mark.

#include "pages/FilterEdit.h"

class CDoubleWidthEdit : public CFilterEdit {
    Q_OBJECT
  public:
    explicit CDoubleWidthEdit(QWidget* parent = nullptr) : CFilterEdit(parent) {}

    // pSwitch: the page's double-width switch (1 = on); it must outlive the control.
    virtual void SetupEdit(unsigned short mask, int maxChars, int* pSwitch);
    int GetMaxChars() const { return m_nMaxChars; }

  protected:
    QString RefusalText(const KeyChar& key) const override;
    bool CharAccepted(const KeyChar& key) override;
    bool ProcessChar(const KeyChar& key, QKeyEvent* event) override;

  private:
    bool SwitchOn() const { return m_pSwitch != nullptr && *m_pSwitch == 1; }
    // Nothing may be typed or erased right after a single double-width mark.
    bool CaretAfterSingleMark() const;

    int m_nMaxChars = 0;
    int* m_pSwitch = nullptr;
};
