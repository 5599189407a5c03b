#pragma once
#include <cstddef>
#include <memory>

namespace orvane {

// A scratch buffer that stays on the stack up to 512 bytes.
class small_buffer_t {
public:
    static constexpr std::size_t inline_capacity = 512;

    explicit small_buffer_t(std::size_t capacity = inline_capacity)
        : heap_(capacity > inline_capacity ? std::make_unique<std::byte[]>(capacity) : nullptr),
          data_(heap_ ? heap_.get() : inline_),
          capacity_(capacity > inline_capacity ? capacity : inline_capacity)
    {
    }
    small_buffer_t(const small_buffer_t&) = delete;
    small_buffer_t& operator=(const small_buffer_t&) = delete;

    std::byte* data() { return data_; }
    std::size_t capacity() const { return capacity_; }
    bool on_heap() const { return heap_ != nullptr; }

private:
    std::unique_ptr<std::byte[]> heap_;
    alignas(std::max_align_t) std::byte inline_[inline_capacity];
    std::byte* data_;
    std::size_t capacity_;
};

} // namespace orvane
