#pragma once
// The fixed-size records in which the document keeps every table of the register. Text fields
// are n bytes holding at most n - 1 characters, zero-filled; prices, amounts, rates and
// percentages are decimal texts. Numbers are in the machine's own order here (the image holds
// them big-endian). Bytes that no field names are zero and never reach the image.

#include <cstddef>
#include <cstdint>

struct RecAliquotaIva {
    unsigned char description[20];
    unsigned char rate[6];
};

struct RecReparto {
    unsigned char description1[20];
    unsigned char description2[20];
    unsigned char price1[12];
    unsigned char price2[12];
    unsigned char maxAmount[12];
    unsigned char vat1;  // VAT rate index 0..4
    unsigned char vat2;
    unsigned char singleBeat;
    unsigned char reserved[29];
};

struct RecPlu {
    unsigned char description[20];
    unsigned char price[12];
    unsigned char department;
    unsigned char singleBeat;
    unsigned char reserved[10];
};

struct RecOperatore {
    unsigned char name[20];
    unsigned char reserved[36];
};

struct RecCliente {
    unsigned char companyHead[33];
    unsigned char address[33];
    unsigned char fiscalCode[18];
    unsigned char vatCode;
    unsigned char reserved1[11];
    std::int32_t balance;
    unsigned char reserved2[4];
};

struct RecSocieta {
    unsigned char societyHead[33];
    unsigned char address[33];
    unsigned char fiscalCode[18];
    unsigned char discount[6];
};

struct RecModificatore {
    unsigned char description[20];
    unsigned char value[8];
};

struct RecConvenzione {
    unsigned char description[20];
    unsigned char reserved1[8];
    std::int32_t value;
    unsigned char society;  // society index, 255 = none
    unsigned char reserved2[7];
};

// The receipt heading: 15 lines of at most 32 characters; '~' marks a double-width character.
struct HeadingLines {
    static constexpr int kLines = 15;
    static constexpr int kWidth = 33;
    unsigned char lines[kLines][kWidth];
};

// Form sizes: the first five in eighths of a millimetre, the slip-printer pair as integers.
struct RecDimModulo {
    std::uint16_t formLength;        // id 150
    std::uint16_t headerLength;      // id 160
    std::uint16_t beatLength;        // id 170
    std::uint16_t clientLength;      // id 180
    std::uint16_t notchLength;       // id 190
    std::uint16_t slipHeaderLength;  // id 191, version 1.1 and later
    std::uint16_t slipBeatLength;    // id 192, version 1.1 and later
};

struct RecOpzioni {
    unsigned char password[10];
    RecDimModulo dimModulo;  // bytes 10..23, converted on their own
    std::uint16_t rounding;  // 1, 5, 10, 50 or 100
    std::uint16_t machineNumber;
    unsigned char headingMode;          // 28: 0 none, 1 text, 2 graphics, 3 graphics and text
    unsigned char automaticAlignment;   // 29
    unsigned char printDateTime;        // 30: bit 0 time, bit 1 date
    unsigned char documentType;         // 31: 1, 2 or 3
    unsigned char beepKeys;             // 32
    unsigned char operatorCompulsory;   // 33
    unsigned char serialTwoConfig;      // 34: always 2, the PC port
    unsigned char ticketCopy;           // 35
    unsigned char captionAndPrice2;     // 36
    unsigned char secondaryRead;        // 37
    unsigned char decimalPrice;         // 38: price decimals, 0 or 2
    unsigned char numberOfCopies;       // 39
    unsigned char differentialInvoice;  // 40
    unsigned char optionalTicketPrint;  // 41
    unsigned char protectedMenu;        // 42
    unsigned char showOnlyChange;       // 43
    unsigned char departmentStubMode;   // 44
    unsigned char showClientBalance;    // 45
    unsigned char scrolledMessage[40];
    unsigned char printProgressiveGross;  // 86, document only
    unsigned char fiscalCodeCheck;        // 87, document only: 0 check, 1 no check
};

struct RecCambioEuro {
    unsigned char euroFlag;
    std::int32_t exchange;  // bits 31-24 decimals, bits 23-0 digits
};

struct RecTiketDay {
    std::uint16_t vat;
    unsigned char parcelling[6];
};

// The record sizes and offsets are the register's and the document's formats.
static_assert(sizeof(RecAliquotaIva) == 26 && offsetof(RecAliquotaIva, rate) == 20);
static_assert(sizeof(RecReparto) == 108 && offsetof(RecReparto, price1) == 40 &&
              offsetof(RecReparto, price2) == 52 && offsetof(RecReparto, maxAmount) == 64 &&
              offsetof(RecReparto, vat1) == 76 && offsetof(RecReparto, singleBeat) == 78);
static_assert(sizeof(RecPlu) == 44 && offsetof(RecPlu, price) == 20 &&
              offsetof(RecPlu, department) == 32 && offsetof(RecPlu, singleBeat) == 33);
static_assert(sizeof(RecOperatore) == 56);
static_assert(sizeof(RecCliente) == 104 && offsetof(RecCliente, address) == 33 &&
              offsetof(RecCliente, fiscalCode) == 66 && offsetof(RecCliente, vatCode) == 84 &&
              offsetof(RecCliente, balance) == 96);
static_assert(sizeof(RecSocieta) == 90 && offsetof(RecSocieta, fiscalCode) == 66 &&
              offsetof(RecSocieta, discount) == 84);
static_assert(sizeof(RecModificatore) == 28 && offsetof(RecModificatore, value) == 20);
static_assert(sizeof(RecConvenzione) == 40 && offsetof(RecConvenzione, value) == 28 &&
              offsetof(RecConvenzione, society) == 32);
static_assert(sizeof(HeadingLines) == 15 * 33);
static_assert(sizeof(RecDimModulo) == 14);
static_assert(sizeof(RecOpzioni) == 88 && offsetof(RecOpzioni, dimModulo) == 10 &&
              offsetof(RecOpzioni, rounding) == 24 && offsetof(RecOpzioni, machineNumber) == 26 &&
              offsetof(RecOpzioni, headingMode) == 28 &&
              offsetof(RecOpzioni, serialTwoConfig) == 34 &&
              offsetof(RecOpzioni, decimalPrice) == 38 &&
              offsetof(RecOpzioni, protectedMenu) == 42 &&
              offsetof(RecOpzioni, showClientBalance) == 45 &&
              offsetof(RecOpzioni, scrolledMessage) == 46 &&
              offsetof(RecOpzioni, printProgressiveGross) == 86 &&
              offsetof(RecOpzioni, fiscalCodeCheck) == 87);
