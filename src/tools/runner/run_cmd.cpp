/*
 * Starts outside programs through posix_spawnp and learns how they ended through waitpid. Both
 * ways in prepare a set of file actions for the child's standard streams and hand it to the Spawn
 * helper: ExecuteProgram points the streams at /dev/null and polls for the end, while
 * CreateCmdProcess connects them to pipes and passes our ends to its caller. Run builds on the
 * pipes: it closes the child's input, drains output and error until both end, and then collects
 * the exit code.
 */
#include "tools/runner/run_cmd.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <thread>

#include "engine/base/error.h"
#include "framework/app/settings/common.h"

extern char** environ;

namespace zilun {
namespace {

/// The argument vector of posix_spawn: the program's name, then the arguments.
std::vector<char*> Argv(const std::string& program, const std::vector<std::string>& args) {
    // The pointers borrow from `program` and `args`, which must outlive the vector. Program "ls"
    // with {"-l"} gives "ls", "-l" and the null that marks the end.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

/// Spawns with the given actions; -1 when it could not be started.
int Spawn(const std::string& program, const std::vector<std::string>& args,
          const std::string& workDir, posix_spawn_file_actions_t& actions) {
    // As a file action the change of folder happens in the child, so ours stays as it is.
    if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    std::vector<char*> argv = Argv(program, args);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // posix_spawnp returns an error number, not -1, so any non-zero value means that no child is
    // running.
    return failed ? -1 : pid;
}

/// Waits for the child; none while it still runs.
std::optional<int> Reap(int pid, bool block) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, block ? 0 : WNOHANG);
    // waitpid gives 0 for a child still running under WNOHANG and -1 on an error; both become
    // none. Otherwise the raw status goes back, for the caller to decode with WIFEXITED.
    if (done != pid) return std::nullopt;
    return status;
}

}  // namespace

bool RunCmd::ExecuteProgram(const std::string& exeFilename, const std::vector<std::string>& args,
                            const std::string& workDir, std::chrono::milliseconds wait) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Hidden: it takes no input from us and its output goes nowhere.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int pid = Spawn(exeFilename, args, workDir, actions);
    posix_spawn_file_actions_destroy(&actions);
    if (pid < 0) return false;
    // The steady clock keeps the deadline right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // posix_spawnp reports a missing program as exit code 127 of the child.
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0) return false;
        // Tested after waitpid, so even a wait of zero looks at the child once. With 12 ms the
        // looks come at about 0, 5, 10 and 15 ms, and the last one gives up.
        if (std::chrono::steady_clock::now() >= deadline) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::optional<CmdProcess> RunCmd::CreateCmdProcess(const std::string& cmd,
                                                   const std::vector<std::string>& args,
                                                   const std::string& workdir) {
    // The -1 marks an end that is not open, so closeAll can run after any of the pipe2 calls
    // fails: if `out` fails, just the two ends of `in` are closed.
    std::array<int, 2> in{-1, -1};
    std::array<int, 2> out{-1, -1};
    std::array<int, 2> err{-1, -1};
    const auto closeAll = [&] {
        for (auto* pipe : {&in, &out, &err}) {
            for (int& fd : *pipe) {
                if (fd >= 0) close(fd);
                fd = -1;
            }
        }
    };
    // O_CLOEXEC keeps the pipe ends themselves out of the child, where dup2 leaves plain copies as
    // streams 0 to 2. A child holding the write end of its own input would never see that input
    // end.
    if (pipe2(in.data(), O_CLOEXEC) || pipe2(out.data(), O_CLOEXEC) ||
        pipe2(err.data(), O_CLOEXEC)) {
        closeAll();
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    const int pid = Spawn(cmd, args, workdir, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If we kept out[1] or err[1] open, reading the other end
    // would never report the end of the stream.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return std::nullopt;
    }
    // The caller now owns the three descriptors and has to close them and wait for the pid.
    return CmdProcess{.pid = pid, .input = in[1], .output = out[0], .error = err[0]};
}

CmdResult RunCmd::Run(const std::string& cmd, const std::vector<std::string>& args,
                      const std::string& workdir) {
    const auto started = CreateCmdProcess(cmd, args, workdir);
    if (!started) throw Error("{}: cannot be started", cmd);
    CmdProcess process = *started;
    // It gets no input: closing the stream tells it so at once.
    close(process.input);
    CmdResult result;
    std::array<pollfd, 2> streams{pollfd{process.output, POLLIN, 0},
                                  pollfd{process.error, POLLIN, 0}};
    std::array<std::string*, 2> texts{&result.output, &result.error};
    int open = 2;
    std::array<char, 65536> buffer{};
    while (open > 0) {
        if (poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < streams.size(); ++i) {
            // Any event counts, not just POLLIN: a hang-up without data may arrive alone, and the
            // read then returns 0. Closed streams have fd -1, which poll skips.
            if (streams[i].fd < 0 || streams[i].revents == 0) continue;
            const ssize_t got = read(streams[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                texts[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(streams[i].fd);
                streams[i].fd = -1;
                --open;
            }
        }
    }
    // Closes what is left when poll itself failed; after a normal end both are already -1.
    for (const pollfd& stream : streams) {
        if (stream.fd >= 0) close(stream.fd);
    }
    // Waiting comes after the draining, since a child blocked on a full pipe would not end. A
    // child ended by a signal fails WIFEXITED and leaves exitCode empty.
    if (const auto status = Reap(process.pid, true); status && WIFEXITED(*status)) {
        result.exitCode = WEXITSTATUS(*status);
    }
    return result;
}

std::string RunCmd::FormatPath(const std::string& path) {
    std::string formatted = path;
    std::replace(formatted.begin(), formatted.end(), '/', '\\');
    // Turns every backslash back, including those the input already had: "a\b/c" becomes "a/b/c"
    // here and "a\b\c" elsewhere.
    if (Common::isEditor() && Common::isMac()) {
        std::replace(formatted.begin(), formatted.end(), '\\', '/');
    }
    return formatted;
}

}  // namespace zilun
