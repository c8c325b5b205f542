#pragma once
// CPpPlu: the PLU page (template 109), one PLU at a time.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;
class QCheckBox;
class QComboBox;

class CPpPlu : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 109 };

    CPpPlu(std::vector<RecPlu>* pPlu, const unsigned char* pDecimali, tm_pages::PageContext& doc,
           QWidget* parent = nullptr);

    void ViewDataPlu();
    void SaveDataPlu();

    void ViewRecord() override { ViewDataPlu(); }
    void SaveRecord() override { SaveDataPlu(); }
    // No range check: a number above the table size shows the last PLU and one below 1 the
    // first, in the box too.
    void OnGoto() override;

  protected:
    int RecordCount() const override { return static_cast<int>(m_pPlu->size()); }
    void OnInitDialog() override;
    void FillCombos() override;

  private:
    std::vector<RecPlu>* m_pPlu;
    const unsigned char* m_pDecimali;

    CTextEdit* m_pDescr;
    CNumberEdit* m_pPrezzo;
    QComboBox* m_pReparto;
    QCheckBox* m_pSingleBeat;
};
