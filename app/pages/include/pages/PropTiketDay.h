#pragma once
// CPropTiketDay: the ticket day page (template 1139): its VAT rate and its parcelling-out
// percentage (version 2.2 and later).

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CNumberEdit;
class QComboBox;

class CPropTiketDay : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 1139 };
    static constexpr int kVatEntries = 5;

    CPropTiketDay(RecTiketDay* pTiketDay, tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataTiketDay();
    void SaveDataTiketDay();

    void OnSetActive() override;
    void RefreshView() override { ViewDataTiketDay(); }

  protected:
    void OnInitDialog() override;

  private:
    bool Supported() { return Document().VersionNumber() > 21; }

    RecTiketDay* m_pTiketDay;
    bool m_bComboFilled = false;
    QComboBox* m_pVat;
    CNumberEdit* m_pParcelling;
};
