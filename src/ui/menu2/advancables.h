#pragma once
// Menu parts that run on time of their own (cursor animations): each advances once per frame
// while it lives.
#include <vector>

namespace orvane::menu2 {

class CAdvancable {
public:
    CAdvancable();
    virtual ~CAdvancable();
    CAdvancable(const CAdvancable&) = delete;
    CAdvancable& operator=(const CAdvancable&) = delete;

    virtual void Advance(double elapsed) = 0;
};

class CAdvancables {
public:
    static CAdvancables& GetInstance();
    ~CAdvancables();

    void Add(CAdvancable& item);
    void Remove(CAdvancable& item);
    // Every item in the order of adding; items added or removed meanwhile are safe.
    void Advance(double elapsed);
    std::size_t Count() const;
    // False once the list itself is gone at exit, so late destructors leave it alone.
    static bool IsLive();

private:
    CAdvancables() = default;

    std::vector<CAdvancable*> items_;
    int walk_depth_ = 0;
};

} // namespace orvane::menu2
