#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/values/color.h"
#include "framework/values/font.h"
#include "framework/values/geometry.h"

namespace framework {
class Picture;
}

namespace framework::backend {

class WindowPeer;

// Which ways a control can take the keyboard focus.
struct FocusRule {
  bool byClick = false;
  bool byTab = false;
};

enum class TextAlignment { Left, Centre, Right };

// The native control behind one DesktopUIControl. A new peer lies nowhere
// and shows nothing until the core places it on a window's content area or
// on another control. The core keeps every property the program can read
// back and calls these only to change what is shown; a peer never calls
// back into the core from them.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;  // removes the native control

  // Places the control on the content area of the window, or on another
  // control of the same window (it then moves and hides with that control
  // and draws above it). The geometry stays as last set.
  virtual void PlaceOn(WindowPeer& window) = 0;
  virtual void PlaceOn(ControlPeer& parent) = 0;
  // Position relative to the parent's upper left corner, and size.
  virtual void SetGeometry(const Rect& geometry) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The text shown while the pointer rests on the control; "" shows none.
  virtual void SetTooltip(const std::string& tooltip) = 0;
  virtual void SetFocusRule(const FocusRule& rule) = 0;
  // Repaints at once (immediately) or marks the control for repainting.
  virtual void Refresh(bool immediately) = 0;
};

// A control whose text the font settings shape.
class TextControlPeer : public ControlPeer {
 public:
  virtual void SetFont(const FontRequest& font) = 0;
};

// DesktopCanvas. The peer reports the pointer to its DesktopCanvas:
//   PointerPressed(x, y)           the first button going down (further
//                                  buttons while one is held are ignored);
//   PointerMoved(x, y, buttonHeld) every movement, hover included;
//   PointerReleased(x, y)          the last button coming up;
// and paints by calling DesktopCanvas::Paint with a DrawingSurface on the
// canvas, its size and the areas to repaint. Positions are canvas-local.
// The canvas paints all of itself (no background is drawn first).
class CanvasPeer : public ControlPeer {};

// DesktopLabel: plain text, top-aligned, lines broken at "\n".
class LabelPeer : public TextControlPeer {
 public:
  virtual void SetText(const std::string& text) = 0;
  // None: the platform's text colour.
  virtual void SetTextColor(std::optional<Color> color) = 0;
  // Long lines wrap at the label's width.
  virtual void SetWrap(bool wrap) = 0;
  virtual void SetSelectable(bool selectable) = 0;
  virtual void SetAlignment(TextAlignment alignment) = 0;
  // While false, pointer presses pass through the label to what lies
  // beneath; while true the peer reports them: DesktopLabel::PointerPressed.
  virtual void SetTakesPointer(bool takes) = 0;
};

// DesktopTextArea: multi-line plain text the user can edit.
class TextAreaPeer : public TextControlPeer {
 public:
  // The text as it stands now, the user's edits included; lines end in "\n".
  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual void SetTextColor(std::optional<Color> color) = 0;
  virtual void SetBackgroundColor(std::optional<Color> color) = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual void SetWrap(bool wrap) = 0;
  virtual void SetBorder(bool border) = 0;
  // A scroll bar that is asked for shows always, also while the whole text
  // fits (it then cannot scroll); one that is not asked for never shows.
  virtual void SetScrollBars(bool horizontal, bool vertical) = 0;
  virtual void SetStyledText(bool allowed) = 0;
  // True: the Tab key types a tab; false: it moves the focus on.
  virtual void SetTabsAsInput(bool tabs) = 0;
  virtual void SetAlignment(TextAlignment alignment) = 0;
};

// DesktopButton: a push button; a click calls DesktopButton::RaisePressed.
class ButtonPeer : public TextControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  // The default button answers the Enter key in its window.
  virtual void SetDefault(bool isDefault) = 0;
};

// The colours of a bevel button in one state: the face, its upper and left
// edges, its lower and right ones.
struct BevelShades {
  Color face, upperLeft, lowerRight;
  bool operator==(const BevelShades&) const = default;
};

// How a bevel button is painted, all worked out by the core.
struct BevelLook {
  BevelShades released, held;  // held: while the button is held down
  std::optional<Color> caption;  // none: the platform's button text colour
  TextAlignment alignment = TextAlignment::Centre;
  std::int64_t captionInset = 0;  // kept free left and right of the caption
};

// DesktopBevelButton: a button painted by the peer itself, as the look says:
// the face filled, a one-pixel line along each edge (upper and left first,
// then lower and right), the caption vertically centred between the insets.
// A click calls DesktopBevelButton::RaisePressed.
class BevelButtonPeer : public TextControlPeer {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetLook(const BevelLook& look) = 0;
  // The platform's face colour of buttons, for a look without a colour of
  // its own.
  virtual Color PlatformFace() const = 0;
};

// DesktopImageViewer: shows the picture at its own size with its upper left
// corner where the core places it, cut off at the viewer's edges; nothing
// without one. The peer reads the pixels when it paints, so a picture must
// outlive SetPicture(nullptr) or the next SetPicture. Presses go to
// DesktopImageViewer::PointerPressed.
class ImageViewerPeer : public ControlPeer {
 public:
  virtual void SetPicture(const Picture* picture, std::int64_t left, std::int64_t top) = 0;
};

}  // namespace framework::backend
