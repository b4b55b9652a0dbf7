// The run time's life: start-up, the initialisers, and the end.

#include "framework/runtime/runtime.h"

#include <utility>

#include "framework/backend/event_loop.h"
#include "framework/controls/desktop_window.h"
#include "framework/lifecycle/framework_classes.h"
#include "framework/runtime/runtime_state.h"

namespace framework {

void RuntimeInit(const ModuleInstance* instance, const void*, const std::wstring&, int) {
  Runtime().instance = instance;
  // The toolkit sees the program path only: the program takes no options,
  // so no argument may change how it runs.
  backend::Loop().Start(instance && instance->argc > 0 ? instance->argv[0] : "prismelle");
}

void RuntimePerformInitializers() {
  try {
    RegisterFrameworkClasses();
    if (Runtime().instance)
      for (const Initializer& initializer : Runtime().instance->initializers) initializer.run();
  } catch (...) {
    Runtime().pending = std::current_exception();
  }
}

std::exception_ptr RuntimeTakePendingException() { return std::exchange(Runtime().pending, nullptr); }

void RuntimePerformFinalizers() {
  RuntimeState& state = Runtime();
  for (const auto& window : OpenWindows()) window->Close();
  state.windows.clear();
  ReleaseClosedWindows();
  state.applicationObject.reset();
  backend::Loop().ReleaseDeferred();
}

std::int32_t RuntimeExit() {
  backend::Loop().Stop();
  return Runtime().exitCode;
}

void RuntimeSetBuildVersion(double version) { Runtime().buildVersion = version; }

void RuntimeInitializeFramework(const std::function<void()>& lateStartup) { lateStartup(); }

}  // namespace framework
