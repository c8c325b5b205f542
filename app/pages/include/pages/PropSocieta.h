#pragma once
// CPropSocieta: the societies page (template 1138), one society at a time; only registers of
// version 2.2 and later keep societies.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;

class CPropSocieta : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 1138 };

    CPropSocieta(std::vector<RecSocieta>* pSocieta, tm_pages::PageContext& doc,
                 QWidget* parent = nullptr);

    void ViewDataSocieta();
    void SaveDataSocieta();

    void ViewRecord() override { ViewDataSocieta(); }
    void SaveRecord() override { SaveDataSocieta(); }

  protected:
    int RecordCount() const override { return static_cast<int>(m_pSocieta->size()); }
    void OnInitDialog() override;

  private:
    bool Supported() { return Document().VersionNumber() > 21; }

    std::vector<RecSocieta>* m_pSocieta;
    CTextEdit* m_pHead;
    CTextEdit* m_pAddress;
    CTextEdit* m_pFiscalCode;
    CNumberEdit* m_pDiscount;
};
