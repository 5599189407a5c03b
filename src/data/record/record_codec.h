#pragma once
// The game record's sections as plain typed values: numbers, arrays, objects keyed by decimal
// ids, and records as objects keyed by field name. A record type lists its fields once through
// `fields` (with `using record_tag = void;`), for both directions; one that keeps more than its
// stored fields (a row found again from an id) rebuilds it in `fields_read()`. Decoding checks
// every kind and size and reports a damaged section as a game_record_error.
#include "foundation/ovd/ovd_format.h"
#include "foundation/ovd/ovd_value.h"
#include "foundation/ovd/ovd_writer.h"
#include "foundation/runtime/random.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace orvane::data {

class game_record_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename T>
concept record_type = requires { typename T::record_tag; };

namespace codec {

// Where a section is being decoded, for the error text.
struct reader_t {
    const char* section;
    [[noreturn]] void fail(const std::string& what) const;
};

inline void put(ovd::value_writer_t& w, std::int32_t v) { w.put_int32(v); }
inline void put(ovd::value_writer_t& w, std::uint32_t v) { w.put_uint32(v); }
inline void put(ovd::value_writer_t& w, std::uint8_t v) { w.put_uint32(v); }
inline void put(ovd::value_writer_t& w, bool v) { w.put_bool(v); }
inline void put(ovd::value_writer_t& w, double v) { w.put_double(v); }
inline void put(ovd::value_writer_t& w, float v) { w.put_float(v); }
inline void put(ovd::value_writer_t& w, const std::string& v) { w.put_key(v); }
void put(ovd::value_writer_t& w, const std::shared_ptr<const std::string>& v);
void put(ovd::value_writer_t& w, const Xorshift::xorshift_t<32>& v);
void put(ovd::value_writer_t& w, const Xorshift::xorshift_t<64>& v);

template <typename T>
void put(ovd::value_writer_t& w, const std::vector<T>& v);
template <typename T>
void put(ovd::value_writer_t& w, const std::deque<T>& v);
template <typename T>
void put(ovd::value_writer_t& w, const std::set<T>& v);
template <typename T, std::size_t N>
void put(ovd::value_writer_t& w, const std::array<T, N>& v);
template <typename A, typename B>
void put(ovd::value_writer_t& w, const std::pair<A, B>& v);
template <typename T>
void put(ovd::value_writer_t& w, const std::map<std::int32_t, T>& v);
template <record_type T>
void put(ovd::value_writer_t& w, const T& v);

template <typename Range>
void put_elements(ovd::value_writer_t& w, const Range& range)
{
    ovd::value_writer_t nested = w.begin_nested();
    for (const auto& element : range)
        put(nested, element);
    nested.close();
}

template <typename T>
void put(ovd::value_writer_t& w, const std::vector<T>& v) { put_elements(w, v); }
template <typename T>
void put(ovd::value_writer_t& w, const std::deque<T>& v) { put_elements(w, v); }
template <typename T>
void put(ovd::value_writer_t& w, const std::set<T>& v) { put_elements(w, v); }
template <typename T, std::size_t N>
void put(ovd::value_writer_t& w, const std::array<T, N>& v) { put_elements(w, v); }

template <typename A, typename B>
void put(ovd::value_writer_t& w, const std::pair<A, B>& v)
{
    ovd::value_writer_t nested = w.begin_nested();
    put(nested, v.first);
    put(nested, v.second);
    nested.close();
}

template <typename T>
void put(ovd::value_writer_t& w, const std::map<std::int32_t, T>& v)
{
    ovd::value_writer_t nested = w.begin_nested_object();
    for (const auto& [id, value] : v) {
        nested.put_key(std::to_string(id));
        put(nested, value);
    }
    nested.close();
}

struct field_writer_t {
    ovd::value_writer_t& w;
    template <typename F>
    void operator()(const char* name, const F& field)
    {
        w.put_key(name);
        put(w, field);
    }
};

template <record_type T>
void put(ovd::value_writer_t& w, const T& v)
{
    ovd::value_writer_t nested = w.begin_nested_object();
    field_writer_t writer{nested};
    T::fields(v, writer);
    nested.close();
}

void get(const reader_t& r, const ovd::value_t& v, std::int32_t& out);
void get(const reader_t& r, const ovd::value_t& v, std::uint32_t& out);
void get(const reader_t& r, const ovd::value_t& v, std::uint8_t& out);
void get(const reader_t& r, const ovd::value_t& v, bool& out);
void get(const reader_t& r, const ovd::value_t& v, double& out);
void get(const reader_t& r, const ovd::value_t& v, float& out);
void get(const reader_t& r, const ovd::value_t& v, std::string& out);
void get(const reader_t& r, const ovd::value_t& v, std::shared_ptr<const std::string>& out);
void get(const reader_t& r, const ovd::value_t& v, Xorshift::xorshift_t<32>& out);
void get(const reader_t& r, const ovd::value_t& v, Xorshift::xorshift_t<64>& out);
const ovd::elements_t& elements_of(const reader_t& r, const ovd::value_t& v);
const ovd::object_t& members_of(const reader_t& r, const ovd::value_t& v);
std::int32_t id_of(const reader_t& r, std::string_view key);

template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::vector<T>& out);
template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::deque<T>& out);
template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::set<T>& out);
template <typename T, std::size_t N>
void get(const reader_t& r, const ovd::value_t& v, std::array<T, N>& out);
template <typename A, typename B>
void get(const reader_t& r, const ovd::value_t& v, std::pair<A, B>& out);
template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::map<std::int32_t, T>& out);
template <record_type T>
void get(const reader_t& r, const ovd::value_t& v, T& out);

template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::vector<T>& out)
{
    const auto& elements = elements_of(r, v);
    out.assign(elements.size(), T{});
    for (std::size_t i = 0; i < elements.size(); ++i)
        get(r, elements[i], out[i]);
}

template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::deque<T>& out)
{
    out.clear();
    for (const ovd::value_t& element : elements_of(r, v))
        get(r, element, out.emplace_back());
}

template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::set<T>& out)
{
    out.clear();
    for (const ovd::value_t& element : elements_of(r, v)) {
        T value{};
        get(r, element, value);
        out.insert(value);
    }
}

template <typename T, std::size_t N>
void get(const reader_t& r, const ovd::value_t& v, std::array<T, N>& out)
{
    const auto& elements = elements_of(r, v);
    if (elements.size() != N)
        r.fail("an array of " + std::to_string(elements.size()) + " values where " + std::to_string(N) + " belong");
    for (std::size_t i = 0; i < N; ++i)
        get(r, elements[i], out[i]);
}

template <typename A, typename B>
void get(const reader_t& r, const ovd::value_t& v, std::pair<A, B>& out)
{
    const auto& elements = elements_of(r, v);
    if (elements.size() != 2)
        r.fail("a pair of " + std::to_string(elements.size()) + " values");
    get(r, elements[0], out.first);
    get(r, elements[1], out.second);
}

template <typename T>
void get(const reader_t& r, const ovd::value_t& v, std::map<std::int32_t, T>& out)
{
    out.clear();
    for (const ovd::member_t& member : members_of(r, v).members())
        get(r, member.value, out[id_of(r, member.key)]);
}

struct field_reader_t {
    const reader_t& r;
    const ovd::object_t& members;
    // A field the section does not hold keeps its default.
    template <typename F>
    void operator()(const char* name, F& field)
    {
        if (const ovd::value_t* value = members.find(name))
            get(r, *value, field);
    }
};

template <record_type T>
void get(const reader_t& r, const ovd::value_t& v, T& out)
{
    field_reader_t reader{r, members_of(r, v)};
    T::fields(out, reader);
    if constexpr (requires { out.fields_read(); })
        out.fields_read();
}

} // namespace codec

} // namespace orvane::data
