#include "framework/win32/com_apartment.h"

#include <objbase.h>

namespace framework::win32 {

void EnsureComApartment() {
  thread_local bool joined = false;
  if (joined) return;
  // RPC_E_CHANGED_MODE: the thread is in an apartment already, which serves.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  joined = true;
}

}  // namespace framework::win32
