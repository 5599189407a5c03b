#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::e2e {

// How a child process ended.
struct exit_t {
    int status = -1;     // the exit status when it exited
    int signal = 0;      // the signal that ended it, or 0
    bool timed_out = false;
    std::string output;  // standard output and standard error together
};

// A child process started with exactly the given environment, in `folder`.
class child_process_t {
public:
    child_process_t(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                    const std::filesystem::path& folder);
    ~child_process_t(); // kills a child still running
    child_process_t(const child_process_t&) = delete;
    child_process_t& operator=(const child_process_t&) = delete;

    int pid() const { return pid_; }
    bool running();
    // Whether the child has a handler of its own for the signal (it catches it).
    bool catches(int signal) const;
    void send(int signal) const;
    // Waits for the end, polling `until_end` every few milliseconds while the child runs; past
    // the limit the child is killed and the result says so.
    exit_t wait(std::chrono::milliseconds limit, const std::function<void()>& until_end = {});

private:
    int pid_ = -1;
    int output_ = -1;
    std::optional<int> wait_status_;
    std::string output_text_;

    void drain_output();
};

// The current environment as a map, for changing before a start.
std::map<std::string, std::string> current_environment();

// Runs a program to its end (limit in seconds) and answers how it ended.
exit_t run_to_end(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment,
                  std::chrono::milliseconds limit);

} // namespace orvane::e2e
