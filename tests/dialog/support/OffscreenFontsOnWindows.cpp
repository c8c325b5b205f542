// Qt's offscreen platform on Windows knows nothing of the system's fonts: it reads font files
// from one folder (QT_QPA_FONTDIR, a variable Wine does not hand over from the host) and sets
// every text in the platform's generic "Sans Serif", which then falls to the first font it
// meets, a fixed-pitch one. Windows would be measured wider than any user sees it. Linked into
// every Qt Test program of the Windows build: the system's Fonts folder, and the message font
// that Qt's windows platform makes the program's font.

#include <windows.h>

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace {

// Before the application exists: the platform reads the folder as it starts.
[[maybe_unused]] const bool kFontFolderSet = [] {
    if (std::getenv("QT_QPA_FONTDIR") != nullptr) return false;
    wchar_t windows[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    const std::wstring fonts = std::wstring(windows, length) + L"\\Fonts";
    return _wputenv_s(L"QT_QPA_FONTDIR", fonts.c_str()) == 0;
}();

void UseTheSystemMessageFont() {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) return;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return;
    const LOGFONTW& message = metrics.lfMessageFont;
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    QFont font(QString::fromWCharArray(message.lfFaceName));
    if (message.lfHeight != 0) font.setPointSizeF(std::abs(message.lfHeight) * 72.0 / dpi);
    QGuiApplication::setFont(font);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(UseTheSystemMessageFont)
