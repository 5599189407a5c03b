#include "platform/registry/registry.h"

#include "platform/fs/folders.h"
#include "platform/registry/key_damage.h"
#include "platform/registry/key_file.h"
#include "platform/registry/key_watch.h"
#include "platform/sys/debug_output.h"
#include "platform/sys/write_all.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace orvane::platform::registry {

namespace {

std::filesystem::path custom_root;
std::atomic<std::uint64_t> changes_made{0};

// Settings files are small; anything larger is not one of ours.
constexpr std::size_t largest_key_file = 4 << 20;

void report(const std::filesystem::path& file, const char* what)
{
    std::string line = "registry: " + file.string() + ": " + what;
    if (errno != 0)
        line += std::string(": ") + std::strerror(errno);
    sys::debug_output(line + "\r\n");
}

bool valid_component(std::string_view part)
{
    return !part.empty() && part != "." && part != ".." &&
           part.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Holds a file descriptor and closes it.
class descriptor_t {
public:
    explicit descriptor_t(int fd) : fd_(fd) {}
    ~descriptor_t()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    descriptor_t(const descriptor_t&) = delete;
    descriptor_t& operator=(const descriptor_t&) = delete;
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// The key's contents; an absent file is an empty key.
key_contents_t load(const std::filesystem::path& file)
{
    descriptor_t fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (errno != ENOENT)
            report(file, "cannot be read");
        return {};
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            report(file, "cannot be read");
            return {};
        }
        if (got == 0)
            break;
        text.append(chunk, std::size_t(got));
        if (text.size() > largest_key_file) {
            errno = 0;
            report(file, "too large, ignored");
            return {};
        }
    }
    key_contents_t contents = parse_key_file(text);
    if (!contents.damaged_lines.empty())
        note_damage(file, text, contents.damaged_lines);
    return contents;
}

// Creates every missing folder up to `folder`, readable by the owner only.
bool make_folders(const std::filesystem::path& folder)
{
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// The temporary file a write of the key goes through: ".<file name>." and six characters of
// mkstemp's.
constexpr std::size_t temporary_suffix = 6;
std::string temporary_name(const std::filesystem::path& file)
{
    return "." + file.filename().string() + "." + std::string(temporary_suffix, 'X');
}

bool is_temporary_name(const std::string& name)
{
    const std::size_t dot = name.size() > temporary_suffix ? name.size() - temporary_suffix - 1 : 0;
    return name.size() > 1 && name[0] == '.' && dot > 1 && name[dot] == '.' &&
           std::string_view(name).substr(1, dot - 1).ends_with(".reg");
}

// Writes the whole key into a temporary file beside it, flushes it to the disk and renames it
// over the key, so a crash leaves either the old or the new key, never a mix.
bool store(const std::filesystem::path& file, const key_contents_t& contents)
{
    std::string temporary = (file.parent_path() / temporary_name(file)).string();
    descriptor_t fd(::mkstemp(temporary.data())); // mode 0600
    if (!fd) {
        report(file, "cannot be written");
        return false;
    }
    bool written = sys::write_all(fd.get(), format_key_file(contents)) && ::fsync(fd.get()) == 0 &&
                   ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!written) {
        report(file, "cannot be written");
        ::unlink(temporary.c_str());
        return false;
    }
    descriptor_t folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.get());
    return true;
}

// Read, change and store one key while holding its folder's lock, so two running copies of the
// program cannot lose each other's values.
template <typename Change>
bool update(std::string_view key, Change change)
{
    ++changes_made;
    std::filesystem::path file = key_file(key);
    if (file.empty()) {
        errno = 0;
        report(std::string(key), "not a valid key");
        return false;
    }
    errno = 0;
    if (!make_folders(file.parent_path())) {
        report(file.parent_path(), "cannot be created");
        return false;
    }
    descriptor_t folder(::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder || ::flock(folder.get(), LOCK_EX) != 0) {
        report(file.parent_path(), "cannot be locked");
        return false;
    }
    key_contents_t contents = load(file);
    if (!change(contents))
        return true;
    return store(file, contents);
}

} // namespace

void set_root(const std::filesystem::path& root)
{
    custom_root = root;
    ++changes_made;
}

std::uint64_t change_count()
{
    return changes_made.load();
}

std::filesystem::path root()
{
    return custom_root.empty() ? fs::config_folder() : custom_root;
}

namespace {

// Key names compare without regard to case, as the registry's do: a component names the entry
// already on disk that matches it that way, else it is taken as written.
std::filesystem::path existing_entry(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    if (std::filesystem::exists(folder / name, error))
        return folder / name;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (text::compare_no_case(entry.path().filename().string(), name) == 0)
            return entry.path();
    return folder / name;
}

} // namespace

std::filesystem::path key_file(std::string_view key)
{
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t cut = key.find('\\');
        parts.push_back(key.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        key.remove_prefix(cut + 1);
    }
    if (parts.size() < 2 || text::compare_no_case(parts.front(), "Software") != 0)
        return {};
    std::filesystem::path file = root();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (!valid_component(parts[i]))
            return {};
        file = existing_entry(file, i + 1 == parts.size() ? std::string(parts[i]) + ".reg" : std::string(parts[i]));
    }
    return file;
}

namespace {

// Keys as last read, so a value asked for every frame comes from memory until its key changes.
struct cached_key_t {
    std::string key;
    key_watch_t watch;
    key_contents_t contents;
};

std::mutex cache_lock;
std::vector<cached_key_t> cached_keys;

// The key's values, read again when it may have changed since; called under the cache lock.
const key_contents_t& cached_contents(std::string_view key)
{
    auto entry = std::find_if(cached_keys.begin(), cached_keys.end(),
                              [&](const cached_key_t& cached) { return cached.key == key; });
    if (entry == cached_keys.end())
        entry = cached_keys.insert(cached_keys.end(), cached_key_t{std::string(key), {}, {}});
    if (entry->watch.changed()) {
        entry->watch.note(key);
        const std::filesystem::path file = key_file(key);
        entry->contents = file.empty() ? key_contents_t{} : load(file);
    }
    return entry->contents;
}

} // namespace

std::optional<value_t> query_value(std::string_view key, std::string_view name)
{
    std::lock_guard lock(cache_lock);
    if (const named_value_t* entry = cached_contents(key).find(name))
        return entry->value;
    return std::nullopt;
}

bool read_value(std::string_view key, std::string_view name, void* destination, std::uint32_t capacity,
                std::uint32_t& size)
{
    std::lock_guard lock(cache_lock);
    const named_value_t* entry = cached_contents(key).find(name);
    if (!entry || entry->value.data.size() > capacity)
        return false;
    size = std::uint32_t(entry->value.data.size());
    if (size != 0)
        std::memcpy(destination, entry->value.data.data(), size);
    return true;
}

bool set_value(std::string_view key, std::string_view name, std::uint32_t type, std::string_view data)
{
    return update(key, [&](key_contents_t& contents) {
        contents.set(name, value_t{type, std::string(data)});
        return true;
    });
}

void remove_stray_temporaries(std::string_view key)
{
    std::filesystem::path file = key_file(key);
    if (file.empty())
        return;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error))
        if (entry.is_regular_file(error) && is_temporary_name(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), error);
}

bool delete_value(std::string_view key, std::string_view name)
{
    std::filesystem::path file = key_file(key);
    if (file.empty())
        return false;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored))
        return true;
    return update(key, [&](key_contents_t& contents) { return contents.erase(name); });
}

} // namespace orvane::platform::registry
