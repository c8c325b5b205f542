/*
 * Edits the conventions table one record at a time with a description, a value and a society
 * choice, the last two each shown with a label. The version number, the decimals pointer and the
 * society table are given at construction and kept as members for the view and save.
 */
#pragma once
// CPropConvenzioni: the conventions page (template 104), one convention at a time; the value
// needs version 2.1 and the society version 2.2 of the register's data.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;
class QComboBox;
class QLabel;

class CPropConvenzioni : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 104 };
    // LastIndex caps ">" here. With 45 records, LastIndex is min(45, 30) - 1 = 29, the 30th
    // convention; with 12 records it is 11, so a shorter table ends where the table ends.
    static constexpr int kMaxConvenzioni = 30;

    CPropConvenzioni(std::vector<RecConvenzione>* pConvenzioni, const unsigned char* pDecimali,
                     int nVersione, std::vector<RecSocieta>* pSocieta, tm_pages::PageContext& doc,
                     QWidget* parent = nullptr);

    void ViewDataConvenzione();
    void SaveDataConvenzione();

    void ViewRecord() override { ViewDataConvenzione(); }
    void SaveRecord() override { SaveDataConvenzione(); }

  protected:
    int RecordCount() const override { return static_cast<int>(m_pConvenzioni->size()); }
    // ">" stops at convention 30.
    int LastIndex() const override { return std::min(RecordCount(), kMaxConvenzioni) - 1; }
    void OnInitDialog() override;

  private:
    std::vector<RecConvenzione>* m_pConvenzioni;
    const unsigned char* m_pDecimali;
    int m_nVersione;
    std::vector<RecSocieta>* m_pSocieta;

    CTextEdit* m_pDescr;
    CNumberEdit* m_pValue;
    QLabel* m_pValueLabel;
    QComboBox* m_pSociety;
    QLabel* m_pSocietyLabel;
};
