#pragma once
// CTextEdit: a text field that takes only what the register can print.

#include "pages/FilterEdit.h"

class CTextEdit : public CFilterEdit {
    Q_OBJECT
  public:
    explicit CTextEdit(QWidget* parent = nullptr) : CFilterEdit(parent) {}

    virtual void SetupEdit(unsigned short mask, int maxChars);
    int GetMaxChars() const { return m_nMaxChars; }

  protected:
    bool CharAccepted(const KeyChar& key) override;

  private:
    int m_nMaxChars = 0;
};
