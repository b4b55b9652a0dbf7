#pragma once

#include <string>

// The two pages the About window opens in the browser.

// The maker's web site: "http://" and the maker's web domain.
std::string WebSiteAddress();

// The payment service's donation page for the maker's donation button; the
// button identifier is URL-encoded into the query.
std::string DonationPageAddress();
