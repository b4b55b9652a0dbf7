/*
 * One function-local state object, reached through DonatePayPalState, holds the picture.
 * DonatePayPal fills it from the app's files whenever it is empty.
 */
#include "info/donate_paypal.h"

#include <string>
#include <vector>

DonatePictureState& DonatePayPalState() {
  static DonatePictureState state;
  return state;
}

framework::Ref<framework::Picture> DonatePayPal() {
  DonatePictureState& state = DonatePayPalState();
  if (!state.firstUseDone) {
    state.firstUseDone = true;
    state.pic = nullptr;
  }
  if (!state.pic) state.pic = framework::Picture::OpenFilesFromApp(std::vector<std::string>{"DonatePayPal.png"});
  return state.pic;
}
