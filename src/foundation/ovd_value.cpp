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

object_t::object_t(const object_t& other) : members_(other.members_)
{
    if (!other.index_.empty())
        for (std::size_t i = 0; i < members_.size(); ++i)
            index_member(i);
}

const value_t* object_t::find(std::string_view key) const
{
    if (!index_.empty()) {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &members_[found->second].value;
    }
    for (const member_t& member : members_)
        if (member.key.view() == key)
            return &member.value;
    return nullptr;
}

value_t* object_t::insert(string_t key, value_t value)
{
    if (find(key.view()))
        return nullptr;
    members_.push_back({std::move(key), std::move(value)});
    if (!index_.empty()) {
        index_member(members_.size() - 1);
    } else if (members_.size() > index_threshold) {
        for (std::size_t i = 0; i < members_.size(); ++i)
            index_member(i);
    }
    return &members_.back().value;
}

void object_t::index_member(std::size_t position)
{
    // Keys live in reference-counted blocks, so the views stay valid when members move.
    index_.emplace(members_[position].key.view(), std::uint32_t(position));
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

value_t value_t::array()
{
    value_t cell;
    cell.form_ = form_t::array;
    cell.array_ = std::make_unique<std::vector<value_t>>();
    return cell;
}

value_t value_t::object()
{
    value_t cell;
    cell.form_ = form_t::object;
    cell.object_ = std::make_unique<object_t>();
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
