// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Toolkit {

// Marks the end of one phase of start-up, for the start-up benchmark only. A build with
// TAVIX_PHASE_MARKS (the benchmark's) prints "phase MS KIB NAME" on stderr, MS being the time
// since the moment in TAVIX_SPAWN_NS (CLOCK_MONOTONIC, in nanoseconds), which the benchmark sets
// when it starts the program, and KIB the peak resident memory so far (0 where the system does not
// tell it). Any other build compiles the marks to nothing.
#ifdef TAVIX_PHASE_MARKS
void markPhase(const char *name);
#else
inline void markPhase(const char *) {}
#endif

} // namespace Toolkit
