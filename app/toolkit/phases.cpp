// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/phases.h"

#ifdef TAVIX_PHASE_MARKS

#include <cstdio>
#include <cstdlib>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace Toolkit {

#ifdef __EMSCRIPTEN__
// In a browser the page's own clock is the reference: milliseconds since the navigation began, as
// the browser benchmark reads the first frame. The page reads the line from the console.
void markPhase(const char *name)
{
    std::fprintf(stderr, "phase %.2f 0 %s\n", emscripten_get_now(), name);
}
#else

namespace {

// The process's peak resident memory so far, in KiB, where the system tells it (Linux); else 0.
long peakResidentKiB()
{
    long peak = 0;
    if (std::FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[128];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            if (std::sscanf(line, "VmHWM: %ld", &peak) == 1)
                break;
        }
        std::fclose(status);
    }
    return peak;
}

} // namespace

void markPhase(const char *name)
{
    static const char *const spawned = std::getenv("TAVIX_SPAWN_NS");
    if (spawned == nullptr)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    std::fprintf(stderr, "phase %.2f %ld %s\n", (nowNs - std::strtod(spawned, nullptr)) / 1e6, peakResidentKiB(), name);
}
#endif

} // namespace Toolkit

#endif
