#include "foundation/ovd_value.h"

namespace orvane::ovd {

namespace {

// Below this many members a linear search beats hashing.
constexpr std::size_t index_threshold = 8;

const value_t& empty_value()
{
    static const value_t empty;
    return empty;
}

} // namespace

void object_t::reserve(std::size_t count)
{
    members_.reserve(count);
}

std::size_t object_t::size() const
{
    return members_.size();
}

const value_t* object_t::find(std::string_view key) const
{
    if (slots_.empty()) {
        for (const member_t& member : members_)
            if (member.key == key)
                return &member.value;
        return nullptr;
    }
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = std::hash<std::string_view>{}(key) & mask; slots_[i] != 0; i = (i + 1) & mask) {
        const member_t& member = members_[slots_[i] - 1];
        if (member.key == key)
            return &member.value;
    }
    return nullptr;
}

value_t* object_t::insert(std::string key, value_t value)
{
    if (find(key))
        return nullptr;
    members_.push_back({std::move(key), std::move(value)});
    if (members_.size() * 2 > slots_.size()) {
        if (members_.size() > index_threshold)
            rebuild_index();
    } else {
        index_member(std::uint32_t(members_.size() - 1));
    }
    return &members_.back().value;
}

void object_t::rebuild_index()
{
    std::size_t capacity = 32;
    while (capacity < members_.size() * 4)
        capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t i = 0; i < members_.size(); ++i)
        index_member(std::uint32_t(i));
}

void object_t::index_member(std::uint32_t position)
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = std::hash<std::string_view>{}(members_[position].key) & mask;
    while (slots_[i] != 0)
        i = (i + 1) & mask;
    slots_[i] = position + 1;
}

value_t::value_t(const value_t& other)
    : form_(other.form_), at_(other.at_), end_(other.end_), keys_(other.keys_),
      array_(other.array_ ? std::make_unique<std::vector<value_t>>(*other.array_) : nullptr),
      object_(other.object_ ? std::make_unique<object_t>(*other.object_) : nullptr)
{
}

value_t& value_t::operator=(const value_t& other)
{
    if (this != &other)
        *this = value_t(other);
    return *this;
}

value_t::~value_t() = default;

value_t value_t::array(std::vector<value_t> elements)
{
    value_t cell;
    cell.form_ = form_t::array;
    cell.array_ = std::make_unique<std::vector<value_t>>(std::move(elements));
    return cell;
}

value_t value_t::object(object_t members)
{
    value_t cell;
    cell.form_ = form_t::object;
    cell.object_ = std::make_unique<object_t>(std::move(members));
    return cell;
}

value_t value_t::scalar(const std::uint8_t* at, const std::uint8_t* end,
                        std::shared_ptr<const key_table_t> keys)
{
    value_t cell;
    cell.form_ = form_t::scalar;
    cell.at_ = at;
    cell.end_ = end;
    cell.keys_ = std::move(keys);
    return cell;
}

std::size_t value_t::size() const
{
    return array_ ? array_->size() : object_ ? object_->size() : 0;
}

const value_t& value_t::operator[](std::size_t index) const
{
    return array_ && index < array_->size() ? (*array_)[index] : empty_value();
}

const value_t& value_t::operator[](std::string_view key) const
{
    const value_t* found = object_ ? object_->find(key) : nullptr;
    return found ? *found : empty_value();
}

} // namespace orvane::ovd
