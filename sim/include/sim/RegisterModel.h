#pragma once
// What a Kx400 register is by construction: its nationality (which fixes the model code, the
// configuration file and the table sizes) and its firmware release (which fixes the data
// version and with it the optional areas of the NVRAM).

#include <optional>
#include <string>

namespace tm_sim {

class RegisterModel {
  public:
    static constexpr int kItaly = 10;
    static constexpr int kEnglish = 20;
    static constexpr int kSwedish = 30;
    static constexpr int kEspana = 40;
    static constexpr int kPortugal = 50;
    static constexpr int kFrance = 60;

    // Model codes the register answers to "Cmodel".
    static constexpr unsigned char kModelGroupA = 12;
    static constexpr unsigned char kModelGroupB = 32;

    // A register of a known nationality (10 ... 60) and a release text; an empty release
    // takes the nationality's factory release.
    RegisterModel(int nationality, std::string release = std::string());

    int Nationality() const { return m_nationality; }
    const std::string& Release() const { return m_release; }
    void SetRelease(std::string release);

    bool GroupA() const { return IsGroupA(m_nationality); }
    unsigned char ModelCode() const { return GroupA() ? kModelGroupA : kModelGroupB; }
    // The configuration file that names this register's commands, relative to the
    // installation directory.
    std::string ConfigFile() const;
    int PluCount() const { return GroupA() ? 300 : 600; }
    int SocietyCount() const { return GroupA() ? 10 : 0; }
    // The data version number (10 ... 22) whose memory layout this firmware keeps; a release
    // text that is no release keeps the layout of the nationality's factory release.
    int DataVersion() const;

    static bool IsValidNationality(int code);
    static bool IsGroupA(int code) {
        return code == kItaly || code == kEnglish || code == kSwedish;
    }
    static std::string NationalityName(int code);  // "ITALY" ...; empty for an unknown code
    // A name ("italy", "ESPANA") or a code ("40"); nullopt when neither.
    static std::optional<int> ParseNationality(const std::string& text);
    static std::string FactoryRelease(int nationality);  // "2.20" for ITALY, "2.10" else
    // Exactly four characters, each a digit or '.'.
    static bool IsReleaseText(const std::string& text);
    // The release without its dots as a number, or -1 when the text is not a release.
    static int ReleaseNumber(const std::string& text);
    // The data version whose layout a release keeps: the program's table of releases, with
    // releases outside it taking the nearest row (a register of an unknown release still has
    // a memory). -1 when the text is no release.
    static int LayoutVersionFor(const std::string& release);
    // The release a firmware upgrade leaves when no other was chosen: the last digit one up,
    // as long as it stays a digit.
    static std::string NextRelease(const std::string& release);

  private:
    int m_nationality;
    std::string m_release;
};

}  // namespace tm_sim
