#pragma once
// CPropClienti: the customers page (template 103), one customer at a time, with the fiscal
// code check and the customer's VAT code.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;
class QComboBox;

class CPropClienti : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 103 };

    CPropClienti(std::vector<RecCliente>* pClienti, std::vector<RecAliquotaIva>* pAliquoteIva,
                 const unsigned char* pDecimali, tm_pages::PageContext& doc,
                 QWidget* parent = nullptr);

    void ViewDataCliente();
    void SaveDataCliente();

    void ViewRecord() override { ViewDataCliente(); }
    void SaveRecord() override { SaveDataCliente(); }

  protected:
    int RecordCount() const override { return static_cast<int>(m_pClienti->size()); }
    void OnInitDialog() override;
    void FillCombos() override;

  private:
    // The text of VAT record k (empty outside the table).
    QString VatDescription(int k) const;
    void OnVatChanged(int index);

    std::vector<RecCliente>* m_pClienti;
    std::vector<RecAliquotaIva>* m_pAliquoteIva;
    const unsigned char* m_pDecimali;

    CTextEdit* m_pCompanyHead;
    CTextEdit* m_pAddress;
    CTextEdit* m_pFiscalCode;
    CNumberEdit* m_pBalance;
    QComboBox* m_pVatCode;
    QLineEdit* m_pVatDescr;
};
