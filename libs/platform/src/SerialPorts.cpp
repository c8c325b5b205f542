/*
 * Lists serial ports through libserialport. Each port name is described by the system's
 * description; USB ports also get their product, maker and vid:pid. Real ports are sorted by name,
 * and the program's simulated ports follow them, flagged true.
 */
#include "platform/SerialPorts.h"

#include <libserialport.h>

#include <algorithm>
#include <cstdio>

#include "platform/SerialDevice.h"

namespace tm_platform {

namespace {

// libserialport getters may return null, and null becomes an empty string.
std::string Text(const char* text) {
    return text ? std::string(text) : std::string();
}

std::string DescribeSystemPort(const sp_port* port) {
    std::string description = Text(sp_get_port_description(port));
    if (sp_get_port_transport(port) != SP_TRANSPORT_USB) return description;
    const std::string product = Text(sp_get_port_usb_product(port));
    const std::string maker = Text(sp_get_port_usb_manufacturer(port));
    // The product and maker are added only if the description does not already contain them, so
    // they are never repeated.
    if (!product.empty() && description.find(product) == std::string::npos)
        description += description.empty() ? product : " " + product;
    if (!maker.empty() && description.find(maker) == std::string::npos)
        description += " (" + maker + ")";
    int vendor = 0;
    int productId = 0;
    if (sp_get_port_usb_vid_pid(port, &vendor, &productId) == SP_OK) {
        char ids[16];
        // Each id is cut to 16 bits and printed as four hex digits. For example, vendor 0x403 and
        // product 0x6001 give "0403:6001".
        std::snprintf(ids, sizeof ids, "%04x:%04x", vendor & 0xFFFF, productId & 0xFFFF);
        description += description.empty() ? std::string(ids) : " " + std::string(ids);
    }
    return description;
}

}  // namespace

std::vector<SerialPortInfo> ListSerialPorts() {
    std::vector<SerialPortInfo> ports;
    sp_port** list = nullptr;
    // The list is freed only when sp_list_ports produced one. Names that come back empty are
    // skipped.
    if (sp_list_ports(&list) == SP_OK && list != nullptr) {
        for (sp_port** port = list; *port != nullptr; ++port) {
            const std::string name = Text(sp_get_port_name(*port));
            if (!name.empty())
                ports.push_back(SerialPortInfo{name, DescribeSystemPort(*port), false});
        }
        sp_free_port_list(list);
    }
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.name < b.name; });
    // Simulated ports are appended after sorting, so they always come last.
    for (const SimulatedPortInfo& simulated : SimulatedPorts())
        ports.push_back(SerialPortInfo{simulated.name, simulated.description, true});
    return ports;
}

}  // namespace tm_platform
