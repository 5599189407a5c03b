#include "support/fake_desktop.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace orvane::test {

fake_desktop::fake_desktop()
{
    const char* path = std::getenv("PATH");
    old_path_ = path ? path : "";
    write_file_bytes(folder_ / "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
                                          "mv \"$0.args.tmp\" \"$0.args\"\n");
    std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
    setenv("PATH", (folder_.path().string() + ":" + old_path_).c_str(), 1);
}

fake_desktop::~fake_desktop()
{
    setenv("PATH", old_path_.c_str(), 1);
}

std::string fake_desktop::opened(bool wait) const
{
    const auto file = folder_ / "xdg-open.args";
    for (int i = 0; wait && i < 500 && !std::filesystem::exists(file); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(file) ? read_file_bytes(file) : std::string();
}

void fake_desktop::clear() const
{
    std::filesystem::remove(folder_ / "xdg-open.args");
}

void fake_desktop::remove_handler() const
{
    std::filesystem::remove(folder_ / "xdg-open");
    setenv("PATH", folder_.path().c_str(), 1);
}

} // namespace orvane::test
