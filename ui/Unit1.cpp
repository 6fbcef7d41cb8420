#include "ui/Unit1.h"

#include "leukogram/entry_guidance.h"
#include "leukogram/failure.h"
#include "leukogram/key_filter.h"
#include "leukogram/window_texts.h"

#include "platform/controls/application.h"
#include "platform/desktop/shell.h"
#include "platform/rules/decimal_separator.h"
#include "platform/rules/dialogs.h"

TForm1* Form1 = nullptr;

namespace {
const std::string databaseProgram = "vosta.exe";
const std::string helpFile = "tamrel.hlp";
} // namespace

// The order matters: bindEvents and FormCreate both use the controls that createComponents makes.
TForm1::TForm1() {
    createComponents();
    bindEvents();
    FormCreate(this);
}

// Also bound as the OnEnter handler of LabeledEdit1, so returning to the first field shows its
// hint again.
void TForm1::FormCreate(TObject*) {
    Label2->SetCaption(leukogram::enterHint(1, fieldTexts(), DecimalSeparator()));
}

// A Failure returns before anything on the window has changed, so the entry state and the typed
// texts stay as they were.
void TForm1::Button1Click(TObject*) {
    leukogram::Calculation result;
    try {
        result = leukogram::calculate(fieldTexts(), DecimalSeparator());
    } catch (const leukogram::Failure&) {
        ShowMessage(std::string(leukogram::inputErrorMessage));
        return;
    }
    if (result.sumWarning)
        Label2->SetCaption(*result.sumWarning);
    Label1->SetCaption(result.indexLine);
    // From here visibleButton gives Button2. It is shown before it receives the focus.
    Button1->Hide();
    Button2->Show();
    Button2->SetFocus();
    if (result.severe) {
        Label1->SetFontColor(clRed);
        MessageBeep();
    }
}

void TForm1::Button1Enter(TObject*) {
    Label2->SetCaption("");
}

// The focus moves last because entering LabeledEdit1 runs FormCreate, which writes the first hint
// to Label2. Clearing Label2 after that would wipe the hint, and the fields must already be empty
// when it is worked out.
void TForm1::Button2Click(TObject*) {
    Label1->SetCaption(leukogram::instructionText);
    for (TLabeledEdit* field : fields())
        field->SetText("");
    Label1->SetFontColor(clNavy);
    Label2->SetCaption("");
    Button1->Show();
    Button2->Hide();
    LabeledEdit1->SetFocus();
}

// Without a hint Label2 is left alone, as fieldHint has then already sent the focus to the field
// before. The other field handlers follow the same rule.
void TForm1::LabeledEdit2Enter(TObject*) {
    if (auto hint = fieldHint(2))
        Label2->SetCaption(*hint);
}

void TForm1::LabeledEdit3Enter(TObject*) {
    if (auto hint = fieldHint(3))
        Label2->SetCaption(*hint);
}

void TForm1::LabeledEdit4Enter(TObject*) {
    if (auto hint = fieldHint(4))
        Label2->SetCaption(*hint);
}

// The note replaces the instructions in Label1 only when the field may be entered;
// LabeledEdit6Enter puts the instructions back.
void TForm1::LabeledEdit5Enter(TObject*) {
    if (auto hint = fieldHint(5)) {
        Label1->SetCaption(leukogram::plasmaCellNote);
        Label2->SetCaption(*hint);
    }
}

void TForm1::LabeledEdit6Enter(TObject*) {
    if (auto hint = fieldHint(6)) {
        Label2->SetCaption(*hint);
        Label1->SetCaption(leukogram::instructionText);
    }
}

void TForm1::LabeledEdit7Enter(TObject*) {
    if (auto hint = fieldHint(7))
        Label2->SetCaption(*hint);
}

void TForm1::LabeledEdit8Enter(TObject*) {
    if (auto hint = fieldHint(8))
        Label2->SetCaption(*hint);
}

void TForm1::LabeledEdit1KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit2);
}
void TForm1::LabeledEdit2KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit3);
}
void TForm1::LabeledEdit3KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit4);
}
void TForm1::LabeledEdit4KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit5);
}
void TForm1::LabeledEdit5KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit6);
}
void TForm1::LabeledEdit6KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit7);
}
void TForm1::LabeledEdit7KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, LabeledEdit8);
}
// In the result state Calculate is hidden, so Enter goes on to Clear.
void TForm1::LabeledEdit8KeyPress(TObject*, TKeyChar& Key) {
    filterKey(Key, visibleButton());
}

void TForm1::N2Click(TObject*) {
    ShellOpen(databaseProgram);
}

// Where no tamrel.hlp is found, the user guide the program is built with (the application's
// help file) opens instead of nothing.
void TForm1::N3Click(TObject*) {
    if (ShellFinds(helpFile))
        ShellOpen(helpFile);
    else
        Application->HelpContext(0);
}

void TForm1::N4Click(TObject*) {
    Close();
}

// Index i holds field i + 1. fieldTexts, fieldHint and bindEvents all rely on this order.
std::array<TLabeledEdit*, 8> TForm1::fields() const {
    return {LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4,
            LabeledEdit5, LabeledEdit6, LabeledEdit7, LabeledEdit8};
}

leukogram::FieldTexts TForm1::fieldTexts() const {
    leukogram::FieldTexts texts;
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i)
        texts[i] = all[i]->Text();
    return texts;
}

std::optional<std::string> TForm1::fieldHint(int field) {
    try {
        return leukogram::enterHint(field, fieldTexts(), DecimalSeparator());
    } catch (const leukogram::Failure&) {
        ShowMessage(std::string(leukogram::fieldErrorMessage));
        // Field n sits at index n - 1, so the one before it is at n - 2: for field 5 this is index
        // 3, LabeledEdit4. The field must therefore be 2 or more. The focus change runs that
        // field's own OnEnter handler, which makes its own check.
        fields()[static_cast<std::size_t>(field - 2)]->SetFocus();
        return std::nullopt;
    }
}

void TForm1::filterKey(TKeyChar& Key, TWinControl* next) {
    const leukogram::KeyDecision decision = leukogram::filterKey(Key, DecimalSeparator());
    // Key is a reference to the caller's key, so this assignment is how the filter changes or
    // drops what was typed.
    Key = decision.key;
    if (decision.enter)
        next->SetFocus();
}

// Button1Click and Button2Click always swap the two buttons together, so testing one of them is
// enough.
TWinControl* TForm1::visibleButton() const {
    return Button1->Visible() ? static_cast<TWinControl*>(Button1) : Button2;
}
