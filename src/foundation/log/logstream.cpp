#include "foundation/log/logstream.h"

#include "foundation/log/log.h"

#include <mutex>
#include <streambuf>
#include <string_view>
#include <vector>

namespace orvane {

namespace {

std::recursive_mutex& log_lock()
{
    static std::recursive_mutex lock;
    return lock;
}

// No put area: every character reaches overflow, which appends it under the log lock.
class logstreambuf : public std::streambuf {
public:
    logstreambuf() { line_.reserve(4096); }
    ~logstreambuf() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        std::lock_guard guard(log_lock());
        if (!traits_type::eq_int_type(c, traits_type::eof()) && c != 0)
            line_.push_back(traits_type::to_char_type(c));
        return 0;
    }

    int sync() override
    {
        if (line_.empty())
            return 0;
        std::lock_guard guard(log_lock());
        if (!line_.empty()) {
            if (log_enabled)
                log_write(std::string_view(line_.data(), line_.size()));
            line_.clear();
        }
        return 0;
    }

private:
    std::vector<char> line_;
};

logstreambuf& buffer_instance()
{
    static logstreambuf buffer;
    return buffer;
}

// Both exist before any other code can write to them.
[[maybe_unused]] const bool created_at_start_up = (log_lock(), logstream::instance(), true);

} // namespace

logstream::logstream(std::streambuf* buffer) : std::ostream(buffer) {}

logstream& logstream::instance()
{
    static logstreambuf& buffer = buffer_instance();
    static logstream stream(&buffer);
    return stream;
}

std::ostream& log_endl(std::ostream& stream)
{
    stream.put('\r');
    stream.put('\n');
    return stream.flush();
}

} // namespace orvane
