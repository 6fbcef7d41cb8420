#pragma once

#include "platform/controls/button.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/labeled_edit.h"
#include "platform/controls/main_menu.h"
#include "platform/controls/panel.h"

#include "leukogram/intoxication_index.h"

#include <array>
#include <optional>
#include <string>

// The calculator's one window: the eight fields of the leukogram, the index and hint
// texts, the Calculate and Clear buttons, and the menu.
class TForm1 : public TForm {
public:
    TForm1();

    TPanel* Panel1;
    TLabel* Label1;
    TLabel* Label2;
    TLabeledEdit* LabeledEdit1;
    TLabeledEdit* LabeledEdit2;
    TLabeledEdit* LabeledEdit3;
    TLabeledEdit* LabeledEdit4;
    TLabeledEdit* LabeledEdit5;
    TLabeledEdit* LabeledEdit6;
    TLabeledEdit* LabeledEdit7;
    TLabeledEdit* LabeledEdit8;
    TPanel* Panel2;
    TButton* Button2;
    TButton* Button1;
    TMainMenu* MainMenu1;
    TMenuItem* N1;
    TMenuItem* N2;
    TMenuItem* N3;
    TMenuItem* N4;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button1Enter(TObject* Sender);
    void Button2Click(TObject* Sender);
    void LabeledEdit2Enter(TObject* Sender);
    void LabeledEdit3Enter(TObject* Sender);
    void LabeledEdit4Enter(TObject* Sender);
    void LabeledEdit5Enter(TObject* Sender);
    void LabeledEdit6Enter(TObject* Sender);
    void LabeledEdit7Enter(TObject* Sender);
    void LabeledEdit8Enter(TObject* Sender);
    void LabeledEdit1KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit2KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit3KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit4KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit5KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit6KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit7KeyPress(TObject* Sender, TKeyChar& Key);
    void LabeledEdit8KeyPress(TObject* Sender, TKeyChar& Key);
    void N2Click(TObject* Sender);
    void N3Click(TObject* Sender);
    void N4Click(TObject* Sender);

private:
    void createComponents();
    void bindEvents();
    std::array<TLabeledEdit*, 8> fields() const;
    leukogram::FieldTexts fieldTexts() const;
    // The hint for entering `field`; when an earlier field cannot be read, the field error
    // message instead, then the focus goes back one field, and nullopt.
    std::optional<std::string> fieldHint(int field);
    void filterKey(TKeyChar& Key, TWinControl* next);
    TWinControl* visibleButton() const;
};

extern TForm1* Form1;
