#pragma once
// ClipboardSystemPort: the system clipboard through Qt, each of the exchange's formats a custom
// format registered by its name.

#include <QString>
#include <QStringList>

#include "document/ClipboardPort.h"

class QClipboard;

namespace tm_shell {

// The Qt format of an exchange format name ("Total Doc", "Plu", ...): on Windows the clipboard
// format registered under that name, elsewhere the name itself.
QString ClipboardMimeType(const char* name);
// The thirteen formats, made once when the program first asks for them.
const QStringList& RegisterClipboardFormats();

class ClipboardSystemPort : public tm_document::ClipboardPort {
  public:
    // The application's clipboard unless another one is given.
    explicit ClipboardSystemPort(QClipboard* clipboard = nullptr);

    bool Open() override;
    bool Empty() override;
    // The data goes to the clipboard as the only format of a new QMimeData; the result is that
    // QMimeData when the clipboard now holds it.
    void* SetData(const char* format, std::vector<std::uint8_t> data) override;
    std::optional<std::vector<std::uint8_t>> GetData(const char* format) override;
    void Close() override {}

  private:
    QClipboard* m_pClipboard;
};

}  // namespace tm_shell
