#pragma once
// CRecordPage: a page that edits a table of the document one record at a time, with the
// shared navigation: the current-number display, the go-to box, the "<", ">" and "Go to"
// buttons, Page Up as ">" and Page Down as "<".

#include <QString>

#include "pages/PropertyPage.h"

class QGroupBox;
class QPushButton;
class QGridLayout;

class CRecordPage : public CPropertyPage {
    Q_OBJECT
  public:
    // The ids of the navigation controls and the group's title.
    struct NavIds {
        int current;
        int goTo;
        int prev;
        int next;
        int goButton;
        QString title;
        bool ranged = true;  // the two number fields have range checks
        int currentMin = 1;
        int currentMax = 1;
        int gotoMin = 1;
        int gotoMax = 1;
    };

    CRecordPage(int templateId, const QString& caption, tm_pages::PageContext& doc,
                const NavIds& ids, QWidget* parent = nullptr);

    void OnSetActive() override;
    void RefreshView() override { ViewRecord(); }

    // The page's view (record to controls) and save (controls to record) operations.
    virtual void ViewRecord() = 0;
    virtual void SaveRecord() = 0;

    // The current index (0-based; below 0 after a go-to number of 0 or less).
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }

    // The navigation as the buttons and keys run it.
    virtual void OnPrev();
    virtual void OnNext();
    virtual void OnGoto();
    void OnPageUp();
    void OnPageDown();

    QPushButton* PrevButton() const { return m_pPrev; }
    QPushButton* NextButton() const { return m_pNext; }
    QPushButton* GotoButton() const { return m_pGoto; }
    QLineEdit* CurrentEdit() const { return m_pCurrent; }
    QLineEdit* GotoEdit() const { return m_pGotoEdit; }

  protected:
    // The number of records of the table as the document holds it now.
    virtual int RecordCount() const = 0;
    // The record the view and save use: index 0 for an index below 0, and never beyond the
    // table (the table may have been replaced by a shorter one); -1 for an empty table.
    int RecordIndex() const;
    // The highest index ">" may reach.
    virtual int LastIndex() const { return RecordCount() - 1; }
    // The combo boxes are filled on the first activation.
    virtual void FillCombos() {}

    // The group box of the navigation, to be placed by the page.
    QGroupBox* NavGroup() const { return m_pNavGroup; }
    // Lays out the page: its fields in fields, the navigation right under them.
    void LayoutPage(QGridLayout* fields);
    // Called by the view operation: current number i + 1 and the transfer to the controls.
    void ShowNumbers();
    // Takes the go-to box's number; false when it is refused.
    bool GotoTaken();
    bool eventFilter(QObject* watched, QEvent* event) override;

    int m_nCurrent = 1;  // current-number display
    int m_nGoto = 1;     // go-to box

  private:
    int m_nIndex = 0;
    QGroupBox* m_pNavGroup = nullptr;
    QLineEdit* m_pCurrent = nullptr;
    QLineEdit* m_pGotoEdit = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pGoto = nullptr;
};
