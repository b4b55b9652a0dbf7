#pragma once

namespace framework::win32 {

// Joins the calling thread to a single-threaded COM apartment, once; the
// dialogs and the imaging components need it. The thread stays in it for the
// life of the process.
void EnsureComApartment();

}  // namespace framework::win32
