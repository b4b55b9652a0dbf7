/*
 * Factories that make the Win32 peer for each kind of desktop control, each given the control that
 * owns it; the forward declarations let callers name the controls without including their headers.
 */
#pragma once

#include <memory>

#include "framework/backend/controls.h"

namespace framework {
class DesktopBevelButton;
class DesktopButton;
class DesktopCanvas;
class DesktopImageViewer;
class DesktopLabel;
class DesktopTextArea;
}  // namespace framework

namespace framework::win32 {

std::unique_ptr<backend::CanvasPeer> NewCanvasPeer(DesktopCanvas& owner);
std::unique_ptr<backend::LabelPeer> NewLabelPeer(DesktopLabel& owner);
std::unique_ptr<backend::TextAreaPeer> NewTextAreaPeer(DesktopTextArea& owner);
std::unique_ptr<backend::ButtonPeer> NewButtonPeer(DesktopButton& owner);
std::unique_ptr<backend::BevelButtonPeer> NewBevelButtonPeer(DesktopBevelButton& owner);
std::unique_ptr<backend::ImageViewerPeer> NewImageViewerPeer(DesktopImageViewer& owner);

}  // namespace framework::win32
