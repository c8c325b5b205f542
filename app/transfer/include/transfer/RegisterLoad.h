#pragma once
// CRegisterLoad: the load of a document from the register, step by step, with the document
// left exactly as it was until every step succeeded. The register's release, the address
// index, the image and the conversion into records all go into a staged copy of the
// document's data; Commit hands it over in one go. The front ends run the steps in order
// (the GUI asks its overlap question between the index and the image, and commits on the
// thread that owns the views).

#include <string>

#include "document/TillmateDocData.h"
#include "transfer/TransferContext.h"

class CPrintersKx400;

class CRegisterLoad {
  public:
    CRegisterLoad(CPrintersKx400& printer, CTillmateDocData& document,
                  tm_transfer::TransferContext& context);
    CRegisterLoad(const CRegisterLoad&) = delete;
    CRegisterLoad& operator=(const CRegisterLoad&) = delete;

    // The data version the register's firmware keeps its memory in, checked against the
    // document's nationality. False when the load must end (the user was told, once).
    bool CheckRelease();
    // The address index and an empty image of its size; false when the load must end.
    bool LoadIndex();
    // The image size the index gives (0 before LoadIndex).
    int ImageSize();
    // The steps LoadImage moves the block bar: one as it starts and one per whole block.
    int BlockSteps();
    // Every block of the image; false when the load must end (told).
    bool LoadImage();
    // The staged image into the staged records (overlap: the document's records stay and
    // only the messages and the invoice recordings come from the image). Every step must
    // succeed; false after the message.
    bool Convert(bool overlap);
    // The document takes over the staged data and holds device data; its views are told.
    // Call on the thread that owns the document's views, after Convert succeeded.
    void Commit();
    // "Load data from Kx400 succesfully completed."
    void ReportDone();

    // The data the steps work on (tests look at it).
    CTillmateDocData& Staged() { return m_Staged; }

  private:
    void FailConversion();

    CPrintersKx400& m_Printer;
    CTillmateDocData& m_Doc;
    tm_transfer::TransferContext& m_Context;
    CTillmateDocData m_Staged;
    // The document keeps its own message table over the image's.
    bool m_bKeepDocMessages = false;
};
