#pragma once
// What a table's fields depend on: the price decimals of the option block, the data version,
// the nationality group and the sizes of the tables that combo boxes list.

#include "document/RecordRules.h"
#include "document/TillmateDocData.h"

namespace tm_tables {

struct TableEnv {
    int decimals = 0;  // option byte 38: 0 or 2
    int version = 0;   // the data version number (22 for "2.2")
    bool groupA = false;
    int code = 0;
    int vatCount = 0;
    int societyCount = 0;
    int departmentCount = 0;
    unsigned char fiscalCodeCheck = 0;  // option byte 87: 0 check tax numbers, 1 do not

    static TableEnv Of(const CTillmateDocData& doc) {
        TableEnv env;
        env.decimals = doc.m_Opzioni.decimalPrice;
        env.version = doc.GetVersionNumber();
        env.groupA = doc.IsGroupA();
        env.code = doc.m_nCodNazionalita;
        env.vatCount = static_cast<int>(doc.m_pAliquoteIva.size());
        env.societyCount = static_cast<int>(doc.m_pSocieta.size());
        env.departmentCount = static_cast<int>(doc.m_pReparti.size());
        env.fiscalCodeCheck = doc.m_Opzioni.fiscalCodeCheck;
        return env;
    }

    // What the record rules take of it.
    tm_document::RecordRuleEnv Rules() const {
        tm_document::RecordRuleEnv rules;
        rules.decimals = decimals;
        rules.departmentCount = departmentCount;
        return rules;
    }
};

}  // namespace tm_tables
