/*
 * Replaces the global operator new and delete with malloc and free, and lets a test make
 * allocations throw std::bad_alloc: only the next one, or every one from the next on. The state is
 * thread_local, so only allocations on the thread that asked are failed.
 */
#include "tests/support/failing_allocation.h"

#include <cstdlib>
#include <new>

namespace test_support {
namespace {

enum class Failing { None, Next, FromNextOn };
thread_local Failing failing = Failing::None;

void* Allocate(std::size_t size) {
  if (failing != Failing::None) {
    // Next fails once and returns to None; FromNextOn stays set, so every later call fails too.
    if (failing == Failing::Next) failing = Failing::None;
    throw std::bad_alloc();
  }
  // A zero-byte request asks for one byte, since malloc(0) may return null, which would be taken
  // here as running out.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void FailNextAllocation() { failing = Failing::Next; }
void FailEveryAllocationFromTheNextOn() { failing = Failing::FromNextOn; }

}  // namespace test_support

// Every form that pairs with the plain delete is replaced, so that all of
// them allocate and free alike.
void* operator new(std::size_t size) { return test_support::Allocate(size); }
void* operator new[](std::size_t size) { return test_support::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return test_support::Allocate(size);
  } catch (const std::bad_alloc&) {
    // The nothrow form reports the same failure as a null pointer.
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
// free pairs with the malloc in Allocate, for every delete form below.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
