/*
 * Reads the environment on each call, so no earlier answer is remembered.
 */
#include "TXLibrary/layers/FacebookDefaultLink.h"

#include <cstdlib>

std::string facebookDefaultLink() {
  const char* configured = std::getenv("TUMBLEROO_FACEBOOK_DEFAULT_LINK");
  return configured && *configured ? configured : kDefaultFacebookLink;
}
