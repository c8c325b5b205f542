// The system's COM ports on Windows: the devices of the Ports class that SetupAPI knows (with
// what a USB adapter says of itself), and every name of the registry's SERIALCOMM list, which
// also holds virtual ports that no device node stands for. Listing opens no port.

#include <windows.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>
#include <string>
#include <vector>

#include "platform/SerialDevice.h"
#include "platform/SerialPorts.h"

namespace tm_platform {

namespace {

std::string Narrow(const std::wstring& text) {
    // The first WideCharToMultiByte call measures the ANSI code page text, and the second fills
    // the string. Empty input skips both calls.
    if (text.empty()) return std::string();
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

// A text value of at most a few hundred characters; empty when there is none.
std::wstring TextFrom(const BYTE* bytes, DWORD size) {
    // size is in bytes and becomes a count of wide characters. The text is cut at its first null,
    // which drops a terminator and keeps only the first entry of a REG_MULTI_SZ list.
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes), size / sizeof(wchar_t));
    const std::size_t zero = text.find(L'\0');
    if (zero != std::wstring::npos) text.resize(zero);
    return text;
}

std::wstring DeviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
    BYTE buffer[1024] = {};
    DWORD type = 0;
    DWORD size = 0;
    // The size passed leaves the buffer's last wide character zero. A value too long for the
    // buffer, or of another type, gives an empty result.
    if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, &type, buffer,
                                           sizeof buffer - sizeof(wchar_t), &size) ||
        (type != REG_SZ && type != REG_MULTI_SZ))
        return std::wstring();
    return TextFrom(buffer, size);  // the first text of a list is the most specific one
}

std::wstring PortNameOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    // PortName is read from the device's hardware key. Any failure gives an empty name, and the
    // key is closed once it has been opened.
    const HKEY key = SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) return std::wstring();
    BYTE buffer[256] = {};
    DWORD type = 0;
    DWORD size = sizeof buffer - sizeof(wchar_t);
    std::wstring name;
    if (RegQueryValueExW(key, L"PortName", nullptr, &type, buffer, &size) == ERROR_SUCCESS &&
        type == REG_SZ)
        name = TextFrom(buffer, size);
    RegCloseKey(key);
    return name;
}

// "USB\VID_0403&PID_6001&REV_0600" -> "0403:6001", as the Linux listing shows it.
std::string UsbIds(const std::wstring& hardwareId) {
    // Uppercasing lets "vid_" match too. The +8 checks ensure that four characters follow each
    // prefix, and the result is lowercased. For example, "usb\vid_10c4&pid_ea60" gives
    // "10c4:ea60".
    std::wstring upper = hardwareId;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    const std::size_t vid = upper.find(L"VID_");
    const std::size_t pid = upper.find(L"PID_");
    if (vid == std::wstring::npos || pid == std::wstring::npos || vid + 8 > upper.size() ||
        pid + 8 > upper.size())
        return std::string();
    std::string ids = Narrow(upper.substr(vid + 4, 4)) + ":" + Narrow(upper.substr(pid + 4, 4));
    std::transform(ids.begin(), ids.end(), ids.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ids;
}

std::string Describe(HDEVINFO devices, SP_DEVINFO_DATA& device) {
    // The friendly name repeats the port ("USB Serial Port (COM5)"); the description does not.
    std::string description = Narrow(DeviceProperty(devices, device, SPDRP_DEVICEDESC));
    if (description.empty()) description = Narrow(DeviceProperty(devices, device, SPDRP_FRIENDLYNAME));
    const std::string maker = Narrow(DeviceProperty(devices, device, SPDRP_MFG));
    // A manufacturer that starts with '(' is left out. The maker is appended in parentheses unless
    // the description already contains it.
    if (!maker.empty() && maker[0] != '(' && description.find(maker) == std::string::npos)
        description += description.empty() ? maker : " (" + maker + ")";
    const std::string ids = UsbIds(DeviceProperty(devices, device, SPDRP_HARDWAREID));
    if (!ids.empty()) description += description.empty() ? ids : " " + ids;
    return description;
}

void AddDevicePorts(std::map<std::string, std::string>& ports) {
    // DIGCF_PRESENT limits the list to devices now attached. The loop ends when
    // SetupDiEnumDeviceInfo finds no device at the next index.
    const HDEVINFO devices = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (devices == INVALID_HANDLE_VALUE) return;
    SP_DEVINFO_DATA device{};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(devices, index, &device); ++index) {
        const std::string name = Narrow(PortNameOf(devices, device));
        // The Ports class also holds printer ports (LPT1): only COM ports are serial lines.
        if (name.size() < 4 || _strnicmp(name.c_str(), "COM", 3) != 0) continue;
        // The name must be "COM" followed by at least one character.
        ports[name] = Describe(devices, device);
    }
    SetupDiDestroyDeviceInfoList(devices);
}

void AddSerialCommPorts(std::map<std::string, std::string>& ports) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return;
    // nameLength and size are reset on every pass because RegEnumValueW overwrites them. Values
    // whose data do not fit fail and are skipped.
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD nameLength = 256;
        BYTE data[256] = {};
        DWORD size = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        const LONG result =
            RegEnumValueW(key, index, valueName, &nameLength, nullptr, &type, data, &size);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result != ERROR_SUCCESS || type != REG_SZ) continue;
        const std::string name = Narrow(TextFrom(data, size));
        // emplace never replaces an entry, so a description found by AddDevicePorts survives. A
        // name found only here gets an empty description.
        if (!name.empty()) ports.emplace(name, std::string());
    }
    RegCloseKey(key);
}

// COM2 before COM10.
bool PortOrder(const SerialPortInfo& a, const SerialPortInfo& b) {
    auto number = [](const std::string& name) {
        unsigned value = 0;
        // The letters are skipped and the number after them is read. A name with no number counts
        // as 0 and sorts first. Equal numbers fall back to comparing names.
        return std::sscanf(name.c_str(), "%*[A-Za-z]%u", &value) == 1 ? value : 0u;
    };
    const unsigned first = number(a.name);
    const unsigned second = number(b.name);
    return first != second ? first < second : a.name < b.name;
}

}  // namespace

std::vector<SerialPortInfo> ListSerialPorts() {
    // The map merges the two sources by name. Devices are added first, so their descriptions win
    // over SERIALCOMM entries.
    std::map<std::string, std::string> found;
    AddDevicePorts(found);
    AddSerialCommPorts(found);
    std::vector<SerialPortInfo> ports;
    for (const auto& [name, description] : found)
        ports.push_back(SerialPortInfo{name, description, false});
    // The map's alphabetical order would put COM10 before COM2, so the list is sorted again
    // numerically.
    std::sort(ports.begin(), ports.end(), PortOrder);
    // Simulated ports are appended after sorting, so they stay at the end.
    for (const SimulatedPortInfo& simulated : SimulatedPorts())
        ports.push_back(SerialPortInfo{simulated.name, simulated.description, true});
    return ports;
}

}  // namespace tm_platform
