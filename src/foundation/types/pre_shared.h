#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

// Shared ownership that exists before the object does: the constructor already receives the
// finished shared pointer, so it can register weak copies of itself while it is being built.
namespace orvane::pre_shared {

namespace detail {

// Holds the weak pointer that make_pre_shared fills once the constructor has returned.
template <class T>
class _has_weak_this_t {
public:
    virtual ~_has_weak_this_t() = default;

protected:
    _has_weak_this_t() = default;
    explicit _has_weak_this_t(std::weak_ptr<T> self) : weak_this_(std::move(self)) {}
    _has_weak_this_t(const _has_weak_this_t&) {}
    _has_weak_this_t& operator=(const _has_weak_this_t&) { return *this; }

    std::weak_ptr<T> weak_this_;

public:
    void reset_weak_this(std::weak_ptr<T> self) { weak_this_ = std::move(self); }
};

// The object lives behind a "constructed" flag in one block; the flag keeps an object whose
// constructor raised from being destroyed.
template <class T>
struct block_layout {
    static constexpr std::size_t alignment = alignof(T) > alignof(std::uint32_t) ? alignof(T) : alignof(std::uint32_t);
    static constexpr std::size_t object_offset = alignment;
    static constexpr std::size_t size = object_offset + sizeof(T);

    static std::uint32_t* flag_of(T* object)
    {
        return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(object) - object_offset);
    }
};

template <class T>
struct _deleter_t {
    void operator()(T* object) const
    {
        if (object == nullptr)
            return;
        std::uint32_t* flag = block_layout<T>::flag_of(object);
        if (*flag != 0)
            object->~T();
        ::operator delete(static_cast<void*>(flag), std::align_val_t(block_layout<T>::alignment));
    }
};

} // namespace detail

// Derive from this (with the class itself as T) to have weak_self() work inside the constructor.
template <class T>
class enable_pre_shared_from_this : public detail::_has_weak_this_t<T> {
public:
    std::weak_ptr<T> weak_self() const { return this->weak_this_; }
    std::shared_ptr<T> shared_self() const { return this->weak_this_.lock(); }

protected:
    explicit enable_pre_shared_from_this(std::weak_ptr<T> self) : detail::_has_weak_this_t<T>(std::move(self)) {}
};

// Builds T(sp, args...) where sp is the shared pointer that will own the object.
template <class T, class... Args>
std::shared_ptr<T> make_pre_shared(Args&&... args)
{
    using layout = detail::block_layout<T>;
    void* block = ::operator new(layout::size, std::align_val_t(layout::alignment));
    auto* flag = ::new (block) std::uint32_t(0);
    T* object = reinterpret_cast<T*>(static_cast<std::byte*>(block) + layout::object_offset);
    // If the control block cannot be made, the deleter runs with the flag still 0.
    std::shared_ptr<T> sp(object, detail::_deleter_t<T>());
    ::new (static_cast<void*>(object)) T(std::as_const(sp), std::forward<Args>(args)...);
    *flag = 1;
    if constexpr (std::is_polymorphic_v<T>) {
        if (auto* holder = dynamic_cast<detail::_has_weak_this_t<T>*>(object))
            holder->reset_weak_this(sp);
    }
    return sp;
}

} // namespace orvane::pre_shared
