#pragma once

// What the window classes of a program share: the implicit instance
// accessor, the CreateControls body, making controls, binding their events,
// the control accessors and the window hooks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/object/cast.h"
#include "framework/object/class_table.h"
#include "framework/values/color.h"
#include "framework/controls/desktop_window.h"
#include "framework/object/weak_ref.h"

namespace framework {

// The one open window of the class, made (layout, controls, Opening) when
// there is none; refreshes its _ImplicitReference on every call.
template <class Window>
Ref<Window> ImplicitWindow(const ClassTable& table) {
  Ref<DesktopWindow> window = DesktopWindow::ImplicitInstance(table.name);
  if (!window) {
    auto made = Cast<Window>(CreateObject(table));
    made->Constructor();
    window = made;
  }
  auto result = Cast<Window>(window);
  result->SetImplicitReference(std::make_shared<WeakRef>(result));
  return result;
}

// The CreateControls body of every window class.
template <class Window>
void CreateControlsOf(Window& window) {
  window.CreateControls0();
}

// A control fetched by its name and cast to its class.
template <class Control>
Ref<Control> ControlNamed(const DesktopWindow* window, std::string_view name) {
  if (!window) throw NilObjectException("Control accessor on a nil window");
  return Cast<Control>(window->ControlByName(name));
}

// Makes a control of the class, adds it to the window under its name and
// returns it.
template <class Control>
Ref<Control> AddNewControl(DesktopWindow& window, const std::string& name) {
  auto control = Cast<Control>(DesktopWindow::New(Control::Lookup()));
  control->Constructor();
  window.AddControl(name, control);
  return control;
}

// Binds an event of the control to a method of the window: `addHandler` is
// the control's registration of that event (AddPressedHandler, ...), and the
// method receives the control and the event's arguments and answers as the
// event expects.
template <class Control, class Handler, class Window, class Method>
void BindEvent(Control& control, void (Control::*addHandler)(Handler), Window& window, Method method) {
  (control.*addHandler)([&window, method](auto&&... arguments) -> decltype(auto) {
    return std::invoke(method, window, std::forward<decltype(arguments)>(arguments)...);
  });
}

// A new colour group holding the colour, for a colour property.
template <class ColorValue>
Ref<ColorGroup> NewColorGroup(ColorValue color) {
  auto group = Cast<ColorGroup>(DesktopWindow::New(ColorGroup::Lookup()));
  group->Operator_Convert(color);
  return group;
}

// A window hook that calls a member function of the program's class.
template <class Window, class... Args>
EventHook Hook(void (Window::*method)(Args...)) {
  return [method](Object& self, const EventArgs&) {
    (static_cast<Window&>(self).*method)();
    return false;
  };
}

}  // namespace framework
