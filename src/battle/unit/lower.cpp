#include "battle/unit/lower.h"

#include "data/record/record_codec.h"
#include "foundation/text/bounded_format.h"
#include "platform/text/cp932.h"

namespace orvane::battle::unit {

namespace {

string_t narrow_name(const std::u16string& wide)
{
    return string_t(platform::text::utf16_to_cp932(wide));
}

} // namespace

lower_t::lower_t(const object_init_t& init) : object_t(init), has_lt_t(x, z), x(init.x), z(init.z) {}

void lower_t::save(ovd::value_writer_t& writer) const
{
    object_t::save(writer);
    writer.put_key("x");
    writer.put_int32(x);
    writer.put_key("z");
    writer.put_int32(z);
}

stratum::cell_box lower_t::place() const
{
    return stratum::cell_box::single({x, z});
}

ltrap_t::ltrap_t(const object_init_t& init)
    : lower_t(init), ext(init.ext), remaining(init.remaining), trap_no(init.trap_no)
{
}

void ltrap_t::save(ovd::value_writer_t& writer) const
{
    lower_t::save(writer);
    if (trap_no != 0) {
        writer.put_key("no");
        writer.put_int32(trap_no);
    }
    if (ext) {
        writer.put_key("ext");
        writer.put_bool(true);
    }
    if (remaining != unlimited_uses) {
        writer.put_key("rem");
        writer.put_int32(remaining);
    }
}

string_t ltrap_t::display_name() const
{
    if (remaining == unlimited_uses)
        return name();
    char buffer[512];
    format_narrow(buffer, "%s(%d)", name().chars(), remaining);
    return string_t(buffer);
}

litem_t::litem_t(const object_init_t& init, const data::item_t& item) : lower_t(init), item(item) {}

void litem_t::save(ovd::value_writer_t& writer) const
{
    lower_t::save(writer);
    if (item.id != 0) {
        writer.put_key("item");
        data::codec::put(writer, item);
    }
}

string_t litem_t::name() const
{
    return narrow_name(item.long_name());
}

string_t litem_t::display_name() const
{
    return narrow_name(item.short_name());
}

string_t litem_t::label() const
{
    return narrow_name(item.name_with_count());
}

string_t litem_t::floor_label() const
{
    return narrow_name(item.compose_name(data::floor_label_format));
}

} // namespace orvane::battle::unit
