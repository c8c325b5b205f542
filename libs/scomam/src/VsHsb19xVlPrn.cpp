/*
 * A printer variant that sets itself up through the shared initialisation and, before a print,
 * checks that the device is ready and, unless told to skip it, that its model matches the
 * configuration file, showing a message when either check fails.
 */
#include "scomam/VsHsb19xVlPrn.h"

#include "scomam/SComAmStrings.h"

using namespace vlscomam;

CVsHsb19xVlPrn::CVsHsb19xVlPrn() = default;

CVsHsb19xVlPrn::~CVsHsb19xVlPrn() = default;

int CVsHsb19xVlPrn::InitHsb19xPrn(tm_platform::PromptOwner owner, const std::string& portName,
                                  unsigned int flowControl, const std::string& logFileName,
                                  CLoadCfgPrnFile* cfgFile) {
    return InitThisObject(owner, portName, flowControl, logFileName, cfgFile);
}

// A nonzero skipModel returns 1 as soon as CTS reports ready, without sending "Cmodel"; the
// readiness check shows nothing itself, so the only message here is the one below.
int CVsHsb19xVlPrn::PreparePrinter(int skipModel) {
    if (!GetStatusPrinter(0)) {
        MessageA(kStrPrinterNotReady, kStrVsComAmErrorCaption);
        return 0;
    }
    if (skipModel) return 1;
    if (GetModelPrinter(0)) return 1;
    MessageA(kStrWrongPrinterModel, kStrVsComAmErrorCaption);
    return 0;
}
