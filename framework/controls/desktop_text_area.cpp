/*
 * Forwards a text area's settings to its native text peer. The text itself is not stored here:
 * Text() reads the peer, so it includes the user's edits, and SetText converts line ends first.
 * Colours and the read-only flag are kept for their getters. Both scroll-bar flags are kept
 * because the peer takes them in a single call. Rows added with StoredProperty have no setter in
 * this class.
 */
#include "framework/controls/desktop_text_area.h"

#include "framework/backend/toolkit.h"
#include "framework/values/color.h"
#include "framework/object/text_lines.h"

namespace framework {
namespace {

// Maps a null colour group to nullopt and any other group to its colour, the form each peer colour
// setter takes.
std::optional<Color> ColorOf(const Ref<ColorGroup>& group) {
  return group ? std::optional(group->ToColor()) : std::nullopt;
}

}  // namespace

void DesktopTextArea::Constructor() { SetPeer(backend::NewTextAreaPeer(*this)); }

backend::TextAreaPeer& DesktopTextArea::TextPeer() const { return static_cast<backend::TextAreaPeer&>(Peer()); }

std::string DesktopTextArea::Text() const { return TextPeer().Text(); }
// Line ends are converted before the peer sees the text; nothing is cached, so Text() later
// returns whatever the peer holds.
void DesktopTextArea::SetText(const std::string& text) { TextPeer().SetText(WithNewlineLineEnds(text)); }

void DesktopTextArea::SetTextColor(const Ref<ColorGroup>& color) {
  textColor_ = color;
  // The group itself is kept for TextColor(), while the peer only receives the colour it resolves
  // to.
  TextPeer().SetTextColor(ColorOf(color));
}

void DesktopTextArea::SetBackgroundColor(const Ref<ColorGroup>& color) {
  backgroundColor_ = color;
  TextPeer().SetBackgroundColor(ColorOf(color));
}

void DesktopTextArea::SetReadOnly(bool readOnly) {
  TextPeer().SetReadOnly(readOnly);
  readOnly_ = readOnly;
}

void DesktopTextArea::SetMultiLine(bool multiLine) { TextPeer().SetWrap(multiLine); }
void DesktopTextArea::SetHasBorder(bool hasBorder) { TextPeer().SetBorder(hasBorder); }

void DesktopTextArea::SetHasHorizontalScrollbar(bool has) {
  horizontalScrollbar_ = has;
  // Both flags are sent together, so the other bar's current setting is sent again; turning the
  // horizontal bar off while the vertical one is on sends (false, true).
  TextPeer().SetScrollBars(horizontalScrollbar_, verticalScrollbar_);
}

void DesktopTextArea::SetHasVerticalScrollbar(bool has) {
  verticalScrollbar_ = has;
  // Same pairing as the horizontal setter; both bars start on, so the first call only changes one
  // of them.
  TextPeer().SetScrollBars(horizontalScrollbar_, verticalScrollbar_);
}

void DesktopTextArea::SetAllowStyledText(bool allow) { TextPeer().SetStyledText(allow); }
void DesktopTextArea::SetAllowTabs(bool allow) { TextPeer().SetTabsAsInput(allow); }
void DesktopTextArea::SetTextAlignment(std::int64_t alignment) { TextPeer().SetAlignment(TextAlignmentOf(alignment)); }

namespace {
// Builds the class table on the DesktopUIControl table, adding these rows, the font rows and a
// factory for new text areas.
ClassTableSlot textAreaClass([] {
  return ClassTableBuilder("DesktopTextArea", &DesktopUIControl::Lookup())
      .Properties({
          StringProperty("Text", &DesktopTextArea::SetText),
          BooleanProperty("ReadOnly", &DesktopTextArea::SetReadOnly),
          BooleanProperty("MultiLine", &DesktopTextArea::SetMultiLine),
          BooleanProperty("HasBorder", &DesktopTextArea::SetHasBorder),
          BooleanProperty("HasHorizontalScrollbar", &DesktopTextArea::SetHasHorizontalScrollbar),
          BooleanProperty("HasVerticalScrollbar", &DesktopTextArea::SetHasVerticalScrollbar),
          BooleanProperty("AllowStyledText", &DesktopTextArea::SetAllowStyledText),
          StoredProperty("AllowSpellChecking", PropertyType::Boolean),
          StoredProperty("AllowFocusRing", PropertyType::Boolean),
          BooleanProperty("AllowTabs", &DesktopTextArea::SetAllowTabs),
          StoredProperty("HideSelection", PropertyType::Boolean),
          Int64Property("TextAlignment", &DesktopTextArea::SetTextAlignment),
          StoredProperty("MaximumCharactersAllowed", PropertyType::Int64),
          StoredProperty("Format", PropertyType::String),
          StoredProperty("ValidationMask", PropertyType::String),
          StoredProperty("LineSpacing", PropertyType::Double),
          StoredProperty("LineHeight", PropertyType::Double),
          StoredProperty("UnicodeMode", PropertyType::Int64),
      })
      .Properties(FontPropertyRows<DesktopTextArea>())
      .Factory([] { return Ref<Object>(std::make_shared<DesktopTextArea>()); })
      .Build();
});
}  // namespace

const ClassTable& DesktopTextArea::Lookup() { return textAreaClass.Get(); }

}  // namespace framework
