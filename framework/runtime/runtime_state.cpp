/*
 * Holds the process-wide run-time state and releases windows that have closed.
 */
#include "framework/runtime/runtime_state.h"

#include <utility>

namespace framework {

RuntimeState& Runtime() {
  static RuntimeState state;
  return state;
}

void ReleaseClosedWindows() {
  auto released = std::move(Runtime().closedWindows);
  Runtime().closedWindows.clear();
}

}  // namespace framework
