#pragma once
// The faults of one document's load, logged together in one line: the first fault, and how
// many there were when there were more.
#include "foundation/log/logstream.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orvane {

class load_report_t {
public:
    // `source` names the document in the line ("battle\\btRange").
    explicit load_report_t(std::string source) : source_(std::move(source)) {}

    void fault(std::string_view where, std::string_view what)
    {
        if (count_++ == 0)
            first_ = std::string(where) + "): error: " + std::string(what);
    }
    void write() const
    {
        if (count_ == 0)
            return;
        logstream::instance() << source_ << '(' << first_;
        if (count_ > 1)
            logstream::instance() << " (" << count_ << " faults in all)";
        logstream::instance() << log_endl;
    }

private:
    std::string source_;
    std::size_t count_ = 0;
    std::string first_;
};

} // namespace orvane
