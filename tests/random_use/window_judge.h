#pragma once

#include "recording_desktop.h"
#include "window_driver.h"

#include "leukogram/intoxication_index.h"
#include "ui/Unit1.h"

#include <string>
#include <vector>

// What the judge needs to know of an action: whether it may bring any character into a field
// (a paste does), and which command it asks the desktop for.
struct ActionFacts {
    enum class Command { none, databaseProgram, help };
    bool pastes = false;
    Command command = Command::none;
};

// Judges the window after each action by the rules that hold whatever was done before: the
// state, the texts and colour of Label1 and Label2, the message boxes, the focus, and what a
// calculation, Clear or entering a field must have left behind. Each action's boxes, sounds and
// open requests are taken off the recorder once judged.
class WindowJudge {
public:
    // The focus and the colours as `driver` reads them from the toolkit.
    WindowJudge(TForm1& form, RecordingDesktop& desktop, const WindowDriver& driver)
        : form_(form)
        , desktop_(desktop)
        , driver_(driver) {}

    // Notes what the rules after the action depend on.
    void beforeAction();
    // The rules the window breaks after `action`; none when it keeps them all.
    std::vector<std::string> afterAction(const ActionFacts& action);

    int calculations() const { return calculations_; }
    int severeCalculations() const { return severeCalculations_; }
    int failedCalculations() const { return failedCalculations_; }
    int fieldErrors() const { return fieldErrors_; }

private:
    bool resultState() const;
    void judgeStateAndFocus(std::vector<std::string>& broken) const;
    void judgeMessages(std::vector<std::string>& broken);
    void judgeLabels(std::vector<std::string>& broken) const;
    void judgeCalculation(std::vector<std::string>& broken);
    void judgeClear(std::vector<std::string>& broken) const;
    void judgeEnteredControl(std::vector<std::string>& broken) const;
    // Only pasting brings other characters into a field.
    void judgeTypedCharacters(const ActionFacts& action, std::vector<std::string>& broken) const;
    void judgeDesktopRequests(const ActionFacts& action, std::vector<std::string>& broken) const;

    TForm1& form_;
    RecordingDesktop& desktop_;
    const WindowDriver& driver_;
    bool wasResult_ = false;
    TWinControl* wasActive_ = nullptr;
    leukogram::FieldTexts textsBefore_{};
    // Whether the calculation on show was severe; its colour stays until Clear.
    bool severe_ = false;
    bool fieldErrorShown_ = false;
    int calculations_ = 0;
    int severeCalculations_ = 0;
    int failedCalculations_ = 0;
    int fieldErrors_ = 0;
};
