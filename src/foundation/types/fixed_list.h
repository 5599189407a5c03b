#pragma once
// A list of up to N values kept in place, for work done every frame that must not allocate.
#include <array>
#include <cstddef>

namespace orvane {

// A value pushed past the capacity is dropped: callers size N beyond what their data can make.
template <class T, std::size_t N>
class fixed_list_t {
public:
    void push_back(const T& value)
    {
        if (count_ < N)
            items_[count_++] = value;
    }
    void clear() { count_ = 0; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    std::array<T, N> items_;
    std::size_t count_ = 0;
};

} // namespace orvane
