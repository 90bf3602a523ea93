/*
 * Starts a program with posix_spawnp and, if asked, catches its standard output through a pipe.
 * The object owns the pipe's read end, and ended_ records that the process has been waited for,
 * after which the system may give its id to another. readOutput blocks until the output ends or a
 * stop is requested, so it suits a thread of its own.
 */
#include "Host/Desktop/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace tovin {
namespace {

constexpr int kStopCheckMilliseconds = 100;

}  // namespace

std::unique_ptr<ChildProcess> ChildProcess::start(const std::vector<std::string>& arguments, bool keepOutput) {
    std::array<int, 2> pipeEnds{-1, -1};
    // Close-on-exec keeps both ends out of other children; a stray copy of the write end would
    // hide the end of the output.
    if (keepOutput && pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return nullptr;
    const auto [readEnd, writeEnd] = pipeEnds;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    }
    // Comes after the loop, as it replaces the /dev/null opened there. The copy that dup2 makes
    // stays open across exec.
    if (keepOutput) posix_spawn_file_actions_adddup2(&files, writeEnd, STDOUT_FILENO);
    // A browser outlives the game, and must not keep its ports or the lock on its data folder.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t id = 0;
    const bool started = posix_spawnp(&id, argv[0], &files, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);
    // While the parent held this end, read would never report the end of the output.
    if (keepOutput) close(writeEnd);
    if (started) return std::make_unique<ChildProcess>(id, readEnd);
    if (keepOutput) close(readEnd);
    return nullptr;
}

ChildProcess::~ChildProcess() {
    if (output_ >= 0) close(output_);
    hasEnded();
}

bool ChildProcess::hasEnded() {
    // With WNOHANG, 0 means still running; the id or -1 means that nothing is left to wait for.
    ended_ = ended_ || waitpid(id_, nullptr, WNOHANG) != 0;
    return ended_;
}

std::string ChildProcess::readOutput(const std::stop_token& stop) {
    std::string text;
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = output_, .events = POLLIN};
        // A timeout or an interrupted wait goes round to look at stop again.
        if (poll(&waiting, 1, kStopCheckMilliseconds) <= 0) continue;
        std::array<char, 1024> chunk{};
        const ssize_t count = read(output_, chunk.data(), chunk.size());
        if (count <= 0) break;
        text.append(chunk.data(), static_cast<std::size_t>(count));
    }
    // It has closed its output or is no longer wanted.
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
    ended_ = true;
    return stop.stop_requested() ? "" : text;
}

}  // namespace tovin
