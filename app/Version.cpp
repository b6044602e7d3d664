#include "app/Version.h"

// TUMBLEROO_VERSION is given to this file alone, so a new version rebuilds one file.
const char* tumblerooVersion() {
  return TUMBLEROO_VERSION;
}
