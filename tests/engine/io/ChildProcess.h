#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/TestMain.h"

extern char** environ;

namespace testing_support {

// This test binary re-run as a child that runs one test on a store file. The child learns the
// file from its environment and reports progress to the parent by writing single bytes to fd 3.
class ChildProcess {
public:
    static constexpr const char* StoreVariable = "FK_TEST_PREF_STORE";
    static constexpr int SignalFd = 3;

    ChildProcess(const std::string& test, const std::filesystem::path& store) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("cannot create a pipe");
        std::vector<std::string> args = {SelfPath(), "--gtest_filter=" + test, "--gtest_brief=1"};
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
        env.push_back(std::string(StoreVariable) + "=" + store.string());

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_adddup2(&actions, fds[1], SignalFd);
        int rc = posix_spawn(&pid_, SelfPath().c_str(), &actions, nullptr, Pointers(args).data(),
                             Pointers(env).data());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        readFd_ = fds[0];
        if (rc != 0) {
            close(readFd_);
            throw std::runtime_error("cannot start the child test process");
        }
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            Wait();
        }
        close(readFd_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads the bytes that arrive within the time, stopping early once at least `enough` arrived.
    // Returns how many were read.
    std::size_t Read(std::chrono::microseconds time, std::size_t enough = SIZE_MAX) {
        auto deadline = std::chrono::steady_clock::now() + time;
        std::size_t count = 0;
        while (count < enough) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() < 0) break;
            pollfd fd{readFd_, POLLIN, 0};
            if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) break;
            std::size_t got = ReadSome();
            if (got == 0) break;
            count += got;
        }
        return count;
    }
    // Reads everything until the child's end of the pipe is closed (it has exited).
    std::size_t ReadToEnd() {
        std::size_t count = 0;
        while (std::size_t got = ReadSome()) count += got;
        return count;
    }
    void Kill() { kill(pid_, SIGKILL); }
    // The raw wait status.
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    // In the child: the store file, or nothing when this process is no child.
    static std::optional<std::filesystem::path> Store() {
        const char* path = std::getenv(StoreVariable);
        if (!path) return std::nullopt;
        return std::filesystem::path(path);
    }
    // In the child: tells the parent one step is done.
    static void Signal() {
        char byte = 's';
        if (write(SignalFd, &byte, 1) != 1) std::_Exit(3);
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }
    std::size_t ReadSome() {
        char buffer[4096];
        ssize_t got = read(readFd_, buffer, sizeof buffer);
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    }

    pid_t pid_ = -1;
    int readFd_ = -1;
};

}  // namespace testing_support
