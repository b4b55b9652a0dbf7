#pragma once

#include <string>
#include <string_view>

// The donationware licence the licence window shows: 22 lines joined by the
// platform line end, none after the last.
std::string LicenseAgreementText(std::string_view programName);
