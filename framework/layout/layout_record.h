#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace framework {

// A layout record: the design-time settings of one window or control as a
// constant byte string of entries "Name" 0x20 value, with the value's width
// given by the declared type of the property in the target class.
using LayoutRecordBytes = std::span<const std::uint8_t>;

namespace record {

// Counts the bytes a record takes; same interface as Writer.
class Counter {
 public:
  constexpr void Boolean(std::string_view name, bool) { Entry(name, 1); }
  constexpr void Int64(std::string_view name, std::int64_t) { Entry(name, 8); }
  constexpr void FontUnit(std::string_view name, std::uint8_t) { Entry(name, 1); }
  constexpr void Single(std::string_view name, float) { Entry(name, 4); }
  constexpr void Double(std::string_view name, double) { Entry(name, 8); }
  constexpr void String(std::string_view name, std::string_view value) { Entry(name, 4 + value.size()); }
  constexpr std::size_t Size() const { return size_; }

 private:
  constexpr void Entry(std::string_view name, std::size_t valueBytes) { size_ += name.size() + 1 + valueBytes; }
  std::size_t size_ = 0;
};

// Writes the record's bytes, little-endian.
class Writer {
 public:
  constexpr explicit Writer(std::uint8_t* out) : out_(out) {}
  constexpr void Boolean(std::string_view name, bool value) { Name(name), Byte(value ? 1 : 0); }
  constexpr void Int64(std::string_view name, std::int64_t value) {
    Name(name), Little(static_cast<std::uint64_t>(value), 8);
  }
  constexpr void FontUnit(std::string_view name, std::uint8_t value) { Name(name), Byte(value); }
  constexpr void Single(std::string_view name, float value) {
    Name(name), Little(std::bit_cast<std::uint32_t>(value), 4);
  }
  constexpr void Double(std::string_view name, double value) {
    Name(name), Little(std::bit_cast<std::uint64_t>(value), 8);
  }
  constexpr void String(std::string_view name, std::string_view value) {
    Name(name), Little(value.size(), 4);
    for (char c : value) Byte(static_cast<std::uint8_t>(c));
  }

 private:
  constexpr void Name(std::string_view name) {
    for (char c : name) Byte(static_cast<std::uint8_t>(c));
    Byte(0x20);
  }
  constexpr void Byte(std::uint8_t b) { *out_++ = b; }
  constexpr void Little(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) Byte(static_cast<std::uint8_t>(value >> (8 * i)));
  }
  std::uint8_t* out_;
};

}  // namespace record

// Builds a record at compile time from a captureless lambda that writes its
// entries in order: MakeLayoutRecord([](auto& r) { r.String("Name", "x"); ... })
template <class Entries>
consteval auto MakeLayoutRecord(Entries) {
  constexpr std::size_t size = [] {
    record::Counter counter;
    Entries{}(counter);
    return counter.Size();
  }();
  std::array<std::uint8_t, size> bytes{};
  record::Writer writer(bytes.data());
  Entries{}(writer);
  return bytes;
}

}  // namespace framework
