#pragma once
// CPropReparti: the departments page (template 110), one department at a time, with the check
// that no price exceeds the department's maximum amount.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;
class QCheckBox;
class QComboBox;

class CPropReparti : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 110 };

    CPropReparti(std::vector<RecReparto>* pReparti, std::vector<RecAliquotaIva>* pAliquoteIva,
                 const unsigned char* pDecimali, tm_pages::PageContext& doc,
                 QWidget* parent = nullptr);

    void ViewDataReparto();
    void SaveDataReparto();
    // 1 (and the record saved) when the price is not above the maximum amount, or neither
    // was edited; else 61596 and 0.
    int CheckPrezzoMax(const CNumberEdit* price);

    void ViewRecord() override { ViewDataReparto(); }
    void SaveRecord() override { SaveDataReparto(); }
    void OnPrev() override;
    void OnNext() override;
    // Leaving the page checks the prices as "<" and ">" do: a refused price keeps the sheet
    // here with its message, rather than vanishing with the page.
    bool OnKillActive() override;

  protected:
    int RecordCount() const override { return static_cast<int>(m_pReparti->size()); }
    void OnInitDialog() override;
    void FillCombos() override;

  private:
    QString VatDescription(int k) const;
    // Compared as decimal numbers with price decimals, else as integers.
    bool PriceAboveMax(const QString& price) const;
    // Above the maximum, with the price or the maximum edited.
    bool PriceRefused(const CNumberEdit* price) const;
    void OnVatChanged(QComboBox* combo, QLineEdit* description, int k);
    bool CheckPrices();
    void CheckLeftPrice(CNumberEdit* price);

    std::vector<RecReparto>* m_pReparti;
    // A price or the maximum of the record shown was written: the prices are checked again.
    bool m_bPricesTouched = false;
    std::vector<RecAliquotaIva>* m_pAliquoteIva;
    const unsigned char* m_pDecimali;

    CTextEdit* m_pDescr1;
    CTextEdit* m_pDescr2;
    CNumberEdit* m_pPrezzo1;
    CNumberEdit* m_pPrezzo2;
    CNumberEdit* m_pMaxAmount;
    QCheckBox* m_pSingleBeat;
    QComboBox* m_pVat1;
    QLineEdit* m_pVatDescr1;
    QComboBox* m_pVat2;
    QLineEdit* m_pVatDescr2;
};
