#include "peak_memory.h"
#include "user_action.h"
#include "window_judge.h"

#include "current_folder.h"
#include "window_fixture.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t defaultSeed = 5;
constexpr int actionCount = 30000;
constexpr int warmUpActions = 3000;
// Peak memory may grow this much after the warm-up (it grows by less than 100 kB here); a leak
// of 160 bytes per action would break it.
constexpr std::size_t peakGrowthBoundKilobytes = 4 * 1024;

// TAMREL_RANDOM_SEED replays or explores another sequence.
std::uint64_t seed() {
    const char* chosen = std::getenv("TAMREL_RANDOM_SEED");
    return chosen ? std::strtoull(chosen, nullptr, 10) : defaultSeed;
}

class RandomUse : public WindowTest {
protected:
    void perform(const UserAction& action);
    void report(std::uint64_t usedSeed, int performed,
                const std::vector<std::string>& broken) const;
};

void RandomUse::perform(const UserAction& action) {
    desktop->realBoxes = action.realBoxes;
    switch (action.kind) {
    case UserAction::Kind::type:
        type(QString::fromUcs4(&action.character, 1));
        break;
    case UserAction::Kind::key:
        press(action.key, action.modifiers);
        break;
    case UserAction::Kind::chord:
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), action.key,
                            QString::fromUcs4(&action.character, 1), action.modifiers);
        break;
    case UserAction::Kind::clickField:
        click(fields()[static_cast<std::size_t>(action.field - 1)]);
        break;
    case UserAction::Kind::clickVisibleButton:
        click(form->Button1->Visible() ? form->Button1 : form->Button2);
        break;
    case UserAction::Kind::paste:
        QGuiApplication::clipboard()->setText(QString::fromStdString(action.text));
        press(Qt::Key_Insert, Qt::ShiftModifier);
        break;
    }
    // What a user's next key waits for: posted events, the window coming back from a box.
    QCoreApplication::processEvents();
}

// The actions are drawn again from the seed rather than kept, so that keeping them does not
// show up as growing memory.
void RandomUse::report(std::uint64_t usedSeed, int performed,
                       const std::vector<std::string>& broken) const {
    std::string message =
        "seed " + std::to_string(usedSeed) + ", after action " + std::to_string(performed) + ":\n";
    for (const std::string& rule : broken)
        message += "  broken: " + rule + "\n";
    message += "actions:\n";
    RandomUser replay(usedSeed);
    for (int i = 1; i <= performed; ++i)
        message += "  " + std::to_string(i) + " " + describe(replay.next()) + "\n";
    ADD_FAILURE() << message;
}

TEST_F(RandomUse, TensOfThousandsOfRandomActionsKeepEveryWindowRuleAndPeakMemoryFlat) {
    // F1 finds a help file, so that it always opens that by name.
    const CurrentFolderWith helpHere("Tamrel.hlp");
    const std::uint64_t usedSeed = seed();
    RandomUser user(usedSeed);
    WindowJudge judge(*form, *desktop);
    std::size_t peakAfterWarmUp = 0;
    for (int i = 0; i < actionCount; ++i) {
        const UserAction action = user.next();
        judge.beforeAction();
        perform(action);
        const std::vector<std::string> broken = judge.afterAction(action);
        if (HasFailure() || !broken.empty()) {
            report(usedSeed, i + 1, broken);
            return;
        }
        if (i + 1 == warmUpActions)
            peakAfterWarmUp = peakResidentKilobytes();
    }
    const std::size_t peakAtEnd = peakResidentKilobytes();
    std::cout << "seed " << usedSeed << ": " << actionCount << " actions, " << judge.calculations()
              << " calculations (" << judge.severeCalculations() << " severe), "
              << judge.failedCalculations() << " failed, " << judge.fieldErrors()
              << " field errors; peak memory " << peakAfterWarmUp << " kB after " << warmUpActions
              << " actions, " << peakAtEnd << " kB at the end\n";
    // A run that never calculates or fails would judge little.
    EXPECT_GE(judge.calculations(), 100);
    EXPECT_GE(judge.severeCalculations(), 10);
    EXPECT_GE(judge.failedCalculations(), 100);
    EXPECT_GE(judge.fieldErrors(), 100);
    if (memoryGrowsByDesign)
        std::cout << "peak memory not judged under AddressSanitizer\n";
    else
        EXPECT_LE(peakAtEnd, peakAfterWarmUp + peakGrowthBoundKilobytes);
}

} // namespace
