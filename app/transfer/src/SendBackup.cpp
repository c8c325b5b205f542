#include "transfer/SendBackup.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "document/TillmateDoc.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "transfer/ImageReadBack.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "transfer/RegisterDocument.h"
#include "transfer/SafeSendStrings.h"

namespace tm_transfer {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kStampLength = 15;  // YYYYMMDD-HHMMSS

std::string Safe(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_')
            out += static_cast<char>(c);
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    const auto first = out.find_first_not_of('_');
    out = first == std::string::npos ? std::string() : out.substr(first);
    return out.empty() ? std::string("port") : out;
}

bool IsBackupName(const std::string& name) {
    const std::string prefix = CSendBackup::kPrefix;
    const std::string extension = CSendBackup::kExtension;
    return name.size() > prefix.size() + kStampLength + extension.size() &&
           name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

}  // namespace

fs::path BackupSettings::DefaultFolder() {
    return tm_platform::UserDataDir() / "backups";
}

BackupSettings BackupSettings::FromSettingTexts(const std::string& folder,
                                                const std::string& keep) {
    BackupSettings settings;
    if (!folder.empty()) settings.folder = fs::path(folder);
    if (!keep.empty() && keep.size() <= 6 &&
        std::all_of(keep.begin(), keep.end(), [](unsigned char c) { return std::isdigit(c); })) {
        const int value = std::stoi(keep);
        if (value >= 1 && value <= kMaxKeep) settings.keep = value;
    }
    return settings;
}

CSendBackup::CSendBackup(CPrintersKx400& printer, const CTillmateDoc& doc, TransferContext& context,
                         BackupSettings settings, std::string port)
    : m_printer(printer),
      m_doc(doc),
      m_context(context),
      m_settings(std::move(settings)),
      m_port(std::move(port)) {}

CSendBackup::~CSendBackup() = default;

std::string CSendBackup::FileName(const std::tm& when, const std::string& port,
                                  const std::string& nationality) {
    char stamp[kStampLength + 1] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    return std::string(kPrefix) + stamp + "-" + Safe(port) + "-" + Safe(nationality) + kExtension;
}

void CSendBackup::Prune(const fs::path& folder, int keep) {
    std::error_code error;
    std::vector<std::pair<std::string, fs::path>> backups;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (IsBackupName(name) && entry.is_regular_file(error))
            backups.emplace_back(name.substr(std::string(kPrefix).size(), kStampLength) + name,
                                 entry.path());
    }
    if (static_cast<int>(backups.size()) <= std::max(keep, 1)) return;
    std::sort(backups.begin(), backups.end());
    const std::size_t excess = backups.size() - static_cast<std::size_t>(std::max(keep, 1));
    for (std::size_t i = 0; i < excess; ++i) fs::remove(backups[i].second, error);
}

int CSendBackup::Fail(const std::string& why) {
    m_context.Log("[CSendBackup] " + why + " " + SafeSendString(kStrNotTouched));
    // A port that was lost has said so, with what it means for the register.
    if (m_printer.LineLost()) return 0;
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = SafeSendString(kStrBackupCaption);
    request.text = why + "\n" + SafeSendString(kStrNotTouched);
    request.icon = tm_platform::PromptIcon::Error;
    m_context.Ask(request);
    return 0;
}

int CSendBackup::ReadRegister() {
    m_backup = NewDocumentLike(m_doc);
    if (!m_backup) return Fail(SafeSendString(kStrBackupLoadError));
    CTillmateDocData& data = m_backup->Data();
    m_printer.SetLineLostMeaning(SafeSendString(kStrNotTouched));
    CNvrTransfer transfer(m_printer, data, m_context);
    if (!transfer.LoadIndex()) return Fail(SafeSendString(kStrBackupLoadError));
    m_context.BeginPhase(TransferPhase::Backup, BlockCount(data.m_GestIndNvr.GetImageSize()));
    switch (ReadImageBack(transfer, data.m_GestIndNvr, data.m_CopiaNvr.GetpBuf(), m_context)) {
        case ReadBack::Done:
            break;
        case ReadBack::Stopped:
            return Fail(SafeSendString(kStrBackupStopped));
        case ReadBack::Failed:
            return Fail(SafeSendString(kStrBackupLoadError));
    }
    const auto image = ImageBytes(data);
    m_read.assign(image.begin(), image.end());
    if (!TakeRecordsFromImage(data)) return Fail(SafeSendString(kStrBackupLoadError));
    m_backup->m_strNota = "Backup of the register on " + m_port + " before a send";
    return 1;
}

int CSendBackup::WriteAndCheck() {
    const fs::path folder = m_settings.Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        return Fail(tm_platform::FormatTableText(
            SafeSendString(kStrBackupFolderError), tm_platform::PathText(folder).c_str(),
            error ? error.message().c_str() : "it is not a folder"));

    const std::string name =
        FileName(tm_platform::CurrentClock().LocalTime(), m_port, m_doc.m_strNazionalita);
    fs::path path = folder / name;
    // A second backup within the same second gets a number rather than replacing the first.
    for (int n = 2; fs::exists(path, error); ++n)
        path = folder / (name.substr(0, name.size() - std::string(kExtension).size()) + "-" +
                         std::to_string(n) + kExtension);
    const std::string pathText = tm_platform::PathText(path);
    if (!m_backup->Save(path))
        return Fail(
            tm_platform::FormatTableText(SafeSendString(kStrBackupWriteError), pathText.c_str()));

    CTillmateDoc written(m_doc.GetEnvironment());
    const bool same = written.Open(path) && written.m_bNvrPresente &&
                      SameLayout(written.m_GestIndNvr, m_backup->m_GestIndNvr) &&
                      std::ranges::equal(ImageBytes(written.Data()), m_read);
    if (!same)
        return Fail(
            tm_platform::FormatTableText(SafeSendString(kStrBackupReadError), pathText.c_str()));
    m_path = path;
    m_context.Log("[CSendBackup] The register's memory is kept in " + pathText);
    Prune(folder, m_settings.keep);
    return 1;
}

int CSendBackup::Make() {
    m_path.clear();
    if (!ReadRegister()) return 0;
    return WriteAndCheck();
}

}  // namespace tm_transfer
