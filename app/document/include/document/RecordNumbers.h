#pragma once
// The numbers users see for the references between tables. Records keep a reference as the
// index of the record it names (0 for the first VAT rate, department or society); the pages,
// the print, the exported tables and their import count records from 1, as the record pages
// number them. Every place that shows or reads such a number converts here, so that a PLU in
// department 2 is in department 2 on the page, on paper and in a CSV file. The files and the
// register's image keep the index.

#include <optional>

namespace tm_document {

// The stored value of an optional reference that names no record.
inline constexpr int kNoRecord = 255;
// The number shown for an optional reference that names no record.
inline constexpr int kShownNone = 0;

// A reference that always names a record: a department's VAT 1 and VAT 2, the ticket-day VAT.
constexpr int ShownIndex(int stored) {
    return stored + 1;
}
constexpr int StoredIndex(int shown) {
    return shown - 1;
}

// A reference that may name nothing: a PLU's department, a convention's society. Nothing
// (255) is shown as 0.
constexpr int ShownOptional(int stored) {
    return stored == kNoRecord ? kShownNone : stored + 1;
}
constexpr int StoredOptional(int shown) {
    return shown == kShownNone ? kNoRecord : shown - 1;
}

// A client's VAT code already counts the VAT rates from 1, with 0 for no VAT: code k names
// the VAT rate shown as k.
constexpr int ShownClientVat(int stored) {
    return stored;
}
constexpr int StoredClientVat(int shown) {
    return shown;
}
// The index of the VAT rate a client's code names; none for "No VAT".
constexpr std::optional<int> ClientVatIndex(int stored) {
    return stored == 0 ? std::nullopt : std::optional<int>(stored - 1);
}

}  // namespace tm_document
