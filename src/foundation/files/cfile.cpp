#include "foundation/files/cfile.h"

#include "platform/fs/native_path.h"
#include "platform/sys/write_all.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orvane {

namespace {

int open_flags(std::uint32_t access, std::uint32_t disposition)
{
    int flags = O_CLOEXEC;
    bool reads = access & GENERIC_READ;
    bool writes = access & GENERIC_WRITE;
    flags |= reads && writes ? O_RDWR : (writes ? O_WRONLY : O_RDONLY);
    switch (disposition) {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    default:
        return flags;
    }
}

} // namespace

std::uint32_t win32_error_from_errno(int error)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case EIO:
        return ERROR_READ_FAULT;
    default:
        return ERROR_GEN_FAILURE;
    }
}

bool _CFile::fail()
{
    last_error = win32_error_from_errno(errno);
    return false;
}

bool _CFile::Open(std::u16string_view path, std::uint32_t access, std::uint32_t /*share_mode*/,
                  std::uint32_t disposition, std::uint32_t flags_and_attributes)
{
    Close();
    auto native = platform::fs::native_path(path);
    int flags = open_flags(access, disposition);
    handle = ::open(native.c_str(), flags, 0666);
    if (handle < 0 && errno == ENOENT && (access & GENERIC_WRITE) && native.has_parent_path()) {
        std::error_code ignored;
        std::filesystem::create_directories(native.parent_path(), ignored);
        handle = ::open(native.c_str(), flags, 0666);
    }
    if (handle < 0) {
        // ENOENT for a missing folder is the Win32 "path not found".
        int error = errno;
        std::error_code ignored;
        if (error == ENOENT && native.has_parent_path() && !std::filesystem::is_directory(native.parent_path(), ignored))
            error = ENOTDIR;
        last_error = win32_error_from_errno(error);
        return false;
    }
    if (flags_and_attributes & FILE_FLAG_RANDOM_ACCESS)
        ::posix_fadvise(handle, 0, 0, POSIX_FADV_RANDOM);
    else if (flags_and_attributes & FILE_FLAG_SEQUENTIAL_SCAN)
        ::posix_fadvise(handle, 0, 0, POSIX_FADV_SEQUENTIAL);
    last_error = 0;
    return true;
}

bool _CFile::Seek(std::int64_t offset)
{
    if (::lseek(handle, offset, SEEK_SET) < 0)
        return fail();
    return true;
}

bool _CFile::Read(void* data, std::uint32_t size, std::uint32_t* read)
{
    auto* out = static_cast<char*>(data);
    std::uint32_t done = 0;
    while (done < size) {
        ssize_t got = ::read(handle, out + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            if (read)
                *read = done;
            return fail();
        }
        if (got == 0)
            break;
        done += std::uint32_t(got);
    }
    if (read)
        *read = done;
    return true;
}

bool _CFile::Write(const void* data, std::uint32_t size)
{
    if (!platform::sys::write_all(handle, std::string_view(static_cast<const char*>(data), size)))
        return fail();
    return true;
}

bool _CFile::Flush()
{
    if (::fsync(handle) != 0)
        return fail();
    return true;
}

bool _CFile::Close()
{
    if (handle < 0)
        return false;
    int closed = ::close(handle);
    handle = -1;
    if (closed != 0)
        return fail();
    return true;
}

} // namespace orvane
