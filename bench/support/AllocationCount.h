#pragma once

#include <cstddef>

namespace bench_support {

// Allocations of the whole process so far, for a benchmark to report the allocations of a frame.
// Only the benchmarks built with AllocationCount.cpp count them.
std::size_t Allocations();

}  // namespace bench_support
