// The window driven through thousands of random user actions by the backend's driver: on the
// fake backend, and on the Win32 window under wine. Each action is judged by the rules that
// hold whatever came before.
#include "driven_user.h"
#include "window_judge.h"

#include "current_folder.h"
#include "utf8_text.h"
#include "window_table_test.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 7;
constexpr int defaultActionCount = 30000;

// TAMREL_RANDOM_SEED replays or explores another sequence; TAMREL_RANDOM_ACTIONS sets how many.
std::uint64_t seed() {
    const char* chosen = std::getenv("TAMREL_RANDOM_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : defaultSeed;
}

int actionCount() {
    const char* chosen = std::getenv("TAMREL_RANDOM_ACTIONS");
    return chosen ? std::atoi(chosen) : defaultActionCount;
}

class DrivenRandomUse : public WindowTable {
protected:
    void perform(const DrivenAction& action) {
        switch (action.kind) {
        case DrivenAction::Kind::type:
            driver->type(encodedUtf8(std::u32string(1, action.character)));
            break;
        case DrivenAction::Kind::key:
            driver->press(action.key, action.modifiers);
            break;
        case DrivenAction::Kind::clickField:
            driver->click(*fields()[static_cast<std::size_t>(action.field - 1)]);
            break;
        case DrivenAction::Kind::clickVisibleButton:
            driver->click(form->Button1->Visible() ? *form->Button1 : *form->Button2);
            break;
        case DrivenAction::Kind::paste:
            driver->setClipboard(action.text);
            driver->press(Key::Insert, Shift);
            break;
        }
        driver->settle();
    }

    // The actions are drawn again from the seed rather than kept.
    void report(std::uint64_t usedSeed, int performed,
                const std::vector<std::string>& broken) const {
        std::string message = "seed " + std::to_string(usedSeed) + ", after action " +
                              std::to_string(performed) + ":\n";
        for (const std::string& rule : broken)
            message += "  broken: " + rule + "\n";
        message += "actions:\n";
        DrivenUser replay(usedSeed);
        for (int i = 1; i <= performed; ++i)
            message += "  " + std::to_string(i) + " " + describe(replay.next()) + "\n";
        ADD_FAILURE() << message;
    }
};

TEST_F(DrivenRandomUse, ThousandsOfRandomActionsKeepEveryWindowRule) {
    // F1 finds a help file, so that it always opens that by name.
    const CurrentFolderWith helpHere("Tamrel.hlp");
    const std::uint64_t usedSeed = seed();
    const int count = actionCount();
    DrivenUser user(usedSeed);
    WindowJudge judge(*form, *desktop, *driver);
    for (int i = 0; i < count; ++i) {
        const DrivenAction action = user.next();
        judge.beforeAction();
        perform(action);
        const std::vector<std::string> broken = judge.afterAction(factsOf(action));
        if (HasFailure() || !broken.empty()) {
            report(usedSeed, i + 1, broken);
            return;
        }
    }
    std::cout << "seed " << usedSeed << ": " << count << " actions, " << judge.calculations()
              << " calculations (" << judge.severeCalculations() << " severe), "
              << judge.failedCalculations() << " failed, " << judge.fieldErrors()
              << " field errors\n";
    // A run that never calculates or fails would judge little.
    EXPECT_GE(judge.calculations(), count / 300);
    EXPECT_GE(judge.severeCalculations(), count / 3000);
    EXPECT_GE(judge.failedCalculations(), count / 300);
    EXPECT_GE(judge.fieldErrors(), count / 300);
}

} // namespace
