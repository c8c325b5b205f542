#pragma once
// CNumberEdit: a number field (prices, rates, amounts, lengths): digits, signs and one
// decimal separator with at most the set number of decimals.

#include "pages/FilterEdit.h"

class CNumberEdit : public CFilterEdit {
    Q_OBJECT
  public:
    explicit CNumberEdit(QWidget* parent = nullptr) : CFilterEdit(parent) {}

    void SetupEdit(unsigned short mask, int decimals, int maxChars);
    // The decimals are those of the document's price option, read at every key: they follow
    // a load, a paste or an import that changes the option.
    void SetupEdit(unsigned short mask, const unsigned char* pDecimals, int maxChars);
    int GetDecimals() const { return m_pDecimals != nullptr ? *m_pDecimals : m_nDecimals; }
    int GetMaxChars() const { return m_nMaxChars; }

  protected:
    bool CharAccepted(const KeyChar& key) override;
    QString RefusalText(const KeyChar& key) const override;

  private:
    int m_nDecimals = 0;
    const unsigned char* m_pDecimals = nullptr;
    int m_nMaxChars = 0;
};
