#include "front/script_title_port.h"

#include "foundation/data_file.h"
#include "foundation/log.h"
#include "front/title_flags.h"
#include "script/title_port.h"

namespace orvane::front {

namespace {

// The file as the data category names it ("data\<file>.dat").
std::optional<file_bytes_t> read_title_data(const char* file) { return read_data_file(file != nullptr ? file : ""); }

class script_title_port_t final : public script::title_port {
public:
    bool LoadTitleScranbleData(const char* file) override
    {
        const auto bytes = read_title_data(file);
        if (!bytes || !load_title_key(*bytes)) {
            log_printf("Title: LoadScranbleCode error.");
            return false;
        }
        return true;
    }
    bool LoadTitleNameData(const char* file) override
    {
        const auto bytes = read_title_data(file);
        if (!bytes || bytes->size() < title_name_record_size) {
            log_printf("Title: LoadName error.");
            return false;
        }
        load_title_names(*bytes);
        return true;
    }
    bool LoadTitleFlagData(int slot) override { return load_title_flags(slot); }
    bool CheckFlag(const char* file) override { return FindFlag(file != nullptr ? file : ""); }
};

} // namespace

void install_script_title_port()
{
    static script_title_port_t port;
    script::ports::title.install(port);
}

} // namespace orvane::front
