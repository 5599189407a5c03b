#pragma once
// A list borrowed from the thread's spare storage for one scope and handed back at its end: a hot
// path that needs a list for a moment allocates only while the storage still grows. A borrower
// inside another's scope gets storage of its own.
#include <utility>
#include <vector>

namespace orvane {

template <typename T>
class scratch_list_t {
public:
    scratch_list_t() : list_(std::exchange(spare(), {})) { list_.clear(); }
    ~scratch_list_t()
    {
        if (list_.capacity() > spare().capacity())
            spare() = std::move(list_);
    }
    scratch_list_t(const scratch_list_t&) = delete;
    scratch_list_t& operator=(const scratch_list_t&) = delete;

    std::vector<T>& operator*() { return list_; }
    const std::vector<T>& operator*() const { return list_; }
    std::vector<T>* operator->() { return &list_; }
    const std::vector<T>* operator->() const { return &list_; }

private:
    static std::vector<T>& spare()
    {
        thread_local std::vector<T> kept;
        return kept;
    }

    std::vector<T> list_;
};

} // namespace orvane
