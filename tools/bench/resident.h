#pragma once

/// What the benchmark reads of a process's memory.
namespace quellmoor {

/// The megabytes of this process that are in memory now.
double ResidentMegabytes();

}  // namespace quellmoor
