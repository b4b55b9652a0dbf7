/*
 * Loads the executable's icon group resource through LoadImageW, at the system's large or small
 * icon metrics.
 */
#include "framework/win32/application_icon.h"

namespace framework::win32 {
namespace {

constexpr WORD kApplicationIconGroup = 102;

HICON LoadIconSized(int widthMetric, int heightMetric) {
  // LR_SHARED leaves the icon owned and shared by the system, so callers never destroy it.
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kApplicationIconGroup),
                                       IMAGE_ICON, GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric),
                                       LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

HICON ApplicationIcon() { return LoadIconSized(SM_CXICON, SM_CYICON); }
HICON ApplicationSmallIcon() { return LoadIconSized(SM_CXSMICON, SM_CYSMICON); }

}  // namespace framework::win32
