#pragma once

#include "framework/pictures/picture.h"

// The donate picture "DonatePayPal.png" that ships with the program. Loaded
// at the first call and kept for the life of the process; while no picture
// could be loaded, every call tries the file again and returns nil.
framework::Ref<framework::Picture> DonatePayPal();

// What the accessor keeps between calls.
struct DonatePictureState {
  framework::Ref<framework::Picture> pic;
  bool firstUseDone = false;
};
DonatePictureState& DonatePayPalState();
