#pragma once

// What the program's three window classes share: the implicit instance
// accessor, the CreateControls body, making controls, binding their events,
// the control accessors and the window hooks.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/cast.h"
#include "framework/class_table.h"
#include "framework/color.h"
#include "framework/desktop_window.h"
#include "framework/weak_ref.h"

namespace program {

// The one open window of the class, made (layout, controls, Opening) when
// there is none; refreshes its _ImplicitReference on every call.
template <class Window>
framework::Ref<Window> ImplicitWindow(const framework::ClassTable& table) {
  framework::Ref<framework::DesktopWindow> window = framework::DesktopWindow::ImplicitInstance(table.name);
  if (!window) {
    auto made = framework::Cast<Window>(framework::CreateObject(table));
    made->Constructor();
    window = made;
  }
  auto result = framework::Cast<Window>(window);
  result->SetImplicitReference(std::make_shared<framework::WeakRef>(result));
  return result;
}

// The CreateControls body of every window class.
template <class Window>
void CreateControlsOf(Window& window) {
  window.CreateControls0();
}

// A control fetched by its name and cast to its class.
template <class Control>
framework::Ref<Control> ControlNamed(const framework::DesktopWindow* window, std::string_view name) {
  if (!window) throw framework::NilObjectException("Control accessor on a nil window");
  return framework::Cast<Control>(window->ControlByName(name));
}

// Makes a control of the class, adds it to the window under its name and
// returns it.
template <class Control>
framework::Ref<Control> AddNewControl(framework::DesktopWindow& window, const std::string& name) {
  auto control = framework::Cast<Control>(framework::DesktopWindow::New(Control::Lookup()));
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
framework::Ref<framework::ColorGroup> NewColorGroup(ColorValue color) {
  auto group = framework::Cast<framework::ColorGroup>(framework::DesktopWindow::New(framework::ColorGroup::Lookup()));
  group->Operator_Convert(color);
  return group;
}

// A window hook that calls a member function of the program's class.
template <class Window, class... Args>
framework::EventHook Hook(void (Window::*method)(Args...)) {
  return [method](framework::Object& self, const framework::EventArgs&) {
    (static_cast<Window&>(self).*method)();
    return false;
  };
}

}  // namespace program
