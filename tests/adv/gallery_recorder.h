#pragma once
// The pictures the title's gallery was told of.
#include "script/system_ports.h"

#include <string>
#include <vector>

namespace orvane::test {

class gallery_recorder_t : public script::front_end_port {
public:
    gallery_recorder_t() { script::ports::front_end.install(this); }
    ~gallery_recorder_t() override { script::ports::front_end.uninstall(); }
    void mark_picture_seen(const char* name) override { seen.emplace_back(name); }
    std::vector<std::string> seen;
};

} // namespace orvane::test
