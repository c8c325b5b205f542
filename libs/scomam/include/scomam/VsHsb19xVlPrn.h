#pragma once
// The port of an Hsb19x printer: a VsComAm with a readiness check that combines the status
// test and the model check.

#include <string>

#include "scomam/VsComAm.h"

class CVsHsb19xVlPrn : public VsComAm {
  public:
    CVsHsb19xVlPrn();
    ~CVsHsb19xVlPrn() override;

    int InitHsb19xPrn(tm_platform::PromptOwner owner, const std::string& portName,
                      unsigned int flowControl, const std::string& logFileName,
                      CLoadCfgPrnFile* cfgFile);
    void SetHsb19xPrnHWND(tm_platform::PromptOwner window) { Set_m_hWndParent(window); }
    // 1 when the printer is ready and, unless skipModel is set, of the configured model.
    int PreparePrinter(int skipModel);
};
