/*
 * Edits a VAT-rate table one record at a time through a description text field and a rate number
 * field. CRecordPage's navigation picks the record, and ViewRecord and SaveRecord forward to this
 * page's own view and save.
 */
#pragma once
// CPropAliquoteIva: the VAT rates page (template 102), one rate at a time.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;

class CPropAliquoteIva : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 102 };

    CPropAliquoteIva(std::vector<RecAliquotaIva>* pAliquoteIva, tm_pages::PageContext& doc,
                     QWidget* parent = nullptr);

    void ViewDataAliquota();
    void SaveDataAliquota();

    void ViewRecord() override { ViewDataAliquota(); }
    void SaveRecord() override { SaveDataAliquota(); }

  protected:
    int RecordCount() const override { return static_cast<int>(m_pAliquoteIva->size()); }
    void OnInitDialog() override;

  private:
    // The table stays the caller's; the page keeps only this pointer.
    std::vector<RecAliquotaIva>* m_pAliquoteIva;
    CTextEdit* m_pDescr;
    CNumberEdit* m_pRate;
};
