#include "foundation/types/any_value.h"

#include <cstdlib>
#include <cxxabi.h>
#include <regex>

namespace orvane::any {

namespace {

template <typename T>
const T& empty_of()
{
    static const T empty;
    return empty;
}

// The held type's name as this platform writes it.
std::string type_name(const std::type_info& type)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    return name;
}

// Drops "class"/"struct", the body wrapper (with our namespace in front of it) and blanks
// before closing angle brackets.
std::string cleaned_type_name(std::string name)
{
    static const std::regex keywords(R"((^|[^\w])(class|struct)\s+)");
    static const std::regex wrapper(R"(^\s*(?:orvane\s*\:\:\s*)?any\s*\:\:\s*detail\s*\:\:\s*any_body_t\s*\<\s*(.+)\s*\>\s*$)");
    static const std::regex blank_before_close(R"(\s+\>)");
    static const std::regex trailing_blanks(R"(\s+$)");
    name = std::regex_replace(name, keywords, "$1");
    std::smatch match;
    if (std::regex_match(name, match, wrapper))
        name = match[1].str();
    name = std::regex_replace(name, blank_before_close, ">");
    return std::regex_replace(name, trailing_blanks, "");
}

} // namespace

CAny::CAny(double value) : CAny(std::make_unique<detail::any_body_t<double>>(value)) {}

CAny::CAny(long double value) : CAny(std::make_unique<detail::any_body_t<long double>>(value)) {}

CAny::CAny(std::string value) : kind_(kind_string)
{
    payload_.string = new std::string(std::move(value));
}

CAny::CAny(array_t value) : kind_(kind_array)
{
    payload_.array = new array_t(std::move(value));
}

CAny::CAny(object_t value) : kind_(kind_object)
{
    payload_.object = new object_t(std::move(value));
}

CAny::CAny(std::unique_ptr<detail::any_body_t<void>> body) noexcept : kind_(kind_body)
{
    payload_.body = body.release();
}

CAny::CAny(const CAny& other) : kind_(other.kind_), payload_(other.payload_)
{
    switch (kind_) {
    case kind_string: payload_.string = new std::string(*other.payload_.string); break;
    case kind_array: payload_.array = new array_t(*other.payload_.array); break;
    case kind_object: payload_.object = new object_t(*other.payload_.object); break;
    case kind_body: payload_.body = other.payload_.body->clone().release(); break;
    default: break;
    }
}

CAny::CAny(CAny&& other) noexcept : kind_(other.kind_), payload_(other.payload_)
{
    other.kind_ = kind_empty;
    other.payload_.unsigned_value = 0;
}

CAny& CAny::operator=(const CAny& other)
{
    if (this != &other)
        *this = CAny(other);
    return *this;
}

CAny& CAny::operator=(CAny&& other) noexcept
{
    if (this != &other) {
        destroy();
        kind_ = other.kind_;
        payload_ = other.payload_;
        other.kind_ = kind_empty;
        other.payload_.unsigned_value = 0;
    }
    return *this;
}

CAny::~CAny()
{
    destroy();
}

void CAny::destroy() noexcept
{
    switch (kind_) {
    case kind_string: delete payload_.string; break;
    case kind_array: delete payload_.array; break;
    case kind_object: delete payload_.object; break;
    case kind_body: delete payload_.body; break;
    default: break;
    }
    kind_ = kind_empty;
}

const std::string& CAny::text() const
{
    return kind_ == kind_string ? *payload_.string : empty_of<std::string>();
}

const CAny::array_t& CAny::elements() const
{
    return kind_ == kind_array ? *payload_.array : empty_of<array_t>();
}

const CAny::object_t& CAny::members() const
{
    return kind_ == kind_object ? *payload_.object : empty_of<object_t>();
}

CAny CAny::to_real() const
{
    switch (kind_) {
    case kind_bool: return CAny(boolean() ? 1.0 : 0.0);
    case kind_int: return CAny(double(payload_.signed_value));
    case kind_uint: return CAny(double(payload_.unsigned_value));
    case kind_float: return CAny(double(payload_.float_value));
    case kind_string: return CAny(std::atof(payload_.string->c_str()));
    default: return *this;
    }
}

CAny CAny::to_integer() const
{
    switch (kind_) {
    case kind_bool: return CAny(std::int64_t(boolean()));
    case kind_int: return *this;
    case kind_uint: return CAny(std::int64_t(payload_.unsigned_value));
    case kind_float: return CAny(std::int64_t(payload_.float_value));
    case kind_string: return CAny(std::int64_t(std::atoll(payload_.string->c_str())));
    default:
        if (const double* real = double_payload())
            return CAny(std::int64_t(*real));
        return *this;
    }
}

CAny CAny::to_float() const
{
    switch (kind_) {
    case kind_bool: return CAny(boolean() ? 1.0f : 0.0f);
    case kind_int: return CAny(float(payload_.signed_value));
    case kind_uint: return CAny(float(payload_.unsigned_value));
    case kind_float: return *this;
    case kind_string: return CAny(float(std::atof(payload_.string->c_str())));
    default:
        if (const double* real = double_payload())
            return CAny(float(*real));
        return *this;
    }
}

CAny CAny::to_bool() const
{
    switch (kind_) {
    case kind_bool: return *this;
    case kind_int: return CAny(payload_.signed_value != 0);
    case kind_uint: return CAny(payload_.unsigned_value != 0);
    case kind_float: return CAny(payload_.float_value >= 0.5f);
    case kind_string: return CAny(std::atof(payload_.string->c_str()) >= 0.5);
    default:
        if (const double* real = double_payload())
            return CAny(*real >= 0.5);
        return *this;
    }
}

bool CAny::holds_real() const
{
    return any_cast<double>(*this) != nullptr;
}

bool CAny::holds_long_double() const
{
    return any_cast<long double>(*this) != nullptr;
}

long double CAny::long_double_value() const
{
    if (const long double* value = any_cast<long double>(*this))
        return *value;
    throw std::bad_cast();
}

const double* CAny::double_payload() const
{
    return any_cast<double>(*this);
}

const CAny* CAny::find_member(std::string_view name) const
{
    if (kind_ != kind_object)
        return nullptr;
    auto found = payload_.object->find(std::string(name));
    return found == payload_.object->end() ? nullptr : &found->second;
}

const CAny& CAny::member_or_empty(std::string_view name) const
{
    const CAny* member = find_member(name);
    return member ? *member : empty_of<CAny>();
}

} // namespace orvane::any

namespace orvane {

std::ostream& print_any_value(std::ostream& out, const any::CAny& value)
{
    using any::CAny;
    switch (value.kind()) {
    case CAny::kind_empty: return out << "unknown";
    case CAny::kind_bool: return out << (value.boolean() ? "true" : "false");
    case CAny::kind_int: return out << value.integer();
    case CAny::kind_uint: return out << value.unsigned_integer();
    case CAny::kind_float: return out << value.real32();
    case CAny::kind_string: return out << value.text();
    case CAny::kind_array: {
        out << '[';
        const char* separator = "";
        for (const CAny& element : value.elements()) {
            out << separator;
            print_any_value(out, element);
            separator = ",";
        }
        return out << ']';
    }
    case CAny::kind_object: {
        out << '{';
        const char* separator = "";
        for (const auto& [name, member] : value.members()) {
            out << separator << name << ':';
            print_any_value(out, member);
            separator = ",";
        }
        return out << '}';
    }
    case CAny::kind_body:
        if (const double* real = value.double_payload())
            return out << *real;
        if (const long double* wide = any::any_cast<long double>(value))
            return out << *wide;
        return out << '(' << any::cleaned_type_name(any::type_name(typeid(*value.body()))) << ')';
    default: return out << "(UNKNOWN)";
    }
}

} // namespace orvane
