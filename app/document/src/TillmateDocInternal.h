#pragma once
// What the document's translation units share: the stamps of the cover and the default client
// that a new document and a .kxd import both use.

#include <string>

#include "document/Records.h"

namespace tm_document {

// Now, as the cover shows it: "%d-%m-%y" and "%H:%M".
std::string CurrentDateText();
std::string CurrentTimeText();

// Client n (1-based) of a new document.
RecCliente DefaultCliente(int n);

}  // namespace tm_document
