#pragma once

#include "window_judge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

// The seed of a run: TAMREL_RANDOM_SEED replays or explores another sequence.
inline std::uint64_t chosenSeed(std::uint64_t byDefault) {
    const char* chosen = std::getenv("TAMREL_RANDOM_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : byDefault;
}

// Draws `count` actions from User(seed), performs and judges each, and calls `after` with the
// number done. At the first broken rule (or failed assertion) it fails with the rules broken
// and the actions, drawn again from the seed rather than kept, so that keeping them does not
// show up as growing memory; false then.
template <class User, class Action>
bool judgedRun(std::uint64_t seed, int count, WindowJudge& judge,
               const std::function<void(const Action&)>& perform,
               const std::function<ActionFacts(const Action&)>& factsOf,
               const std::function<void(int)>& after = {}) {
    User user(seed);
    for (int i = 1; i <= count; ++i) {
        const Action action = user.next();
        judge.beforeAction();
        perform(action);
        const std::vector<std::string> broken = judge.afterAction(factsOf(action));
        if (testing::Test::HasFailure() || !broken.empty()) {
            std::string message =
                "seed " + std::to_string(seed) + ", after action " + std::to_string(i) + ":\n";
            for (const std::string& rule : broken)
                message += "  broken: " + rule + "\n";
            message += "actions:\n";
            User replay(seed);
            for (int k = 1; k <= i; ++k)
                message += "  " + std::to_string(k) + " " + describe(replay.next()) + "\n";
            ADD_FAILURE() << message;
            return false;
        }
        if (after)
            after(i);
    }
    std::cout << "seed " << seed << ": " << count << " actions, " << judge.calculations()
              << " calculations (" << judge.severeCalculations() << " severe), "
              << judge.failedCalculations() << " failed, " << judge.fieldErrors()
              << " field errors\n";
    return true;
}
