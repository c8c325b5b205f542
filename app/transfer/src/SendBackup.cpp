/*
 * Makes the backup a guarded send needs. ReadRegister loads the register's index and whole image
 * over the open port into a new document like the one being sent, and keeps the raw bytes in
 * m_read. WriteAndCheck saves that document under a timestamped name, numbered when the name is
 * taken, in the configured folder. It then reopens the file, compares its layout and bytes with
 * what was read, and only then records m_path and prunes older backups down to the keep count.
 * Every failure goes through Fail, which logs the reason and tells the user the register was not
 * touched.
 */
#include "transfer/SendBackup.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <tuple>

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

// Keeps letters, digits, '-' and '_', turns each run of other characters into a single '_', and
// drops leading and trailing '_'; an empty result becomes "port". Example: "COM 3:" gives "COM_3",
// and "//" gives "port".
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

// "Kx400-backup-YYYYMMDD-HHMMSS-<port>-<nationality>[-N].kxn", as FileName and a second
// backup within the same second name it; anything else in the folder is the user's.
bool IsBackupName(const std::string& name) {
    const std::string prefix = CSendBackup::kPrefix;
    const std::string extension = CSendBackup::kExtension;
    // The name must be longer than prefix, stamp, '-' and extension together, so at least one
    // character lies between the stamp and the extension.
    if (name.size() <= prefix.size() + kStampLength + 1 + extension.size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    const std::string stamp = name.substr(prefix.size(), kStampLength);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i])))
            return false;
    if (name[prefix.size() + kStampLength] != '-') return false;
    const std::string rest = name.substr(prefix.size() + kStampLength + 1,
                                         name.size() - prefix.size() - kStampLength - 1 -
                                             extension.size());
    // The port, nationality and optional number part is checked only for its characters, the same
    // set Safe keeps.
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_';
    });
}

// The number a second backup of the same second carries ("-2.kxn"), else 1.
int SameSecondNumber(const std::string& name) {
    // Reads the digits just before the extension; they count only when a '-' precedes them and
    // there are at most six of them. Example: a name ending "-2.kxn" gives 2, and one ending in a
    // letter before the extension gives 1.
    const std::size_t end = name.size() - std::string(CSendBackup::kExtension).size();
    std::size_t start = end;
    while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1]))) --start;
    if (start == end || start == 0 || name[start - 1] != '-' || end - start > 6) return 1;
    return std::stoi(name.substr(start, end - start));
}

// Two paths are the same when the filesystem says so, or else when their normalised forms are
// equal; errors are absorbed by the error_code rather than thrown.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (fs::equivalent(a, b, error)) return true;
    return fs::weakly_canonical(a, error) == fs::weakly_canonical(b, error);
}

}  // namespace

fs::path BackupSettings::DefaultFolder() {
    return tm_platform::UserDataDir() / "backups";
}

BackupSettings BackupSettings::FromSettingTexts(const std::string& folder,
                                                const std::string& keep) {
    BackupSettings settings;
    if (!folder.empty()) settings.folder = fs::path(folder);
    // Keep is taken only when it is 1 to 6 digits and its value lies within 1..kMaxKeep, and the
    // six-digit limit keeps std::stoi from overflowing. Example: "0" and "1234567" both leave the
    // default keep; an empty folder text keeps the default folder.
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
    // The buffer holds the 15 stamp characters plus the terminator. Port and nationality pass
    // through Safe, so neither can bring a path separator into the name.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
    return std::string(kPrefix) + stamp + "-" + Safe(port) + "-" + Safe(nationality) + kExtension;
}

void CSendBackup::Prune(const fs::path& folder, int keep, const std::vector<fs::path>& spared) {
    struct Backup {
        fs::file_time_type written;
        std::string stamp;
        int number;
        fs::path path;
        bool isSpared;
    };
    std::error_code error;
    std::vector<Backup> backups;
    // Only files whose names match the backup pattern, that are regular files and not links, are
    // counted, and a file whose write time cannot be read is skipped.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // A link is never followed: what it points to is not a backup this folder made.
        if (!IsBackupName(name) || !entry.is_regular_file(error) || entry.is_symlink(error))
            continue;
        const fs::file_time_type written = entry.last_write_time(error);
        if (error) continue;
        const bool keepIt = std::any_of(spared.begin(), spared.end(), [&](const fs::path& path) {
            return !path.empty() && SameFile(path, entry.path());
        });
        backups.push_back({written, name.substr(std::string(kPrefix).size(), kStampLength),
                           SameSecondNumber(name), entry.path(), keepIt});
    }
    // A keep below 1 counts as 1, so at least the newest backup is never pruned for count.
    const std::size_t limit = static_cast<std::size_t>(std::max(keep, 1));
    if (backups.size() <= limit) return;
    // Oldest first: by the time written; files written in the same instant by their names'
    // stamps, then by the number of a second backup within the same second.
    std::sort(backups.begin(), backups.end(), [](const Backup& a, const Backup& b) {
        return std::tie(a.written, a.stamp, a.number) < std::tie(b.written, b.stamp, b.number);
    });
    // The oldest go first until the excess is gone; spared files are passed over, and a failed
    // removal does not count. Example: keep 3 with 5 backups, the oldest of them spared, removes
    // the second and third oldest.
    std::size_t excess = backups.size() - limit;
    for (const Backup& backup : backups) {
        if (excess == 0) break;
        if (backup.isSpared) continue;
        if (fs::remove(backup.path, error)) --excess;
    }
}

int CSendBackup::Fail(const std::string& why) {
    // The reason is always logged, and 0 is returned so callers can return Fail directly.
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
    // A null new document is reported as a failure to read the register.
    if (!m_backup) return Fail(SafeSendString(kStrBackupLoadError));
    CTillmateDocData& data = m_backup->Data();
    // A lost line during this read means the register was not touched, and the port reports it
    // that way.
    m_printer.SetLineLostMeaning(SafeSendString(kStrNotTouched));
    CNvrTransfer transfer(m_printer, data, m_context);
    if (!transfer.LoadIndex()) return Fail(SafeSendString(kStrBackupLoadError));
    // The progress phase counts one step per block of the register's image, whose size is known
    // only after LoadIndex.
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
    // m_read keeps the bytes as they were read, before the records are taken from the image, for
    // the comparison after saving.
    m_read.assign(image.begin(), image.end());
    if (!TakeRecordsFromImage(data)) return Fail(SafeSendString(kStrBackupLoadError));
    m_backup->m_strNota = "Backup of the register on " + m_port + " before a send";
    return 1;
}

int CSendBackup::WriteAndCheck() {
    const fs::path folder = m_settings.Folder();
    std::error_code error;
    fs::create_directories(folder, error);
    // A folder that cannot be created, or a path that exists but is not a folder, stops the backup
    // before any file is written.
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

    // The saved file is reopened as a new document in the same environment. It counts only if it
    // opens, holds an image, has the backup's layout and its image bytes equal those read from the
    // register.
    CTillmateDoc written(m_doc.GetEnvironment());
    const bool same = written.Open(path) && written.m_bNvrPresente &&
                      SameLayout(written.m_GestIndNvr, m_backup->m_GestIndNvr) &&
                      std::ranges::equal(ImageBytes(written.Data()), m_read);
    if (!same)
        return Fail(
            tm_platform::FormatTableText(SafeSendString(kStrBackupReadError), pathText.c_str()));
    // Set only after the check, and Make clears it first, so Path() is empty after any failure.
    m_path = path;
    m_context.Log("[CSendBackup] The register's memory is kept in " + pathText);
    // The new file and the spare path are never pruned; other backups beyond the keep count may
    // be.
    Prune(folder, m_settings.keep, {path, m_settings.spare});
    return 1;
}

int CSendBackup::Make() {
    // ReadRegister must succeed before anything is written to the folder.
    m_path.clear();
    if (!ReadRegister()) return 0;
    return WriteAndCheck();
}

}  // namespace tm_transfer
