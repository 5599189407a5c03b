#pragma once
// A port stand-in's log of the calls the bindings made, each as text with its arguments as they
// arrived.
#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

class call_recorder_t {
public:
    std::vector<std::string> calls;

protected:
    template <class... Args>
    void record(const char* name, const Args&... args)
    {
        std::ostringstream out;
        out << name;
        ((out << ' ' << args), ...);
        calls.push_back(out.str());
    }
};

} // namespace orvane::test
