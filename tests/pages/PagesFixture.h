/*
 * Test helpers that fill a LocalPageContext's document data with the records a fresh document of
 * one nationality carries, put messages into a buffer image, and drive Qt page widgets the way a
 * user would. FillNewDocument sets the version and nationality code first, and only then reads the
 * version number and group flag, which decide which records and options follow. The widget helpers
 * find controls by the object name IdName gives an id, activate the window, and then click and
 * type through QTest so that focus and key handling follow real input.
 */
#pragma once
// A document's data as a new document of a nationality holds it, bound to a local page
// context, for the page tests and the page previews.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>

#include "conv/Conversioni.h"
#include "document/NvrCambioEuro.h"
#include "pages/LocalPageContext.h"
#include "pages/PageText.h"

namespace tm_test {

// Per-nationality figures: the code, the default version string, how many PLU records to allocate,
// how many society records a group A document gets, and the exchange text that is packed into the
// euro-change record.
struct Nationality {
    const char* name;
    int code;
    const char* version;
    int plu;
    int societies;
    const char* exchange;
};

inline const Nationality kItaly{"ITALY", 10, "2.2", 300, 10, "1936.27"};
inline const Nationality kEnglish{"ENGLISH", 20, "2.1", 300, 10, "0.72"};
inline const Nationality kSwedish{"SWEDISH", 30, "2.1", 300, 10, "8.95"};
inline const Nationality kEspana{"ESPANA", 40, "2.1", 600, 0, "166.386"};

// Writes text into a fixed-width byte field of the given width through SetFieldText.
inline void Put(unsigned char* field, int width, const std::string& text) {
    tm_pages::SetFieldText(field, width, text);
}

// Joins head and n with one space, e.g. ("Operator", 3) gives "Operator 3".
inline std::string Numbered(const char* head, int n) {
    return std::string(head) + " " + std::to_string(n);
}

// The records of a new document (integer prices unless decimals is 2).
inline void FillNewDocument(tm_pages::LocalPageContext& ctx, const Nationality& nat,
                            unsigned char decimals = 0, const char* version = nullptr) {
    CTillmateDocData& d = ctx.Data();
    // A version passed in overrides the nationality's own, so one nationality can be tested at
    // another version.
    d.m_strVersione = version != nullptr ? version : nat.version;
    d.m_nCodNazionalita = nat.code;
    const int v = d.GetVersionNumber();
    const bool groupA = d.IsGroupA();
    ctx.m_strCopNazionalita = nat.name;
    ctx.m_strCopFile = "";
    ctx.m_strDataCreazione = "14-12-26";
    ctx.m_strOraCreazione = "09:30";
    ctx.m_strDataSalvataggio = "No save";
    ctx.m_strOraSalvataggio = "No save";
    ctx.m_strNota = "Note..";

    d.m_pReparti.assign(20, RecReparto{});
    for (int n = 1; n <= 20; ++n) {
        RecReparto& r = d.m_pReparti[static_cast<std::size_t>(n - 1)];
        Put(r.description1, 20, "Dep. Descr. 1 " + std::to_string(n));
        Put(r.description2, 20, "Dep. Descr. 2 " + std::to_string(n));
        Put(r.price1, 12, "0");
        Put(r.price2, 12, "0");
        Put(r.maxAmount, 12, "100000");
    }
    // All nat.plu records are allocated, but only the first ten get a description and price; the
    // rest stay value-initialized.
    d.m_pPlu.assign(static_cast<std::size_t>(nat.plu), RecPlu{});
    for (int n = 1; n <= 10; ++n) {
        RecPlu& p = d.m_pPlu[static_cast<std::size_t>(n - 1)];
        Put(p.description, 20, Numbered("Description", n));
        Put(p.price, 12, "0");
    }
    d.m_pAliquoteIva.assign(5, RecAliquotaIva{});
    for (int i = 0; i < 5; ++i) {
        Put(d.m_pAliquoteIva[static_cast<std::size_t>(i)].description, 20,
            std::string("Descr. VAT ") + static_cast<char>('1' + i));
        Put(d.m_pAliquoteIva[static_cast<std::size_t>(i)].rate, 6, "20");
    }
    d.m_pOperatori.assign(15, RecOperatore{});
    for (int n = 1; n <= 15; ++n)
        Put(d.m_pOperatori[static_cast<std::size_t>(n - 1)].name, 20, Numbered("Operator", n));
    d.m_pClienti.assign(100, RecCliente{});
    for (int n = 1; n <= 100; ++n) {
        RecCliente& c = d.m_pClienti[static_cast<std::size_t>(n - 1)];
        Put(c.companyHead, 33, Numbered("Company head", n));
        Put(c.address, 33, Numbered("Address", n));
        Put(c.fiscalCode, 18, Numbered("P-VAT", n));
    }
    // Only group A documents get societies; otherwise the vector is empty and the loop below does
    // nothing. kEspana has zero societies either way.
    d.m_pSocieta.assign(static_cast<std::size_t>(groupA ? nat.societies : 0), RecSocieta{});
    for (std::size_t n = 1; n <= d.m_pSocieta.size(); ++n) {
        RecSocieta& s = d.m_pSocieta[n - 1];
        Put(s.societyHead, 33, Numbered("Society Head", static_cast<int>(n)));
        Put(s.address, 33, Numbered("Address", static_cast<int>(n)));
        Put(s.fiscalCode, 18, Numbered("P-VAT", static_cast<int>(n)));
        Put(s.discount, 6, "5");
    }
    d.m_pConvenzioni.assign(30, RecConvenzione{});
    for (int n = 1; n <= 30; ++n) {
        RecConvenzione& c = d.m_pConvenzioni[static_cast<std::size_t>(n - 1)];
        Put(c.description, 20, Numbered("Convention", n));
        // Every convention gets society 255.
        c.society = 255;
    }
    d.m_pModificatori.assign(4, RecModificatore{});
    for (int n = 1; n <= 4; ++n) {
        Put(d.m_pModificatori[static_cast<std::size_t>(n - 1)].description, 20,
            Numbered("Modifier", n));
        Put(d.m_pModificatori[static_cast<std::size_t>(n - 1)].value, 8, "20");
    }

    RecOpzioni& o = d.m_Opzioni;
    o = RecOpzioni{};
    Put(o.password, 10, "1234");
    o.dimModulo = RecDimModulo{1218, 256, 624, 136, 284, 30, 120};
    o.rounding = 50;
    o.machineNumber = 1;
    o.headingMode = 2;
    o.automaticAlignment = 1;
    o.printDateTime = 3;
    o.documentType = 1;
    o.beepKeys = 1;
    o.serialTwoConfig = 2;
    o.captionAndPrice2 = 1;
    // The decimals argument goes straight into the options: 0 leaves prices as integers, and 2
    // gives prices with decimals.
    o.decimalPrice = decimals;
    o.numberOfCopies = 2;

    const char* heading[] = {"RISTORANTE ~I~L~ ~S~o~l~e", "Via del lido, 144",
                             "Marina di ponente",         "Tel. 0345 / 345678",
                             "Fax. 0345 / 345678",        "P. IVA: 12345678901",
                             "Turno chiuso: Lined\xEC"};
    d.m_Intestazione = HeadingLines{};
    // The heading array holds exactly seven lines, so this bound must change together with it.
    for (int k = 0; k < 7; ++k) Put(d.m_Intestazione.lines[k], HeadingLines::kWidth, heading[k]);

    d.m_CambioEuro.euroFlag = 0;
    // The exchange text is packed by PackCambio into the binary exchange field, e.g. "1936.27" for
    // kItaly.
    CNvrCambioEuro::PackCambio(nat.exchange, &d.m_CambioEuro.exchange);
    // The scrolled message exists only from version number 21 upward, and the block at 22 adds
    // further fields on top of it.
    if (v >= 21) {
        // The field is padded with spaces, the text is copied, and a zero is written right after
        // it, so the spaces remain beyond the terminator; the field must be longer than the
        // 19-character message.
        std::memset(o.scrolledMessage, ' ', sizeof o.scrolledMessage);
        const char* message = "Welcome to our shop";
        std::memcpy(o.scrolledMessage, message, std::strlen(message));
        o.scrolledMessage[std::strlen(message)] = 0;
    }
    if (v >= 22) {
        o.printProgressiveGross = 1;
        o.fiscalCodeCheck = 0;
        Put(d.m_TiketDay.parcelling, 6, "5");
        d.m_TiketDay.vat = 2;
    }
}

// Messages in an image of their own: each slot as long as its text.
inline void AddMessages(tm_pages::LocalPageContext& ctx, std::initializer_list<const char*> texts) {
    CTillmateDocData& d = ctx.Data();
    // A 4096-byte image; messages are laid out from offset 100 on.
    d.m_CopiaNvr.InitANewBufferSize(4096, 0);
    std::size_t slot = 100;
    for (const char* text : texts) {
        const int length = static_cast<int>(std::strlen(text));
        std::memcpy(d.m_CopiaNvr.GetpBuf() + slot, text, static_cast<std::size_t>(length));
        d.m_GestMessaggi.AddMessaggio(reinterpret_cast<const unsigned char*>(text), length, slot,
                                      true);
        // Each slot is as long as its text, followed by a one-byte gap, e.g. "Hi" at 100 puts the
        // next text at 103.
        slot += static_cast<std::size_t>(length) + 1;
    }
    // Both flags are set, so the messages count as present and as modified.
    d.m_bMessaggiPresenti = 1;
    d.m_bMessaggiModificati = 1;
}

// The control of page named after id.
template <typename Control>
Control* Find(QWidget* page, int id) {
    auto* control = page->findChild<Control*>(tm_pages::IdName(id));
    // A missing control aborts the test at once with qFatal instead of returning null.
    if (control == nullptr) qFatal("no control %d", id);
    return control;
}

// Shows window and makes it the active one, so that the focus moves as a user moves it.
inline bool ShowActive(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    // Returns whether the window became active within QTest's default timeout.
    return QTest::qWaitForWindowActive(window);
}

// Types text into edit from the keyboard, after a click has put the focus there.
inline void TypeInto(QLineEdit* edit, const QString& text, bool clear = true) {
    QTest::mouseClick(edit, Qt::LeftButton);
    // Focus is also set explicitly with the mouse reason, in case the click did not leave it on
    // the edit.
    edit->setFocus(Qt::MouseFocusReason);
    if (clear) {
        // Clearing selects everything and presses Backspace, so the old text is removed by a key
        // press rather than by setText.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    QTest::keyClicks(edit, text);
}

// Clicks a check box or radio button on its square, where a user clicks it.
inline void ClickButton(QWidget* button) {
    // The click lands 8 pixels from the left edge at half the height, where the indicator square
    // is drawn.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Reads a fixed-width field back as a string through CConversioni::CstrCpy, which lets tests
// compare what the pages wrote.
inline std::string Text(const unsigned char* field, int width) {
    return CConversioni::CstrCpy(field, width);
}

}  // namespace tm_test
