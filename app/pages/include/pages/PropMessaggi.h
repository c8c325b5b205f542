#pragma once
// CPropMessaggi: the messages page (template 1136): the register's printable messages, each
// edited within the length of its slot.

#include "pages/PropertyPage.h"

class CKx400GestMessaggi;
class QLabel;
class QListWidget;
class QPushButton;

class CPropMessaggi : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 1136 };

    CPropMessaggi(CKx400GestMessaggi* pGestMessaggi, int* pbMessaggiPresenti,
                  int* pbMessaggiModificati, tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataMessaggi();
    // "Set it": the chosen message takes the edited text, padded to its slot.
    void OnButtonApplica();

    void OnSetActive() override;
    void RefreshView() override;

  protected:
    void OnInitDialog() override;

  private:
    void OnLineDoubleClicked(int row);
    void OnTextEdited();

    CKx400GestMessaggi* m_pGestMessaggi;
    int* m_pbMessaggiPresenti;
    int* m_pbMessaggiModificati;
    int m_nMaxMessages = 0;
    int m_nMessageNumber = 0;
    int m_nMaxChars = 0;

    QListWidget* m_pList;
    QLineEdit* m_pText;
    QPushButton* m_pSetIt;
    QLineEdit* m_pMaxMessages;
    QLineEdit* m_pNumber;
    QLineEdit* m_pMaxCharsEdit;
    QLabel* m_pNoMessages;  // why a document without the register's memory has no messages
};
