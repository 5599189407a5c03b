#pragma once
#include <cstdint>
#include <string_view>

namespace orvane {

// The CreateFileW arguments and Win32 error codes the program passes and keeps.
inline constexpr std::uint32_t GENERIC_READ = 0x80000000;
inline constexpr std::uint32_t GENERIC_WRITE = 0x40000000;
inline constexpr std::uint32_t FILE_SHARE_READ = 0x1;
inline constexpr std::uint32_t CREATE_NEW = 1;
inline constexpr std::uint32_t CREATE_ALWAYS = 2;
inline constexpr std::uint32_t OPEN_EXISTING = 3;
inline constexpr std::uint32_t OPEN_ALWAYS = 4;
inline constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr std::uint32_t FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000;
inline constexpr std::uint32_t FILE_FLAG_RANDOM_ACCESS = 0x10000000;

inline constexpr std::uint32_t ERROR_FILE_NOT_FOUND = 2;
inline constexpr std::uint32_t ERROR_PATH_NOT_FOUND = 3;
inline constexpr std::uint32_t ERROR_ACCESS_DENIED = 5;
inline constexpr std::uint32_t ERROR_INVALID_HANDLE = 6;
inline constexpr std::uint32_t ERROR_BAD_FORMAT = 11;
inline constexpr std::uint32_t ERROR_READ_FAULT = 30;
inline constexpr std::uint32_t ERROR_GEN_FAILURE = 31;
inline constexpr std::uint32_t ERROR_FILE_EXISTS = 80;
inline constexpr std::uint32_t ERROR_DISK_FULL = 112;

// An open file, named by a program path (backslashes, any case; see platform/fs/native_path.h).
// Failures keep a Win32 error code in last_error.
class _CFile {
public:
    _CFile() = default;
    ~_CFile() { Close(); }
    _CFile(const _CFile&) = delete;
    _CFile& operator=(const _CFile&) = delete;

    // Closes a file already held, then opens. Opening for writing creates missing folders of
    // the path. The share mode has no counterpart here and is ignored.
    bool Open(std::u16string_view path, std::uint32_t access, std::uint32_t share_mode,
              std::uint32_t disposition, std::uint32_t flags_and_attributes);
    // Positions from the start of the file.
    bool Seek(std::int64_t offset);
    // Reads up to `size` bytes; fewer only at the end of the file.
    bool Read(void* data, std::uint32_t size, std::uint32_t* read);
    // Writes all `size` bytes or fails.
    bool Write(const void* data, std::uint32_t size);
    // Pushes the written bytes to the disk (FlushFileBuffers).
    bool Flush();
    // False when no file was held.
    bool Close();

    int handle = -1;
    std::uint32_t last_error = 0;

private:
    bool fail();
};

// The Win32 error code that stands for an errno value.
std::uint32_t win32_error_from_errno(int error);

} // namespace orvane
