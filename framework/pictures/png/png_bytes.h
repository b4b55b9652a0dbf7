#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace framework {

// Leaves the bytes it makes room for as they are: a picture file's bytes
// are read or inflated into that room at once, so making it zero first
// would only cost a pass over up to a hundred megabytes.
template <typename T>
struct UninitializedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitializedAllocator<U>;
  };
  UninitializedAllocator() = default;
  template <typename U>
  explicit UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* place) noexcept {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Arguments>
  void construct(U* place, Arguments&&... arguments) {
    ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
  }
};

// The bytes of a picture file as the core hands it to a decoder.
using PngBytes = std::vector<std::uint8_t, UninitializedAllocator<std::uint8_t>>;

}  // namespace framework
