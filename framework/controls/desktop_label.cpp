/*
 * Forwards a label's text, colour, wrapping, selection and alignment to its native peer, keeping
 * the text and colour for the getters. Attaching a MouseDown handler switches whether the peer
 * takes pointer presses. PointerPressed then hands each press to that handler through
 * DispatchReturning.
 */
#include "framework/controls/desktop_label.h"

#include "framework/backend/toolkit.h"
#include "framework/values/color.h"
#include "framework/runtime/runtime.h"
#include "framework/object/text_lines.h"

namespace framework {

void DesktopLabel::Constructor() { SetPeer(backend::NewLabelPeer(*this)); }

backend::LabelPeer& DesktopLabel::LabelPeer() const { return static_cast<backend::LabelPeer&>(Peer()); }

void DesktopLabel::SetText(const std::string& text) {
  // The peer gets the text with its line ends converted by WithNewlineLineEnds, while text_ keeps
  // the program's string so Text() returns it unchanged.
  LabelPeer().SetText(WithNewlineLineEnds(text));
  text_ = text;
}

void DesktopLabel::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  // A null colour group reaches the peer as nullopt rather than as a colour.
  LabelPeer().SetTextColor(color ? std::optional(color->ToColor()) : std::nullopt);
}

void DesktopLabel::SetMultiLine(bool multiLine) { LabelPeer().SetWrap(multiLine); }
void DesktopLabel::SetSelectable(bool selectable) { LabelPeer().SetSelectable(selectable); }
void DesktopLabel::SetTextAlignment(std::int64_t alignment) { LabelPeer().SetAlignment(TextAlignmentOf(alignment)); }

void DesktopLabel::AddMouseDownHandler(MouseHandler handler) {
  mouseDown_ = std::move(handler);
  // Attaching an empty handler turns pointer taking off again, so presses pass through to what
  // lies beneath.
  LabelPeer().SetTakesPointer(static_cast<bool>(mouseDown_));
}

bool DesktopLabel::PointerPressed(std::int64_t x, std::int64_t y) {
  return mouseDown_ && DispatchReturning([&] { return mouseDown_(*this, x, y); });
}

namespace {
ClassTableSlot labelClass([] {
  return ClassTableBuilder("DesktopLabel", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Text", &DesktopLabel::SetText),
          BooleanProperty("MultiLine", &DesktopLabel::SetMultiLine),
          BooleanProperty("Selectable", &DesktopLabel::SetSelectable),
          Int64Property("TextAlignment", &DesktopLabel::SetTextAlignment),
      })
      .Properties(FontPropertyRows<DesktopLabel>())
      .Factory([] { return Ref<Object>(std::make_shared<DesktopLabel>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopLabel::Lookup() { return labelClass.Get(); }

}  // namespace framework
