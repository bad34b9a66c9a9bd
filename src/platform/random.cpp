/*
 * Seeds the shared generator from the high-resolution clock's current tick count.
 */
#include "platform/random.h"

#include <chrono>

void SeedRandomFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The cast keeps the count's low 32 bits, which change fastest.
    RandSeed() = static_cast<std::uint32_t>(ticks);
}
