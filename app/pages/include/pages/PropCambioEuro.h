#pragma once
// CPropCambioEuro: the euro exchange page (template 141): the main currency and the exchange,
// kept packed (decimals and digits) from version 2.0 of the register's data.

#include <cstdint>

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CNumberEdit;
class QComboBox;

class CPropCambioEuro : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 141 };

    CPropCambioEuro(RecCambioEuro* pCambioEuro, tm_pages::PageContext& doc,
                    QWidget* parent = nullptr);

    void ViewDataCambioEuro();
    void SaveDataCambioEuro();

    void OnSetActive() override;
    // Leaving the page stores the currency and the exchange it shows.
    bool OnKillActive() override;
    void RefreshView() override { ViewDataCambioEuro(); }

    // The text of a packed exchange: its digits with a '.' before the last d of them, and the
    // zeros that the value needs in front ("0.005"); no '.' with 0 decimals.
    static QString PackedToText(std::int32_t packed);

  protected:
    void OnInitDialog() override;

  private:
    int Version() { return Document().VersionNumber(); }

    RecCambioEuro* m_pCambioEuro;
    bool m_bComboFilled = false;
    QComboBox* m_pCurrency;
    CNumberEdit* m_pExchange;
};
