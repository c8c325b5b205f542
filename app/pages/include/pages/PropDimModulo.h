#pragma once
// CPropDimModulo: the form sizes page (template 112). The register counts the first five
// lengths in eighths of a millimetre; the page shows millimetres.

#include <array>

#include "document/Records.h"
#include "pages/PropertyPage.h"

class CNumberEdit;

class CPropDimModulo : public CPropertyPage {
    Q_OBJECT
  public:
    enum { IDD = 112 };
    static constexpr int kFields = 7;

    CPropDimModulo(RecDimModulo* pDimModulo, tm_pages::PageContext& doc, QWidget* parent = nullptr);

    void ViewDataDimModulo();
    void SaveDataDimModulo();

    void OnSetActive() override;
    // Form sizes are shown again only when the page is activated.
    void RefreshView() override {}

    // The text of a length in eighths of a millimetre, and back (truncated toward zero and
    // kept within what a length can hold).
    static QString EighthsToText(std::uint16_t value);
    static std::uint16_t TextToEighths(const QString& text);

  protected:
    void OnInitDialog() override;

  private:
    bool SlipShown() { return Document().VersionNumber() >= 11; }

    RecDimModulo* m_pDimModulo;
    std::array<CNumberEdit*, kFields> m_pFields{};
};
