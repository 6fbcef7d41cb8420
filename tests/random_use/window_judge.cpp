#include "window_judge.h"

#include "window_lines.h"

#include "leukogram/entry_guidance.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/window_texts.h"
#include "platform/controls/application.h"
#include "platform/desktop/shell.h"
#include "platform/rules/decimal_separator.h"
#include "platform/rules/utf8_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr Rgb navy{0, 0, 128};
constexpr Rgb red{255, 0, 0};

// The index is the field number less one, which textsOf and fieldNumber build on: LabeledEdit3 at
// index 2 is field 3.
std::array<TLabeledEdit*, 8> fieldsOf(const TForm1& form) {
    return {form.LabeledEdit1, form.LabeledEdit2, form.LabeledEdit3, form.LabeledEdit4,
            form.LabeledEdit5, form.LabeledEdit6, form.LabeledEdit7, form.LabeledEdit8};
}

leukogram::FieldTexts textsOf(const TForm1& form) {
    leukogram::FieldTexts texts;
    const auto fields = fieldsOf(form);
    for (std::size_t i = 0; i < fields.size(); ++i)
        texts[i] = fields[i]->Text();
    return texts;
}

// The field number (1 to 8) of a control, or 0 for a button.
int fieldNumber(const TForm1& form, const TWinControl* control) {
    const auto fields = fieldsOf(form);
    const auto found = std::find(fields.begin(), fields.end(), control);
    return found == fields.end() ? 0 : static_cast<int>(found - fields.begin()) + 1;
}

// Turns the exception for a leukogram that cannot be calculated into an empty result, so that the
// rules can ask whether it can be.
std::optional<leukogram::Calculation> calculation(const TForm1& form) {
    try {
        return leukogram::calculate(textsOf(form), DecimalSeparator());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> hintOf(int field, const TForm1& form) {
    try {
        return leukogram::enterHint(field, textsOf(form), DecimalSeparator());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// Button2, Clear, stands for the state: visible means that a result is shown.
bool WindowJudge::resultState() const {
    return form_.Button2->Visible();
}

void WindowJudge::beforeAction() {
    wasResult_ = resultState();
    wasActive_ = form_.ActiveControl();
    textsBefore_ = textsOf(form_);
}

std::vector<std::string> WindowJudge::afterAction(const ActionFacts& action) {
    std::vector<std::string> broken;
    // The order matters: judgeMessages sets fieldErrorShown_ for judgeEnteredControl, and
    // judgeCalculation sets severe_ for judgeLabels.
    judgeStateAndFocus(broken);
    judgeMessages(broken);
    judgeCalculation(broken);
    judgeClear(broken);
    judgeLabels(broken);
    judgeEnteredControl(broken);
    judgeTypedCharacters(action, broken);
    judgeDesktopRequests(action, broken);
    // Each action is judged by its own requests only, so the records start empty for the next.
    desktop_.messages.clear();
    desktop_.sounds = 0;
    desktop_.opened.clear();
    desktop_.help.clear();
    return broken;
}

void WindowJudge::judgeStateAndFocus(std::vector<std::string>& broken) const {
    if (form_.Button1->Visible() == form_.Button2->Visible())
        broken.push_back("exactly one of Button1 and Button2 is visible");
    const TWinControl* active = form_.ActiveControl();
    if (!active || !active->Visible() || !driver_.hasFocus(*active))
        broken.push_back("the focus is on a visible control, the form's active one");
}

void WindowJudge::judgeMessages(std::vector<std::string>& broken) {
    fieldErrorShown_ = false;
    for (const RecordingDesktop::Message& message : desktop_.messages) {
        if (message.icon == MessageIcon::Error)
            broken.push_back("no exception escapes a handler: " + message.text);
        else if (message.title != Application->Title())
            broken.push_back("a message box carries the application title");
        else if (message.text == leukogram::fieldErrorMessage) {
            fieldErrorShown_ = true;
            ++fieldErrors_;
        } else if (message.text != leukogram::inputErrorMessage)
            broken.push_back("a message box carries one of the two fixed messages: " +
                             message.text);
    }
}

void WindowJudge::judgeCalculation(std::vector<std::string>& broken) {
    const bool inputError =
        std::any_of(desktop_.messages.begin(), desktop_.messages.end(), [](const auto& message) {
            return message.text == leukogram::inputErrorMessage;
        });
    if (inputError) {
        ++failedCalculations_;
        // A failed calculation is expected to leave the fields alone, so calculating them again
        // here must fail too; a result would mean that the message was wrong.
        if (wasResult_ || resultState() || calculation(form_) ||
            form_.ActiveControl() != form_.Button1)
            broken.push_back("a failed calculation leaves the entry state, the focus on "
                             "Calculate, and only a leukogram that cannot be calculated does");
    }
    // A calculation has happened only if the window went from the entry state to a result in this
    // action; otherwise there must be no sound.
    if (wasResult_ || !resultState()) {
        if (desktop_.sounds != 0)
            broken.push_back("only a severe calculation sounds");
        return;
    }
    const std::optional<leukogram::Calculation> expected = calculation(form_);
    ++calculations_;
    if (!expected) {
        broken.push_back("only a leukogram that can be calculated gets a result");
        return;
    }
    // Kept beyond this action, since the result and its colour stay until Clear.
    severe_ = expected->severe;
    severeCalculations_ += severe_ ? 1 : 0;
    if (form_.Label1->Caption() != expected->indexLine ||
        form_.Label2->Caption() != expected->sumWarning.value_or(""))
        broken.push_back("a calculation shows its index line and sum warning");
    if (desktop_.sounds != (severe_ ? 1 : 0))
        broken.push_back("a severe calculation sounds once, another not at all");
    if (form_.ActiveControl() != form_.Button2)
        broken.push_back("a calculation puts the focus on Clear");
}

void WindowJudge::judgeClear(std::vector<std::string>& broken) const {
    // Going from a result back to the entry state is what marks a Clear.
    if (!wasResult_ || resultState())
        return;
    const auto texts = textsOf(form_);
    const bool empty = std::all_of(texts.begin(), texts.end(),
                                   [](const std::string& text) { return text.empty(); });
    if (!empty || form_.Label1->Caption() != leukogram::instructionText ||
        form_.Label2->Caption() != firstFieldHint || form_.ActiveControl() != form_.LabeledEdit1)
        broken.push_back("Clear empties the fields, shows the instruction and the field-1 hint "
                         "and puts the focus in field 1");
}

void WindowJudge::judgeLabels(std::vector<std::string>& broken) const {
    const std::string label1 = form_.Label1->Caption();
    const char separator = DecimalSeparator();
    const bool guidance =
        label1 == leukogram::instructionText || label1 == leukogram::plasmaCellNote;
    const bool result = resultState();
    // Entering field 5 or 6 replaces the result line by guidance while the result state lasts, so
    // both kinds of text are right here.
    if (result) {
        const Frame line = severe_ ? severeLine : indexLine;
        if (!guidance && !holdsIndexText(label1, line, separator))
            broken.push_back("Label1 holds the instruction, the plasma-cell note or the line of "
                             "the calculation shown");
    } else if (!guidance) {
        broken.push_back("Label1 holds the instruction or the plasma-cell note before a "
                         "calculation");
    }
    // Judged apart from the text: a severe result stays red even when guidance has replaced its
    // line.
    if (driver_.textColour(*form_.Label1) != (result && severe_ ? red : navy))
        broken.push_back("Label1 is red exactly while a severe calculation is shown, navy "
                         "otherwise");
    if (!isLabel2Text(form_.Label2->Caption(), separator))
        broken.push_back("Label2 holds nothing, a hint or the sum warning: " +
                         form_.Label2->Caption());
}

void WindowJudge::judgeEnteredControl(std::vector<std::string>& broken) const {
    TWinControl* active = form_.ActiveControl();
    // Without a field error only a change of control counts as entering. After an error the same
    // control counts too, since the focus can come back to where it was. A calculation or Clear
    // changes the state and has its own rules for focus and labels.
    if (!active || (active == wasActive_ && !fieldErrorShown_) || wasResult_ != resultState())
        return;
    if (active == form_.Button1 && !form_.Label2->Caption().empty())
        broken.push_back("entering Calculate empties Label2");
    const int field = fieldNumber(form_, active);
    if (field == 0) {
        if (fieldErrorShown_)
            broken.push_back("a field error sends the focus back to a field");
        return;
    }
    // A field's hint depends on the fields before it: after an error that ends in field 3, the
    // hint for 3 must work and the one for 4 must fail.
    const std::optional<std::string> hint = hintOf(field, form_);
    if (!hint) {
        broken.push_back("the focus stays only in a field whose earlier fields can be read");
        return;
    }
    if (form_.Label2->Caption() != *hint)
        broken.push_back("entering field " + std::to_string(field) + " shows its hint");
    // Going back stops at the first field whose hint works, so the one after it fails.
    if (fieldErrorShown_ && (field == 8 || hintOf(field + 1, form_)))
        broken.push_back("a field error sends the focus back to the first field it can enter");
    const std::string label1 = form_.Label1->Caption();
    if ((field == 5 && label1 != leukogram::plasmaCellNote) ||
        (field == 6 && label1 != leukogram::instructionText))
        broken.push_back("entering field 5 shows the plasma-cell note, field 6 the instruction");
}

void WindowJudge::judgeTypedCharacters(const ActionFacts& action,
                                       std::vector<std::string>& broken) const {
    // Pasted text may bring in other characters, and they can stay in the field; later actions are
    // therefore compared with the text just before them.
    if (action.pastes)
        return;
    const std::u32string admitted =
        U"0123456789" + std::u32string(1, static_cast<char32_t>(DecimalSeparator()));
    const leukogram::FieldTexts texts = textsOf(form_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each character of the new text is crossed off against an equal one of the old; what
        // finds no partner was added. From "6x" to "6x5" only '5' is new, and admitted, while a
        // second 'x' would break the rule. Decoding first makes a Cyrillic letter one character,
        // not two bytes. Deleting or moving characters breaks nothing.
        std::u32string remaining = decodedUtf8(textsBefore_[i]);
        for (const char32_t c : decodedUtf8(texts[i])) {
            const std::size_t at = remaining.find(c);
            if (at != std::u32string::npos)
                remaining.erase(at, 1);
            else if (admitted.find(c) == std::u32string::npos) {
                broken.push_back("a key adds to a field only digits and the separator: field " +
                                 std::to_string(i + 1) + " holds \"" + texts[i] + "\"");
                return;
            }
        }
    }
}

void WindowJudge::judgeDesktopRequests(const ActionFacts& action,
                                       std::vector<std::string>& broken) const {
    // Stays empty for other actions, so that a file opened then breaks the rule; comparing whole
    // lists also catches a file opened twice.
    std::vector<std::string> expected;
    bool applicationHelp = false;
    if (action.command == ActionFacts::Command::databaseProgram)
        expected = {"vosta.exe"};
    // Where tamrel.hlp cannot be found (a page sees no files), the application's help opens.
    if (action.command == ActionFacts::Command::help) {
        applicationHelp = !ShellFinds("tamrel.hlp");
        if (!applicationHelp)
            expected = {"tamrel.hlp"};
    }
    // Exactly one request counts, with the application's own help file and context 0; where this
    // help is not expected, the list must be empty.
    const bool helpAsked = desktop_.help.size() == 1 &&
                           desktop_.help[0].file == Application->HelpFile &&
                           desktop_.help[0].context == 0;
    if (desktop_.opened != expected || (applicationHelp ? !helpAsked : !desktop_.help.empty()))
        broken.push_back("only Ctrl+B and F1 ask the desktop for a file or the help, each its own");
}
