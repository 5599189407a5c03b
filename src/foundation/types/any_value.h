#pragma once
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace orvane::any {

namespace detail {

template <typename T>
struct any_body_t;

// A value of any other type, held behind a type-erased body.
template <>
struct any_body_t<void> {
    virtual ~any_body_t() = default;
    virtual std::unique_ptr<any_body_t<void>> clone() const = 0;
    virtual const std::type_info& held_type() const = 0;
};

template <typename T>
struct any_body_t : any_body_t<void> {
    explicit any_body_t(T held) : value(std::move(held)) {}
    std::unique_ptr<any_body_t<void>> clone() const override { return std::make_unique<any_body_t>(value); }
    const std::type_info& held_type() const override { return typeid(T); }

    T value;
};

} // namespace detail

// The program's variant: empty, a boolean, a 64-bit integer, a float, a string, an array, an
// object or a value of any other type. A double is held as such a body; there is no double kind.
class CAny {
public:
    enum kind_t : int {
        kind_empty = 0,
        kind_bool = 1,
        kind_int = 2,
        kind_uint = 3,
        kind_float = 4,
        kind_string = 5,
        kind_array = 6,
        kind_object = 7,
        kind_body = 8,
    };
    using array_t = std::vector<CAny>;
    using object_t = std::unordered_map<std::string, CAny>;

    CAny() noexcept : kind_(kind_empty) { payload_.unsigned_value = 0; }
    CAny(bool value) noexcept : kind_(kind_bool) { payload_.unsigned_value = value; }
    CAny(std::int64_t value) noexcept : kind_(kind_int) { payload_.signed_value = value; }
    CAny(std::uint64_t value) noexcept : kind_(kind_uint) { payload_.unsigned_value = value; }
    CAny(float value) noexcept : kind_(kind_float) { payload_.unsigned_value = 0; payload_.float_value = value; }
    CAny(double value);
    CAny(long double value);
    CAny(std::string value);
    CAny(const char* value) : CAny(std::string(value ? value : "")) {}
    CAny(array_t value);
    CAny(object_t value);
    // Any other type, behind a body.
    template <typename T>
    static CAny hold(T value)
    {
        return CAny(std::make_unique<detail::any_body_t<T>>(std::move(value)));
    }

    CAny(const CAny& other);
    CAny(CAny&& other) noexcept;
    CAny& operator=(const CAny& other);
    CAny& operator=(CAny&& other) noexcept;
    ~CAny();

    kind_t kind() const { return kind_; }

    // The held value; a variant of another kind answers false, 0, an empty text or container.
    bool boolean() const { return kind_ == kind_bool && payload_.unsigned_value != 0; }
    std::int64_t integer() const { return kind_ == kind_int ? payload_.signed_value : 0; }
    std::uint64_t unsigned_integer() const { return kind_ == kind_uint ? payload_.unsigned_value : 0; }
    float real32() const { return kind_ == kind_float ? payload_.float_value : 0.0f; }
    const std::string& text() const;
    const array_t& elements() const;
    const object_t& members() const;
    const detail::any_body_t<void>* body() const { return kind_ == kind_body ? payload_.body : nullptr; }

    // Conversions to a double body, a signed integer, a float and a boolean (integers non-zero,
    // reals and numeric text at least 0.5); what has no number (empty, containers, other
    // bodies) is returned unchanged.
    CAny to_real() const;
    CAny to_integer() const;
    CAny to_float() const;
    CAny to_bool() const;

    bool holds_real() const;
    bool holds_long_double() const;
    // Throws std::bad_cast for anything but a long double body.
    long double long_double_value() const;
    // The double of a double body, or null.
    const double* double_payload() const;

    // The member of an object, or null.
    const CAny* find_member(std::string_view name) const;
    // The member of an object, or the one process-wide empty variant.
    const CAny& member_or_empty(std::string_view name) const;

private:
    explicit CAny(std::unique_ptr<detail::any_body_t<void>> body) noexcept;
    void destroy() noexcept;

    kind_t kind_;
    union {
        std::int64_t signed_value;
        std::uint64_t unsigned_value;
        float float_value;
        std::string* string;
        array_t* array;
        object_t* object;
        detail::any_body_t<void>* body;
    } payload_;
};

// The held T when the variant holds a body of exactly that type, else null.
template <typename T>
const T* any_cast(const CAny& value)
{
    const auto* body = value.body();
    return body && body->held_type() == typeid(T) ? &static_cast<const detail::any_body_t<T>*>(body)->value : nullptr;
}

// Whether the variant holds a body of exactly type T.
template <typename T>
bool holds(const CAny& value)
{
    return any_cast<T>(value) != nullptr;
}

// The held T; std::bad_cast when the variant holds anything else.
template <typename T>
const T& get(const CAny& value)
{
    if (const T* held = any_cast<T>(value))
        return *held;
    throw std::bad_cast();
}

} // namespace orvane::any

namespace orvane {

// The text form for logs: numbers in the stream's notation, texts without quotes, arrays as
// [a,b], objects as {name:value,...}, other bodies as their held type's name in parentheses.
std::ostream& print_any_value(std::ostream& out, const any::CAny& value);

} // namespace orvane
