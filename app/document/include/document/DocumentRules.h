#pragma once
// What the nationality decides for a document (configuration file, code, table sizes, version of
// a new document, euro exchange), the data versions a document can hold, and the conditions of
// the optional fields of the document file.

#include <array>
#include <string>

namespace tm_document {

struct NationalityInfo {
    const char* name;
    int code;
    const char* cfgFile;  // relative to the application directory
    int nPlu;
    int nSocieta;
    const char* newVersion;  // version of a new document
    const char* exchange;    // euro exchange of a new document, as the page shows it
    bool decimalDefault;     // the currency question preselects "Decimal"
};

// The six nationalities, in code order.
const std::array<NationalityInfo, 6>& Nationalities();
// The nationality of a name (case ignored) or of a code; null when there is none.
const NationalityInfo* FindNationality(const std::string& name);
const NationalityInfo* FindNationalityCode(int code);

// The counts every nationality shares.
inline constexpr int kCountAliquoteIva = 5;
inline constexpr int kCountClienti = 100;
inline constexpr int kCountConvenzioni = 30;
inline constexpr int kCountModificatori = 4;
inline constexpr int kCountOperatori = 15;
inline constexpr int kCountReparti = 20;
// A .kxd file of version 1.2 or older holds this many clients.
inline constexpr int kCountClientiKxdOld = 30;

inline constexpr const char* kUpgradeFile = "UpgradeFile\\Kx400ita.psw";

// The data versions a document can hold ("1.0" ... "2.2"); a file with any other version text
// has a layout nobody wrote.
bool IsKnownVersion(const std::string& strVersione);

// The conditions of the optional fields of a document file or clipboard payload: the data
// version number v and the nationality group.
struct BlockRules {
    int v = 0;
    bool groupA = false;

    bool FormSlip() const { return v >= 11; }       // form sizes 6 and 7
    bool CambioEuro() const { return v >= 11; }     // euro exchange
    bool MessageOffset() const { return v >= 11; }  // message offset after the image
    bool OptionBytes43_44() const { return v >= 14 && groupA; }
    bool OptionByte45() const { return v >= 14; }
    bool ScrolledMessage() const { return v >= 21; }
    bool ConventionValue() const { return v >= 21; }
    bool ConventionSociety() const { return v >= 22; }
    bool SocietaTiketDay() const { return v >= 22 && groupA; }  // societies, ticket day
    bool OptionBytes86_87() const { return v >= 22 && groupA; }
    // The invoice recording block: from 2.2 in a file, from 2.0 in a clipboard payload.
    bool RegFattureFile() const { return v >= 22 && groupA; }
    bool RegFattureClipboard() const { return v >= 20 && groupA; }
    // The image of 2.0 and later of group A holds the invoice recording area.
    bool RegFattureInImage() const { return v >= 20 && groupA; }
};

}  // namespace tm_document
