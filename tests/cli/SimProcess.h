/*
 * Starts the register simulator as a child process and keeps it running until the object is
 * destroyed. The constructor builds an argv with the ITALY nationality, the install directory, the
 * image file, --reset and any extra arguments, then forks. The child sends its stdout into a pipe,
 * discards stderr and execs the program. The parent reads the first line the child prints, which
 * Device() returns, and the destructor sends SIGTERM, reaps the child and closes the pipe.
 */
#pragma once
// kx400-sim as a program of its own, serving the simulated register on a pseudo-terminal.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace tm_cli_test {

#ifdef KX400SIM_PROGRAM

// kx400-sim on a pseudo-terminal for the life of the object.
class SimProcess {
  public:
    SimProcess(const std::filesystem::path& installDir, const std::filesystem::path& image,
               const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {KX400SIM_PROGRAM, "-n",           "ITALY",
                                         "--install-dir",  installDir.string(), "--image",
                                         image.string(),   "--reset"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int out[2];
        // If the pipe fails, no child is started: m_pid stays -1 and Device() stays empty.
        if (pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, STDERR_FILENO);
            execv(KX400SIM_PROGRAM, argv.data());
            // Reached only if execv fails; _exit keeps the child from going on into the parent's
            // test code, and 127 is the shell's status for a program that could not be run.
            _exit(127);
        }
        close(out[1]);
        // The first line is the terminal's device path.
        FILE* stream = fdopen(out[0], "r");
        char line[256] = {};
        if (stream != nullptr && std::fgets(line, sizeof line, stream) != nullptr) {
            m_device = line;
            while (!m_device.empty() && (m_device.back() == '\n' || m_device.back() == '\r'))
                m_device.pop_back();
        }
        // The read end of the pipe stays open while the simulator runs, so its later writes to
        // stdout do not go into a pipe with no reader.
        m_stream = stream;
    }
    ~SimProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            waitpid(m_pid, &status, 0);
        }
        if (m_stream != nullptr) std::fclose(m_stream);
    }
    const std::string& Device() const { return m_device; }

  private:
    pid_t m_pid = -1;
    FILE* m_stream = nullptr;
    std::string m_device;
};

#endif

}  // namespace tm_cli_test
