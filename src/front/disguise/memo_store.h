#pragma once
// The disguise editor's memo: "memo.txt" in the write folder, and the text kept in memory while
// it cannot be written, so the next editor shows it again.
#include <filesystem>
#include <string>

namespace orvane::front {

struct memo_cache_t {
    std::string text; // code page 932, CR LF line ends
    bool valid = false;
};

memo_cache_t& memo_cache();

// "memo.txt" in the write folder.
std::filesystem::path memo_path();

// The text the editor opens with: the cache when it holds one, else the decoded file (empty
// when it is missing or unreadable).
std::string load_memo(const std::filesystem::path& file = memo_path());

// The editor's closing text (code page 932) into the cache and the file; a failed write is
// logged and the cache keeps the text. True when the file was written.
bool save_memo(std::string_view text, const std::filesystem::path& file = memo_path());

// Writes the cache, as it stands and without a byte-order mark, through an atomic replace;
// on success the cache is emptied.
bool write_memo(const std::filesystem::path& file = memo_path());

} // namespace orvane::front
