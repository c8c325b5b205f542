/*
 * Moves raw byte buffers to and from the system clipboard under named formats, using Qt's
 * QClipboard and QMimeData. A format name is turned into a MIME type first. On Windows that type
 * is Qt's wrapper for a native clipboard format of the same name, and elsewhere it is the bare
 * name. The port falls back to the application clipboard when none is given. Every write replaces
 * the whole clipboard content with a single format.
 */
#include "shell/ClipboardSystemPort.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>

#include "document/ClipboardFormats.h"

namespace tm_shell {

// For example, a name N becomes application/x-qt-windows-mime;value="N" on Windows, and stays N
// elsewhere.
QString ClipboardMimeType(const char* name) {
#ifdef Q_OS_WIN
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"")
        .arg(QString::fromLatin1(name));
#else
    return QString::fromLatin1(name);
#endif
}

const QStringList& RegisterClipboardFormats() {
    // The list is built on the first call from tm_document::ClipboardFormatNames and the same
    // instance is returned afterwards.
    static const QStringList formats = [] {
        QStringList list;
        for (const char* name : tm_document::ClipboardFormatNames())
            list << ClipboardMimeType(name);
        return list;
    }();
    return formats;
}

ClipboardSystemPort::ClipboardSystemPort(QClipboard* clipboard)
    : m_pClipboard(clipboard ? clipboard : QGuiApplication::clipboard()) {}

// Nothing is locked or opened; this only reports whether a clipboard is available.
bool ClipboardSystemPort::Open() {
    return m_pClipboard != nullptr;
}

bool ClipboardSystemPort::Empty() {
    m_pClipboard->clear();
    return true;
}

// Returns the clipboard's own QMimeData as an opaque handle, or null when the clipboard did not
// keep the format just set. The buffer is copied into a QByteArray before it is handed over.
void* ClipboardSystemPort::SetData(const char* format, std::vector<std::uint8_t> data) {
    const QString type = ClipboardMimeType(format);
    auto* mime = new QMimeData;
    mime->setData(type, QByteArray(reinterpret_cast<const char*>(data.data()),
                                   static_cast<qsizetype>(data.size())));
    m_pClipboard->setMimeData(mime);  // the clipboard owns it from now on
    const QMimeData* held = m_pClipboard->mimeData();
    if (held == nullptr || !held->hasFormat(type)) return nullptr;
    return const_cast<QMimeData*>(held);
}

// Gives nullopt when the clipboard holds no data or lacks this format; otherwise it copies the
// bytes out.
std::optional<std::vector<std::uint8_t>> ClipboardSystemPort::GetData(const char* format) {
    const QString type = ClipboardMimeType(format);
    const QMimeData* held = m_pClipboard->mimeData();
    if (held == nullptr || !held->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = held->data(type);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace tm_shell
