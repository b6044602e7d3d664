/*
 * Scales the kernel's count of resident pages to KiB by the system's page size.
 */
#include "hosts/headless/ResidentMemory.h"

#include <unistd.h>

#include <fstream>

namespace tumbleroo::headless {

std::size_t residentKiB() {
  std::ifstream statm("/proc/self/statm");
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  if (!(statm >> totalPages >> residentPages)) return 0;
  const long pageBytes = sysconf(_SC_PAGESIZE);
  // 500 pages of 4096 bytes give 2000.
  return pageBytes > 0 ? residentPages * static_cast<std::size_t>(pageBytes) / 1024 : 0;
}

}  // namespace tumbleroo::headless
