// Another program, started from an argument list and never through a shell.
#pragma once

#include <sys/types.h>

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace tovin {

class ChildProcess {
public:
    // Null when the program is not installed. Its output is kept for readOutput, or else thrown away.
    static std::unique_ptr<ChildProcess> start(const std::vector<std::string>& arguments, bool keepOutput);

    ChildProcess(pid_t id, int output) : id_(id), output_(output) {}
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Leaves a program that is still running alone.
    ~ChildProcess();

    bool hasEnded();
    // All that it prints, once it has ended. A request to stop kills it and gives "".
    std::string readOutput(const std::stop_token& stop);

private:
    pid_t id_;
    int output_;
    bool ended_ = false;
};

}  // namespace tovin
