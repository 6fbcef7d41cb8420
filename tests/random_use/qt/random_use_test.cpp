#include "judged_run.h"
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

// What the judge needs to know of a Qt action.
ActionFacts factsOf(const UserAction& action) {
    ActionFacts facts;
    const bool key = action.kind == UserAction::Kind::key;
    facts.pastes = action.kind == UserAction::Kind::paste ||
                   (key && action.key == Qt::Key_Insert && action.modifiers == Qt::ShiftModifier);
    if (key && action.key == Qt::Key_B && action.modifiers == Qt::ControlModifier)
        facts.command = ActionFacts::Command::databaseProgram;
    if (key && action.key == Qt::Key_F1 && action.modifiers == Qt::NoModifier)
        facts.command = ActionFacts::Command::help;
    return facts;
}

class RandomUse : public WindowTest {
protected:
    void perform(const UserAction& action);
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

TEST_F(RandomUse, TensOfThousandsOfRandomActionsKeepEveryWindowRuleAndPeakMemoryFlat) {
    // F1 finds a help file, so that it always opens that by name.
    const CurrentFolderWith helpHere("Tamrel.hlp");
    const std::unique_ptr<WindowDriver> driver = makeWindowDriver(*form);
    WindowJudge judge(*form, *desktop, *driver);
    std::size_t peakAfterWarmUp = 0;
    if (!judgedRun<RandomUser, UserAction>(
            chosenSeed(defaultSeed), actionCount, judge,
            [this](const UserAction& action) { perform(action); }, factsOf,
            [&](int done) {
                if (done == warmUpActions)
                    peakAfterWarmUp = peakResidentKilobytes();
            }))
        return;
    const std::size_t peakAtEnd = peakResidentKilobytes();
    std::cout << "peak memory " << peakAfterWarmUp << " kB after " << warmUpActions << " actions, "
              << peakAtEnd << " kB at the end\n";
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
