# Texts fixed when the program is built. Nothing reads them at run time and the
# user cannot change them; override any of them with -D<NAME>=... at configure time.
set(PRISMELLE_AUTHOR_NAME "Tessaly Software" CACHE STRING
    "Author's name, shown in the About window and the licence")
set(PRISMELLE_COPYRIGHT_DATE "December 2026" CACHE STRING
    "Copyright date: month name and four-digit year")
set(PRISMELLE_WEB_DOMAIN "tessaly.example" CACHE STRING
    "The maker's web domain, shown as the About window's link")
set(PRISMELLE_DONATE_HOST "www.paypal.com" CACHE STRING
    "Host of the payment service's donation page")
set(PRISMELLE_DONATE_BUTTON_ID "TESSALYPRISMELLE" CACHE STRING
    "Identifier of the donation button")

# A setting that follows from another unless it is set itself. Left empty in
# the cache it is derived again at every configure, so that changing the
# setting it follows from changes it too.
function(prismelle_derived_setting name derived description)
  set(${name} "" CACHE STRING "${description}")
  if("$CACHE{${name}}" STREQUAL "")
    set(${name} "${derived}" PARENT_SCOPE)
  endif()
endfunction()

prismelle_derived_setting(PRISMELLE_COPYRIGHT_HOLDER "${PRISMELLE_AUTHOR_NAME}"
  "Copyright holder; empty: the author's name")
prismelle_derived_setting(PRISMELLE_WEB_SITE "http://${PRISMELLE_WEB_DOMAIN}"
  "The maker's web site address; empty: http:// and the web domain")
prismelle_derived_setting(PRISMELLE_CONTACT_EMAIL "contact@${PRISMELLE_WEB_DOMAIN}"
  "The maker's contact e-mail address; empty: contact@ and the web domain")
