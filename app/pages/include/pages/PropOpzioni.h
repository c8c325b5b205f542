#pragma once
// CPropOpzioni: the options A page (template 113): the register's option block, as radio
// groups, check boxes, lists and the machine number.

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CTextEdit;
class QCheckBox;
class QComboBox;
class QRadioButton;

class CPropOpzioni : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 113 };

    CPropOpzioni(RecOpzioni* pOpzioni, tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataOpzione();
    // 1 when the option block was written; 0 when the machine number's range check failed.
    int SaveDataOpzione();
    // Fills the lists on the first view; on every view selects the stored values.
    void InitComboBox();

    bool OnKillActive() override { return SaveDataOpzione() != 0; }
    void OnSetActive() override;
    void RefreshView() override { ViewDataOpzione(); }

  protected:
    void OnInitDialog() override;

  private:
    void OnRadio(QRadioButton* button);
    void OnAlignment();
    void OnPasswordLeft();
    int Version() { return Document().VersionNumber(); }
    int Nationality() { return Document().NationalityCode(); }

    RecOpzioni* m_pOpzioni;
    bool m_bComboFilled = false;
    unsigned m_nRoundingTexts = 0;  // the first string of the rounding entries shown
    int m_nMachineNumber = 1;

    CTextEdit* m_pPassword;
    QComboBox* m_pRounding;
    QRadioButton* m_pTextMode;
    QRadioButton* m_pGraphicsMode;
    QRadioButton* m_pNoHeading;
    QRadioButton* m_pGraphicsAndText;
    QCheckBox* m_pAlignment;
    QComboBox* m_pCopies;
    QRadioButton* m_pReceipt;
    QRadioButton* m_pInvoice;
    QRadioButton* m_pTicket;
    QCheckBox* m_pPrintDate;
    QCheckBox* m_pPrintTime;
    QCheckBox* m_pBeepKeys;
    QCheckBox* m_pOperator;
    QRadioButton* m_pPcPort;
    QCheckBox* m_pTicketCopy;
    QCheckBox* m_pCaptionPrice2;
    QCheckBox* m_pSecondaryRead;
    QComboBox* m_pDecimals;
    QCheckBox* m_pDifferentialInvoice;
    QCheckBox* m_pOptionalTicket;
    QCheckBox* m_pProtectedMenu;
    QCheckBox* m_pShowOnlyChange;
    QCheckBox* m_pStubMode;
    QLineEdit* m_pMachineNumber;
};
