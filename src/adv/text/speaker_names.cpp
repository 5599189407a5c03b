#include "adv/text/speaker_names.h"

#include "app/startup/optional_file.h"
#include "foundation/log/log.h"
#include "foundation/text/mb_text.h"

#include <cstring>
#include <string_view>

namespace orvane::adv {

namespace {

constexpr std::size_t plate_capacity = 255;
constexpr int name_file_category = 5;

NAME_RECORD default_name_record()
{
    NAME_RECORD record{};
    std::memcpy(record.key, "*", 2);
    std::memcpy(record.format, "%s", 3);
    record.indent = 0;
    record.colour = 0xFFFFFFFF;
    return record;
}

template <std::size_t Size>
bool terminated(const char (&field)[Size])
{
    return std::memchr(field, 0, Size) != nullptr;
}

std::vector<NAME_RECORD> read_name_file()
{
    const auto bytes = app::read_optional_data_file(name_file_category, "mainName.dat");
    if (!bytes) {
        log_printf("mainName.dat: not found; every name is shown as it is");
        return {default_name_record()};
    }
    return parse_name_table(bytes->data(), bytes->size());
}

} // namespace

std::vector<NAME_RECORD> parse_name_table(const char* bytes, std::size_t size)
{
    const std::size_t count = size / sizeof(NAME_RECORD);
    if (count == 0) {
        log_printf("mainName.dat: %zu bytes hold no record; every name is shown as it is", size);
        return {default_name_record()};
    }
    if (size % sizeof(NAME_RECORD))
        log_printf("mainName.dat: the last %zu bytes are not a whole record", size % sizeof(NAME_RECORD));
    std::vector<NAME_RECORD> table(count);
    std::memcpy(table.data(), bytes, count * sizeof(NAME_RECORD));
    for (std::size_t i = 0; i < count; ++i) {
        if (!terminated(table[i].key) || !terminated(table[i].format)) {
            log_printf("mainName.dat: record %zu is not terminated; the default plate is used", i);
            table[i] = default_name_record();
        }
    }
    return table;
}

const NAME_RECORD& find_name_record(const std::vector<NAME_RECORD>& table, const char* name)
{
    for (std::size_t i = 1; i < table.size(); ++i)
        if (std::strcmp(table[i].key, name) == 0)
            return table[i];
    return table.front();
}

const NAME_RECORD& FindSpeakerName(const char* name)
{
    static const std::vector<NAME_RECORD> table = read_name_file();
    return find_name_record(table, name);
}

std::string format_name_plate(const NAME_RECORD& record, const char* name)
{
    const std::string_view format(record.format, strnlen(record.format, sizeof record.format));
    std::string plate;
    bool named = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char next = format[i + 1];
            if (next == '%') {
                plate += '%';
                ++i;
                continue;
            }
            if (next == 's' && !named) {
                plate += name;
                named = true;
                ++i;
                continue;
            }
        }
        plate += format[i];
    }
    return std::string(mb_prefix(plate, plate_capacity));
}

} // namespace orvane::adv
