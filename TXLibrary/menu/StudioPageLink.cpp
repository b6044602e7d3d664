/*
 * Reads the environment at each call, so later changes count.
 */
#include "TXLibrary/menu/StudioPageLink.h"

#include <cstdlib>

std::string studioPageLink() {
  const char* configured = std::getenv("TUMBLEROO_STUDIO_PAGE_URL");
  return configured && *configured ? configured : kStudioPageUrl;
}
