#pragma once
// One section of the game record: its stored bytes (a typed-value document) and the decoded
// object. The object is decoded on first access; taking it for change makes the bytes stale, and
// only stale sections are encoded again.
#include "data/record/record_codec.h"

#include <cstdint>
#include <vector>

namespace orvane::data {

// Decodes a section document ([value]) into `out`, or throws game_record_error with a log line.
const ovd::value_t& section_value(const char* key, const std::vector<std::uint8_t>& bytes, ovd::value_t& root);

template <typename T>
class packed_section_t {
public:
    explicit packed_section_t(const char* key) : key_(key) {}

    const char* key() const { return key_; }
    bool is_decoded() const { return decoded_; }
    bool bytes_valid() const { return bytes_valid_; }

    const T& read()
    {
        decode();
        return value_;
    }
    // The changed mark: the stored bytes no longer match.
    T& change()
    {
        decode();
        bytes_valid_ = false;
        return value_;
    }
    // The stored form, encoded again only when stale.
    const std::vector<std::uint8_t>& encoded()
    {
        if (!bytes_valid_) {
            ovd::value_writer_t writer;
            codec::put(writer, value_);
            bytes_.clear();
            writer.append_encoded(bytes_);
            bytes_valid_ = true;
        }
        return bytes_;
    }
    // Takes stored bytes; they are decoded on the next access.
    void restore(std::vector<std::uint8_t> bytes)
    {
        bytes_ = std::move(bytes);
        bytes_valid_ = true;
        decoded_ = false;
    }
    // The empty section.
    void reset()
    {
        value_ = T{};
        bytes_.clear();
        decoded_ = true;
        bytes_valid_ = false;
    }

private:
    void decode()
    {
        if (decoded_)
            return;
        T fresh{};
        if (!bytes_.empty()) {
            ovd::value_t root;
            codec::get(codec::reader_t{key_}, section_value(key_, bytes_, root), fresh);
        }
        value_ = std::move(fresh);
        decoded_ = true;
    }

    const char* key_;
    std::vector<std::uint8_t> bytes_;
    T value_{};
    bool decoded_ = true;
    bool bytes_valid_ = false;
};

// A section this program keeps as stored bytes without reading them.
class opaque_section_t {
public:
    explicit opaque_section_t(const char* key) : key_(key) {}
    const char* key() const { return key_; }
    const std::vector<std::uint8_t>& encoded() const { return bytes_; }
    void restore(std::vector<std::uint8_t> bytes) { bytes_ = std::move(bytes); }
    void reset() { bytes_.clear(); }

private:
    const char* key_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace orvane::data
