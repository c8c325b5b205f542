/*
 * Edits the modifiers table one record at a time through a description text field and a value
 * number field. CRecordPage's navigation chooses the record, and ViewRecord and SaveRecord forward
 * to this page's own view and save.
 */
#pragma once
// CPropModificatori: the modifiers page (template 107), one modifier at a time.

#include <vector>

#include "document/Records.h"
#include "pages/RecordPage.h"

class CTextEdit;
class CNumberEdit;

class CPropModificatori : public CRecordPage {
    Q_OBJECT
  public:
    enum { IDD = 107 };

    CPropModificatori(std::vector<RecModificatore>* pModificatori, tm_pages::PageContext& doc,
                      QWidget* parent = nullptr);

    void ViewDataModificatore();
    void SaveDataModificatore();

    void ViewRecord() override { ViewDataModificatore(); }
    void SaveRecord() override { SaveDataModificatore(); }

  protected:
    // Read on each call, so the count follows a table that the document has replaced.
    int RecordCount() const override { return static_cast<int>(m_pModificatori->size()); }
    void OnInitDialog() override;

  private:
    std::vector<RecModificatore>* m_pModificatori;
    CTextEdit* m_pDescr;
    CNumberEdit* m_pValue;
};
