#pragma once
// CNumberEdit: a number field (prices, rates, amounts, lengths): digits, signs and one
// decimal separator with at most the set number of decimals.

#include "pages/FilterEdit.h"

class CNumberEdit : public CFilterEdit {
    Q_OBJECT
  public:
    explicit CNumberEdit(QWidget* parent = nullptr) : CFilterEdit(parent) {}

    void SetupEdit(unsigned short mask, int decimals, int maxChars);
    int GetDecimals() const { return m_nDecimals; }
    int GetMaxChars() const { return m_nMaxChars; }

  protected:
    bool CharAccepted(const KeyChar& key) override;

  private:
    int m_nDecimals = 0;
    int m_nMaxChars = 0;
};
