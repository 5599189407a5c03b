#pragma once
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The update's download: every file the server named is fetched into the download folder on a
// thread of its own, while the download dialog shows its state and may cancel it.
namespace orvane::app {

// The folder the update's files are downloaded into, and the local path of one of them.
std::filesystem::path download_path(const std::string& file_name);
// Deletes every file (not folders) in the download folder.
void delete_downloads();

// The file-name part of a download address (after its last "/"); empty when that part is no
// plain file name (".", "..", a backslash, nothing), so a reply cannot place files elsewhere.
std::string download_file_name(const std::string& url);

class update_download_t {
public:
    // The dialog's command when the download ended: 1 complete, 3 cancelled or failed.
    static constexpr int completed = 1;
    static constexpr int stopped = 3;

    struct state_t {
        std::string status;           // the status line (code page 932)
        int permille = 0;             // of the sum of the files' sizes; -1 when no size is known
        std::optional<int> ended;     // completed or stopped, once the thread is done
        std::string error;            // the message to show when a failure stopped it
    };

    // `finish_pause_ms`: how long a complete download stays on screen before it ends.
    explicit update_download_t(std::vector<std::string> files, std::uint32_t finish_pause_ms = 1000);
    ~update_download_t(); // cancels and waits for the thread
    update_download_t(const update_download_t&) = delete;
    update_download_t& operator=(const update_download_t&) = delete;

    void start();
    void cancel() { cancelled_ = true; }
    state_t state() const;

private:
    void run();
    bool size_pass(std::uint64_t& total);
    bool download(std::size_t index, std::uint64_t total, std::uint64_t& downloaded);
    void show_status(const std::string& name, std::uint64_t received, std::uint64_t size, int permille);
    void fail(const std::string& message);
    void connect_failed(const std::string& url);

    std::vector<std::string> files_;
    std::vector<std::uint64_t> sizes_;
    std::uint32_t finish_pause_ms_;
    std::atomic<bool> cancelled_{false};
    mutable std::mutex lock_;
    state_t state_;
    std::thread thread_;
};

} // namespace orvane::app
