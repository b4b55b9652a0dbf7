// Applies arbitrary bytes as a layout record to a fresh object of one of the
// program's window and control classes. A bad record may only raise the
// framework's own exceptions; anything else escapes and aborts the run, and
// the sanitizers catch every read past the record.

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "framework/object/cast.h"
#include "framework/object/class_table.h"
#include "framework/controls/desktop_canvas.h"
#include "framework/controls/desktop_ui_control.h"
#include "framework/controls/desktop_window.h"
#include "framework/object/exceptions.h"
#include "framework/layout/layout_record_applier.h"
#include "tests/fuzz/fuzz_classes.h"
#include "tests/support/program_boot.h"

namespace {

using framework::DesktopUIControl;
using framework::DesktopWindow;
using framework::Ref;

// A window is given its record while it is being laid out: made from its
// class, not yet constructed.
void ApplyToWindow(const framework::ClassTable& table, framework::LayoutRecordBytes record) {
  const Ref<framework::Object> window = framework::CreateObject(table);
  framework::ApplyLayoutRecord(*window, record);
}

Ref<DesktopUIControl> AddControl(DesktopWindow& window, const framework::ClassTable& table, const std::string& name) {
  auto control = framework::Cast<DesktopUIControl>(DesktopWindow::New(table));
  control->Constructor();
  window.AddControl(name, control);
  return control;
}

// A plain window to place the fuzzed controls on.
class HostWindow : public DesktopWindow {
 public:
  const framework::ClassTable& ClassInfo() const override { return DesktopWindow::Lookup(); }
};

// A control is given its record on a window that already holds a canvas, so
// that an InitialParent can name a real control.
void ApplyToControl(const framework::ClassTable& table, framework::LayoutRecordBytes record) {
  auto window = std::make_shared<HostWindow>();
  AddControl(*window, framework::DesktopCanvas::Lookup(), "CanvasPrismelle");
  const Ref<DesktopUIControl> control = AddControl(*window, table, "FuzzedControl");
  framework::ApplyLayoutRecord(*control, record);
}

void Apply(const layout_fuzz::FuzzClass& fuzzClass, const framework::ClassTable& table,
           framework::LayoutRecordBytes record) {
  try {
    if (fuzzClass.isWindow)
      ApplyToWindow(table, record);
    else
      ApplyToControl(table, record);
  } catch (const framework::RuntimeException&) {
    // A refused record: the outcome a bad record should have.
  }
  // The windows' toolkit widgets go once the toolkit gets to them.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {
bool programStopped = false;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  test_support::StartProgram((*argv)[0]);
  // libFuzzer ends its run with exit(), by which time the toolkit has lost
  // statics it made after this point and can no longer be torn down: unless
  // the program was stopped, the process ends here, before the toolkit's own
  // destructors run.
  std::atexit([] {
    if (!programStopped) std::_Exit(0);
  });
  return 0;
}

// For the replayer, which ends the run itself.
extern "C" void FuzzTargetFinish() {
  test_support::StopProgram();
  programStopped = true;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return -1;
  const layout_fuzz::FuzzClass& fuzzClass = layout_fuzz::kClasses[data[0] % layout_fuzz::kClasses.size()];
  const framework::ClassTable* table = framework::FindClass(fuzzClass.name);
  if (!table) return -1;
  Apply(fuzzClass, *table, framework::LayoutRecordBytes(data + 1, size - 1));
  return 0;
}
