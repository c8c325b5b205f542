#pragma once
// CSendBackup: before a send writes anything, the register's memory is read and kept as a
// complete document (index, image and the records converted from it) in the backup folder,
// then read back from the file and compared, so that a send can always be undone. The folder
// keeps the newest backups only.

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "transfer/TransferContext.h"

class CPrintersKx400;
class CTillmateDoc;

namespace tm_transfer {

struct BackupSettings {
    static constexpr int kDefaultKeep = 20;
    static constexpr int kMaxKeep = 10000;

    std::filesystem::path folder;  // empty: DefaultFolder()
    int keep = kDefaultKeep;       // the newest backups kept in the folder
    // A file the pruning never removes: the backup a restore reads from.
    std::filesystem::path spare;

    // backups/ in the user's data directory.
    static std::filesystem::path DefaultFolder();
    // From the settings' texts; an empty or unusable value keeps its default.
    static BackupSettings FromSettingTexts(const std::string& folder, const std::string& keep);
    std::filesystem::path Folder() const { return folder.empty() ? DefaultFolder() : folder; }
};

class CSendBackup {
  public:
    // The extension and the start of every backup's file name; only files named so are ever
    // removed from the folder.
    static constexpr const char* kPrefix = "Kx400-backup-";
    static constexpr const char* kExtension = ".kxn";

    CSendBackup(CPrintersKx400& printer, const CTillmateDoc& doc, TransferContext& context,
                BackupSettings settings, std::string port);
    ~CSendBackup();

    // Reads the register's memory (index and image) and writes the backup; 1, or 0 after a
    // message ending with "the register was not touched".
    int Make();

    // The register's memory as a document, after Make.
    const CTillmateDoc* Document() const { return m_backup.get(); }
    const std::filesystem::path& Path() const { return m_path; }
    // The register's image as it was read, after Make.
    const std::vector<unsigned char>& Image() const { return m_read; }

    // "Kx400-backup-20251214-101500-ttyUSB0-ITALY.kxn": the port reduced to letters, digits,
    // '-' and '_' so that no port name can reach outside the folder.
    static std::string FileName(const std::tm& when, const std::string& port,
                                const std::string& nationality);
    // Removes the oldest backups of the folder beyond keep, oldest by the time each file was
    // last written (a clock set back makes names lie). Only regular files named as FileName
    // names them are counted or removed, and never one of spared (the backup just written,
    // the one a restore reads from), though they count among those kept.
    static void Prune(const std::filesystem::path& folder, int keep,
                      const std::vector<std::filesystem::path>& spared = {});

  private:
    int Fail(const std::string& why);
    int ReadRegister();
    int WriteAndCheck();

    CPrintersKx400& m_printer;
    const CTillmateDoc& m_doc;
    TransferContext& m_context;
    BackupSettings m_settings;
    std::string m_port;
    std::unique_ptr<CTillmateDoc> m_backup;
    std::filesystem::path m_path;
    std::vector<unsigned char> m_read;  // the register's image as it came
};

}  // namespace tm_transfer
