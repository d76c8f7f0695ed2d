/*
 * Reads the process's resident memory from Linux's /proc.
 */
#include "bench/resident.h"

#include <unistd.h>

#include <fstream>

namespace quellmoor {

double ResidentMegabytes() {
  double pages = 0;
  // The second field counts resident pages; the first is read and overwritten.
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace quellmoor
