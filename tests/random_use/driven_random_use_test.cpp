// The window driven through thousands of random user actions by the backend's driver: on the
// fake backend, on the Win32 window under wine and on the page in headless Chromium. Each
// action is judged by the rules that hold whatever came before.
#include "driven_user.h"
#include "judged_run.h"
#include "window_judge.h"

#include "current_folder.h"
#include "platform/rules/utf8_text.h"
#include "window_table_test.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 7;
constexpr int defaultActionCount = 30000;

// TAMREL_RANDOM_ACTIONS sets how many.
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
};

TEST_F(DrivenRandomUse, ThousandsOfRandomActionsKeepEveryWindowRule) {
    // F1 finds a help file, so that it always opens that by name.
    const CurrentFolderWith helpHere("Tamrel.hlp");
    const int count = actionCount();
    WindowJudge judge(*form, *desktop, *driver);
    if (!judgedRun<DrivenUser, DrivenAction>(
            chosenSeed(defaultSeed), count, judge,
            [this](const DrivenAction& action) { perform(action); }, factsOf))
        return;
    // A run that never calculates or fails would judge little.
    EXPECT_GE(judge.calculations(), count / 300);
    EXPECT_GE(judge.severeCalculations(), count / 3000);
    EXPECT_GE(judge.failedCalculations(), count / 300);
    EXPECT_GE(judge.fieldErrors(), count / 300);
}

} // namespace
