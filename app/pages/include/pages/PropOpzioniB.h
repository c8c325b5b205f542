#pragma once
// CPropOpzioniB: the options B page (template 1137): the options that only newer registers
// and the nationalities of group A know.

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CTextEdit;
class QCheckBox;

class CPropOpzioniB : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 1137 };

    CPropOpzioniB(RecOpzioni* pOpzioni, tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataOpzioneB();
    void SaveDataOpzioneB();

    void OnSetActive() override;
    // Leaving the page stores what it shows, the fiscal-code switch included.
    bool OnKillActive() override;
    void RefreshView() override { ViewDataOpzioneB(); }

  protected:
    void OnInitDialog() override;

  private:
    bool BalanceShown() { return Document().IsGroupA(); }
    bool MessageShown() { return Document().VersionNumber() >= 21; }
    bool GrossShown() { return Document().IsGroupA() && Document().VersionNumber() >= 22; }

    RecOpzioni* m_pOpzioni;
    QCheckBox* m_pShowBalance;
    CTextEdit* m_pScrolledMessage;
    QCheckBox* m_pProgressiveGross;
    QCheckBox* m_pCheckFiscalCode;
};
