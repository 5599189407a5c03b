#include "platform/fs/native_path.h"

#include "platform/text/cp932.h"
#include "platform/text/upper_case.h"

#include <dirent.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unordered_map>

namespace orvane::platform::fs {

namespace {

// One folder's names, keyed by their upper case, with the folder's change time when listed.
struct folder_listing {
    timespec changed{};
    std::unordered_map<std::u16string, std::string> by_upper_name;
};

std::mutex listings_lock;
std::unordered_map<std::string, std::shared_ptr<const folder_listing>> listings;

bool same_time(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

std::shared_ptr<const folder_listing> read_listing(const std::string& folder, const timespec& changed)
{
    auto listing = std::make_shared<folder_listing>();
    listing->changed = changed;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return listing;
    while (const dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        auto [it, added] = listing->by_upper_name.try_emplace(
            text::to_upper(text::utf8_to_utf16(name)), name);
        if (!added && name < it->second)
            it->second = name;
    }
    ::closedir(dir);
    return listing;
}

// The folder's listing, read again when the folder changed since it was cached; null when
// the folder cannot be read.
std::shared_ptr<const folder_listing> listing_of(const std::string& folder)
{
    struct stat info{};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return nullptr;
    std::lock_guard lock(listings_lock);
    auto& cached = listings[folder];
    if (!cached || !same_time(cached->changed, info.st_mtim))
        cached = read_listing(folder, info.st_mtim);
    return cached;
}

bool exists(const std::string& path)
{
    struct stat info{};
    return ::lstat(path.c_str(), &info) == 0;
}

} // namespace

std::filesystem::path native_path(std::u16string_view program_path)
{
    std::string path = text::utf16_to_utf8(program_path);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.empty() || exists(path))
        return path;

    // Walk from the root (or the current folder), fixing the case of each component.
    std::string mapped = path.front() == '/' ? "/" : "";
    std::size_t start = 0;
    bool matching = true;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty())
            continue;
        if (!mapped.empty() && mapped.back() != '/')
            mapped += '/';
        if (matching && component != "." && component != "..") {
            auto listing = listing_of(mapped.empty() ? "." : mapped);
            const std::string* actual = nullptr;
            if (listing) {
                auto found = listing->by_upper_name.find(text::to_upper(text::utf8_to_utf16(component)));
                if (found != listing->by_upper_name.end())
                    actual = &found->second;
            }
            if (actual && *actual != component && !exists(mapped + component))
                component = *actual;
            // Below a component that exists in no spelling nothing can be found.
            matching = actual != nullptr;
        }
        mapped += component;
    }
    if (path.back() == '/' && mapped.back() != '/')
        mapped += '/';
    return mapped;
}

} // namespace orvane::platform::fs
