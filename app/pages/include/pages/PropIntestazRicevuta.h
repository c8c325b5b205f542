#pragma once
// CPropIntestazRicevuta: the receipt heading page (template 106): the fifteen heading lines,
// edited one at a time with the double-width mark.

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CDoubleWidthEdit;
class QCheckBox;
class QListWidget;
class QPushButton;

class CPropIntestazRicevuta : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 106 };

    CPropIntestazRicevuta(HeadingLines* pIntestazione, tm_pages::PageContext& doc,
                          QWidget* parent = nullptr);

    void ViewDataIntestazione();
    void SaveDataIntestazione();
    // "Set it": the chosen line (line 1 when none was chosen) takes the edited text.
    void OnSetIt();

    void RefreshView() override { ViewDataIntestazione(); }
    int GetDoubleWidth() const { return m_nDoubleWidth; }

  protected:
    void OnInitDialog() override;

  private:
    void OnLineDoubleClicked(int row);
    // "Double width": the selected characters of the line, or the whole line, become wide, or
    // narrow again when they all were; on an empty line the box switches what is typed next.
    void OnDoubleWidthClicked();
    // The part of the line the box works on: the edit's selection, or its whole line.
    void FollowEdit();
    // The box shows whether that part is wide (checked), narrow or mixed.
    void ShowDoubleWidth();

    HeadingLines* m_pIntestazione;
    int m_nDoubleWidth = 0;  // the edit's double-width switch, bound to the check box
    int m_nSelected = -1;    // the line chosen by a double click
    int m_nSelectedLength = 0;
    QString m_strMarked;  // the edit's text when its selection was last taken
    int m_nMarkFrom = 0;  // that selection; from == to for the whole line
    int m_nMarkTo = 0;

    QListWidget* m_pLines;
    CDoubleWidthEdit* m_pEdit;
    QCheckBox* m_pDoubleWidth;
    QPushButton* m_pSetIt;
};
