#pragma once
// CPropOperatori: the operators page (template 108), one operator name at a time. The sheet
// keeps it bound to the document without showing it.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;

class CPropOperatori : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 108 };

    CPropOperatori(std::vector<RecOperatore>* pOperatori, tm_pages::PageContext& doc,
                   QWidget* parent = nullptr);

    void ViewDataOperatore();
    void SaveDataOperatore();

    void ViewRecord() override { ViewDataOperatore(); }
    void SaveRecord() override { SaveDataOperatore(); }
    // The buttons only move; the name is stored when its field is left or before a key move.
    void OnPrev() override;
    void OnNext() override;

  protected:
    int RecordCount() const override { return static_cast<int>(m_pOperatori->size()); }
    void OnInitDialog() override;

  private:
    std::vector<RecOperatore>* m_pOperatori;
    CTextEdit* m_pName;
};
