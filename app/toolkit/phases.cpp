// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/phases.h"

#ifdef TAVIX_PHASE_MARKS

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Toolkit {

void markPhase(const char *name)
{
    static const char *const spawned = std::getenv("TAVIX_SPAWN_NS");
    if (spawned == nullptr)
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double nowNs = double(now.tv_sec) * 1e9 + double(now.tv_nsec);
    std::fprintf(stderr, "phase %s %.2f\n", name, (nowNs - std::strtod(spawned, nullptr)) / 1e6);
}

} // namespace Toolkit

#endif
