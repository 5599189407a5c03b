#include "data/record/record_codec.h"

#include "foundation/log/logstream.h"

namespace orvane::data::codec {

void reader_t::fail(const std::string& what) const
{
    const std::string message = std::string("game record(") + section + "): error: " + what;
    logstream::instance() << message << log_endl;
    throw game_record_error(message);
}

namespace {

int kind_of(const ovd::value_t& v)
{
    return v.is_scalar() ? v.view().kind() : -1;
}

// An integer cell's value, widened so every stored width fits.
long long integer_of(const reader_t& r, const ovd::value_t& v, long long lo, long long hi)
{
    const int kind = kind_of(v);
    long long value = 0;
    if (kind == ovd::kind_int)
        value = v.view().as_int64();
    else if (kind == ovd::kind_uint && v.view().as_uint64() <= std::uint64_t(std::numeric_limits<long long>::max()))
        value = (long long)v.view().as_uint64();
    else if (kind == ovd::kind_uint)
        r.fail("an integer out of range");
    else
        r.fail("a value of kind " + std::to_string(kind) + " where an integer belongs");
    if (value < lo || value > hi)
        r.fail("the integer " + std::to_string(value) + " is out of range");
    return value;
}

} // namespace

void put(ovd::value_writer_t& w, const std::shared_ptr<const std::string>& v)
{
    if (v)
        w.put_key(*v);
    else
        w.put_null();
}

void put(ovd::value_writer_t& w, const Xorshift::xorshift_t<32>& v)
{
    w.put_uint32(v.x);
}

void put(ovd::value_writer_t& w, const Xorshift::xorshift_t<64>& v)
{
    put(w, v.words);
}

void get(const reader_t& r, const ovd::value_t& v, std::int32_t& out)
{
    // Words stored unsigned (up to 0xFFFFFFFF) read back as their signed pattern.
    out = std::int32_t(std::uint32_t(integer_of(r, v, INT32_MIN, UINT32_MAX)));
}

void get(const reader_t& r, const ovd::value_t& v, std::uint32_t& out)
{
    out = std::uint32_t(integer_of(r, v, INT32_MIN, UINT32_MAX));
}

void get(const reader_t& r, const ovd::value_t& v, std::uint8_t& out)
{
    out = std::uint8_t(integer_of(r, v, 0, 255));
}

void get(const reader_t& r, const ovd::value_t& v, bool& out)
{
    const int kind = kind_of(v);
    if (kind != ovd::kind_true && kind != ovd::kind_false)
        r.fail("a value of kind " + std::to_string(kind) + " where a flag belongs");
    out = kind == ovd::kind_true;
}

void get(const reader_t& r, const ovd::value_t& v, double& out)
{
    const int kind = kind_of(v);
    if (kind != ovd::kind_real && kind != ovd::kind_int && kind != ovd::kind_uint)
        r.fail("a value of kind " + std::to_string(kind) + " where a number belongs");
    out = v.view().as_double(0.0);
}

void get(const reader_t& r, const ovd::value_t& v, float& out)
{
    double value = 0.0;
    get(r, v, value);
    out = float(value);
}

void get(const reader_t& r, const ovd::value_t& v, std::string& out)
{
    auto text = v.view().as_text();
    const int kind = kind_of(v);
    if ((kind != ovd::kind_string && kind != ovd::kind_key) || !text.ok)
        r.fail("a value of kind " + std::to_string(kind) + " where a text belongs");
    out = std::move(text.value);
}

void get(const reader_t& r, const ovd::value_t& v, std::shared_ptr<const std::string>& out)
{
    if (kind_of(v) == ovd::kind_null) {
        out.reset();
        return;
    }
    std::string text;
    get(r, v, text);
    out = std::make_shared<const std::string>(std::move(text));
}

void get(const reader_t& r, const ovd::value_t& v, Xorshift::xorshift_t<32>& out)
{
    get(r, v, out.x);
}

void get(const reader_t& r, const ovd::value_t& v, Xorshift::xorshift_t<64>& out)
{
    get(r, v, out.words);
}

const ovd::elements_t& elements_of(const reader_t& r, const ovd::value_t& v)
{
    if (!v.is_array())
        r.fail("a value where an array belongs");
    return *v.elements();
}

const ovd::object_t& members_of(const reader_t& r, const ovd::value_t& v)
{
    if (!v.is_object())
        r.fail("a value where an object belongs");
    return *v.members();
}

std::int32_t id_of(const reader_t& r, std::string_view key)
{
    std::int32_t id = 0;
    auto parsed = std::from_chars(key.data(), key.data() + key.size(), id);
    if (parsed.ec != std::errc() || parsed.ptr != key.data() + key.size())
        r.fail("the key \"" + std::string(key) + "\" is not an id");
    return id;
}

} // namespace orvane::data::codec
