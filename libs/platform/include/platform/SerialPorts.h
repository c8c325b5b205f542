#pragma once
// The serial ports a user can choose: the system's ports (with what a USB adapter says of
// itself) followed by the registered simulated ports.

#include <string>
#include <vector>

namespace tm_platform {

struct SerialPortInfo {
    std::string name;         // what OpenSerialDevice takes, e.g. "/dev/ttyUSB0" or "SIM"
    std::string description;  // e.g. "FT232R USB UART (FTDI) 0403:6001", may be empty
    bool simulated = false;
};

std::vector<SerialPortInfo> ListSerialPorts();

}  // namespace tm_platform
