/*
 * Builds the About window's two browser addresses from build settings; the donation button
 * identifier is URL-encoded so reserved characters in it cannot break the query string.
 */
#include "info/web_addresses.h"

#include "framework/object/strings.h"
#include "info/build_settings.h"

std::string WebSiteAddress() { return std::string(build_settings::kWebSite); }

std::string DonationPageAddress() {
  return "https://" + std::string(build_settings::kDonateHost) +
         "/donate/?hosted_button_id=" + framework::EncodeURLComponent(build_settings::kDonateButtonId);
}
