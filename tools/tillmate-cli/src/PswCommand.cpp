/*
 * Three subcommands on upgrade files share one parse. Setup binds each subcommand's arguments to
 * members, with FILE going to m_file for both info and rekey, and Run dispatches on whichever
 * subcommand CLI11 parsed. pack reads the binary whole, copies the range-checked byte options into
 * the spec and writes the file, then reopens it to report the scramble byte actually stored. rekey
 * opens the file, scrambles it again in place and reopens it to report the old and new bytes.
 */
#include "PswCommand.h"

#include <cstdio>

#include "logfl/LogFile.h"
#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"

namespace tm_cli {

namespace {

// Only the low byte is shown, always as two hex digits: 300 prints as 0x2C. Eight characters hold
// the longest result, 0xFF, together with its terminator.
std::string HexByte(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value & 0xFFu);
    return text;
}

}  // namespace

CLI::App* PswCommand::Setup(CLI::App& parent) {
    CLI::App* psw = parent.add_subcommand("psw", "Upgrade-file tools: info, pack, rekey");
    // Exactly one of info, pack or rekey must follow psw.
    psw->require_subcommand(1);

    m_info = psw->add_subcommand("info", "Show the header of an upgrade file (.psw)");
    m_info->add_option("FILE", m_file, "the upgrade file")->required();

    m_pack = psw->add_subcommand("pack", "Build an upgrade file from a firmware binary");
    m_pack->add_option("BINARY", m_binary, "the firmware binary")->required();
    m_pack->add_option("-o,--output", m_output, "the upgrade file to write (.psw)")->required();
    m_pack->add_option("--printer", m_spec.printerName, "printer name, up to 8 characters")
        ->capture_default_str();
    m_pack->add_option("--release-hw", m_spec.releaseHw, "hardware release, 2 characters")
        ->capture_default_str();
    m_pack
        ->add_option("--release-sw", m_spec.releaseSw,
                     "software release, 3 digits (\"220\" is release 2.20)")
        ->capture_default_str();
    m_pack->add_option("--date", m_spec.date, "date, 6 characters (DDMMYY)")->capture_default_str();
    // The byte options are parsed as unsigned and bounded to 0-255 here, so the casts to uint8_t
    // in Pack lose nothing.
    m_pack->add_option("--initial-bank", m_initialBank, "number of the first bank")
        ->check(CLI::Range(0, 255))
        ->capture_default_str();
    m_pack->add_option("--gsi-model", m_gsiModel, "GSI model byte")
        ->check(CLI::Range(0, 255))
        ->capture_default_str();
    m_pack->add_option("--com-port", m_comPort, "com port type byte")
        ->check(CLI::Range(0, 255))
        ->capture_default_str();
    // No default is captured, so m_key stays -1 unless given. In that case Pack leaves the spec's
    // scrByte as it is.
    m_pack
        ->add_option("--key", m_key,
                     "scramble byte 0-255 (0 leaves the payload plain; default: a random one)")
        ->check(CLI::Range(0, 255));
    m_pack
        ->add_option("--bank-size", m_spec.bankSize,
                     "bytes per bank, a multiple of 16 up to 131056")
        ->capture_default_str();
    m_pack->add_option("--pad", m_padByte, "byte that fills the last bank")
        ->check(CLI::Range(0, 255))
        ->capture_default_str();

    m_rekey = psw->add_subcommand("rekey", "Scramble an upgrade file again with a new random key");
    m_rekey->add_option("FILE", m_file, "the upgrade file")->required();
    return psw;
}

int PswCommand::Run(CliSession& session) {
    if (m_info->parsed()) return Info(session);
    if (m_pack->parsed()) return Pack(session);
    // Rekey is the fallback: since one subcommand is required, neither info nor pack having parsed
    // means rekey did.
    return Rekey(session);
}

int PswCommand::Info(CliSession& session) {
    CLogFile log;  // no file: the readers' messages go to the boxes only
    CHeaderPsw header(&log);
    if (!header.Init(tm_platform::PathText(m_file))) return kExitFailed;
    session.Out() << tm_platform::Win1252ToUtf8(pswfl::DescribeHeaderPsw(header));
    return kExitOk;
}

int PswCommand::Pack(CliSession& session) {
    std::string problem;
    const auto binary = tm_platform::ReadWholeFile(m_binary, &problem);
    if (!binary) return session.Fail(m_binary + ": " + problem);
    m_spec.initialBank = static_cast<std::uint8_t>(m_initialBank);
    m_spec.gsiModel = static_cast<std::uint8_t>(m_gsiModel);
    m_spec.comPortType = static_cast<std::uint8_t>(m_comPort);
    m_spec.padByte = static_cast<std::uint8_t>(m_padByte);
    if (m_key >= 0) m_spec.scrByte = static_cast<std::uint8_t>(m_key);
    if (!pswfl::WritePswFile(m_output, m_spec, *binary, &problem))
        return session.Fail(m_output + ": " + problem);

    // The key actually written (a random one when none was asked for).
    CCrittoPswFile written(nullptr, tm_platform::PathText(m_output));
    // The file is reopened because the byte to report is the one stored in the written header, not
    // the spec's value.
    if (!written.InitCCrittoPswFile(tm_platform::PathText(m_output))) return kExitFailed;
    // The count is the binary's size rounded up to whole banks: 100000 bytes at 32768 per bank
    // give (100000 + 32767) / 32768 = 4. A zero bank size prints 0 instead of dividing by zero.
    const std::size_t banks =
        m_spec.bankSize == 0 ? 0 : (binary->size() + m_spec.bankSize - 1) / m_spec.bankSize;
    session.Out() << "Wrote " << m_output << ": " << banks << " bank" << (banks == 1 ? "" : "s")
                  << " of " << m_spec.bankSize << " bytes, scramble byte "
                  << HexByte(written.Get_m_ScrByte()) << "\n";
    return kExitOk;
}

int PswCommand::Rekey(CliSession& session) {
    const std::string path = tm_platform::PathText(m_file);
    CCrittoPswFile critto(nullptr, path);
    if (!critto.InitCCrittoPswFile(path)) return kExitFailed;
    // The old byte is taken before scrambling. A fresh object then reads the header as it has just
    // been rewritten.
    const unsigned oldKey = critto.Get_m_ScrByte();
    if (!critto.ScambleFilePsw()) return kExitFailed;
    CCrittoPswFile after(nullptr, path);
    if (!after.InitCCrittoPswFile(path)) return kExitFailed;
    session.Out() << "Re-keyed " << m_file << ": scramble byte " << HexByte(oldKey) << " -> "
                  << HexByte(after.Get_m_ScrByte()) << "\n";
    return kExitOk;
}

}  // namespace tm_cli
