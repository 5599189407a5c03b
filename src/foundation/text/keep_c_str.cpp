#include "foundation/text/keep_c_str.h"

#include <array>
#include <mutex>

namespace orvane {

const char* keep_c_str(std::string&& text)
{
    if (text.empty())
        return "";
    static std::mutex lock;
    static std::array<std::string, 32> slots;
    static std::size_t next_slot = 0;
    std::lock_guard guard(lock);
    std::string& slot = slots[next_slot];
    next_slot = (next_slot + 1) % slots.size();
    slot = std::move(text);
    return slot.c_str();
}

} // namespace orvane
