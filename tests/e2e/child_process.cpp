#include "e2e/child_process.h"

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace orvane::e2e {

child_process_t::child_process_t(const std::vector<std::string>& argv,
                                 const std::map<std::string, std::string>& environment,
                                 const std::filesystem::path& folder)
{
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> env_text;
    for (const auto& [name, value] : environment)
        env_text.push_back(name + "=" + value);
    std::vector<char*> args, env;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    for (auto& entry : env_text)
        env.push_back(entry.data());
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 2);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int error = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_ends[1]);
    output_ = pipe_ends[0];
    if (error != 0) {
        ::close(output_);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
    ::fcntl(output_, F_SETFL, O_NONBLOCK);
}

child_process_t::~child_process_t()
{
    if (running()) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    ::close(output_);
}

bool child_process_t::running()
{
    if (wait_status_)
        return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_)
        wait_status_ = status;
    return !wait_status_;
}

bool child_process_t::catches(int signal) const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

void child_process_t::send(int signal) const
{
    ::kill(pid_, signal);
}

void child_process_t::drain_output()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(output_, buffer, sizeof buffer);
        if (got <= 0)
            return;
        output_text_.append(buffer, std::size_t(got));
    }
}

exit_t child_process_t::wait(std::chrono::milliseconds limit, const std::function<void()>& until_end)
{
    // The limits only stop a child that hangs; the cases run side by side with other test programs,
    // and the sanitizer build runs the program several times slower, so they stretch by the
    // build's factor.
    const auto deadline = std::chrono::steady_clock::now() + limit * ORVANE_E2E_LIMIT_SCALE;
    exit_t result;
    while (running()) {
        drain_output();
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            result.timed_out = true;
            int status = 0;
            ::waitpid(pid_, &status, 0);
            wait_status_ = status;
            break;
        }
        if (until_end)
            until_end();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    drain_output();
    result.output = output_text_;
    if (WIFEXITED(*wait_status_))
        result.status = WEXITSTATUS(*wait_status_);
    if (WIFSIGNALED(*wait_status_))
        result.signal = WTERMSIG(*wait_status_);
    return result;
}

std::map<std::string, std::string> current_environment()
{
    std::map<std::string, std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return environment;
}

exit_t run_to_end(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                  std::chrono::milliseconds limit)
{
    child_process_t child(argv, environment, std::filesystem::current_path());
    return child.wait(limit);
}

} // namespace orvane::e2e
