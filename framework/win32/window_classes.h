#pragma once

namespace framework::win32 {

// The window classes of the framework's own native windows.
inline constexpr wchar_t kTopLevelClass[] = L"PrismelleWindow";
inline constexpr wchar_t kCanvasClass[] = L"PrismelleCanvas";
inline constexpr wchar_t kLabelClass[] = L"PrismelleLabel";
inline constexpr wchar_t kImageViewerClass[] = L"PrismelleImageViewer";
inline constexpr wchar_t kTaskClass[] = L"PrismelleTasks";
inline constexpr wchar_t kParkingClass[] = L"PrismelleParking";

// Registers them all, once.
void RegisterFrameworkClasses();

}  // namespace framework::win32
