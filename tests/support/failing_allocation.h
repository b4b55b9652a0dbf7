#pragma once

namespace test_support {

// Allocations made on the thread that asks fail, as they would with the
// memory used up: the next one only, or the next one and every one after
// it. A test program that uses these compiles failing_allocation.cpp in
// itself, which replaces the global operator new and delete.
void FailNextAllocation();
void FailEveryAllocationFromTheNextOn();

}  // namespace test_support
