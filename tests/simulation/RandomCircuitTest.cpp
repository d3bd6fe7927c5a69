#include "support/RandomCircuit.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// A whole number from the environment, or the default.
long long setting(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    return end && *end == '\0' && v > 0 ? v : fallback;
}

// Random circuits from the whole catalogue, run with presses, releases,
// position changes, deletions, starts and stops (see
// tests/support/RandomCircuit.h for what is checked). A few seeds run with
// every test run, under the sanitizers too; scripts/random-circuits runs
// many more through the variables below.
TEST(RandomCircuitTest, RunsStayAFixedPointOfTheFloodAndStopsLeaveTheEditState)
{
    const long long first = setting("RELAYSIM_RANDOM_FIRST_SEED", 1);
    const long long seeds = setting("RELAYSIM_RANDOM_SEEDS", 12);
    const int components = static_cast<int>(setting("RELAYSIM_RANDOM_COMPONENTS", 60));
    // Shrinking takes a while: the first few failures are shrunk and
    // described, the others only named.
    int described = 0;
    for (long long seed = first; seed < first + seeds; ++seed) {
        const randomcircuit::Script script = randomcircuit::generate(static_cast<std::uint64_t>(seed), components);
        const std::optional<randomcircuit::Failure> failure = randomcircuit::run(script);
        if (!failure)
            continue;
        if (described++ >= 3) {
            ADD_FAILURE() << "seed " << seed << ": " << failure->what.toStdString();
            continue;
        }
        const randomcircuit::Script small = randomcircuit::shrink(script, *failure);
        const std::optional<randomcircuit::Failure> again = randomcircuit::run(small);
        ADD_FAILURE() << "seed " << seed << " fails the " << failure->check.toStdString() << " check: "
                      << failure->what.toStdString() << "\nA smaller circuit that fails it:\n"
                      << randomcircuit::describe(small, again).toStdString();
    }
}

} // namespace
