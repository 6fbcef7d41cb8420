// The window's design: every control with its place, size, font, colour and caption, the
// tab order and the menu, at 96 dots per inch.
#include "ui/Unit1.h"
#include "ui/field_places.h"

#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"

#include <string>

namespace {

// The single place that names the typeface; callers vary only height, weight, underline and
// colour.
TFont designFont(int height, bool bold, bool underline, TColor color) {
    return TFont{"MS Sans Serif", height, bold, underline, color};
}

} // namespace

// Must run before anything else touches the controls, since the member pointers have no value
// until they are assigned here. Each panel is made before the controls that take it as their
// parent.
void TForm1::createComponents() {
    SetCaption("Расчет индекса интоксикации Каль-Калифа");
    SetPosition(356, 216);
    SetClientSize(447, 263);
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetColor(clBtnFace);
    SetFont(designFont(11, false, false, clWindowText));

    Panel1 = new TPanel(ClientArea());
    Panel1->SetName("Panel1");
    Panel1->SetBounds(0, 0, 447, 185);
    Panel1->SetBevels(bvLowered, bvRaised);

    Label1 = new TLabel(Panel1);
    Label1->SetName("Label1");
    Label1->SetBounds(224, 8, 209, 153);
    Label1->SetWordWrap(true);
    Label1->SetFont(designFont(13, true, false, clNavy));
    Label1->SetCaption(leukogram::instructionText);
    Label1->SetSelectableByMouse(true);

    Label2 = new TLabel(Panel1);
    Label2->SetName("Label2");
    Label2->SetBounds(224, 128, 209, 49);
    Label2->SetWordWrap(true);
    Label2->SetFont(designFont(11, true, true, clNavy));
    Label2->SetSelectableByMouse(true);
    // Label1 covers rows 8 to 160 and Label2 starts at row 128 in the same columns, so they share
    // 33 rows. Label2 has to lie on top for its hint or warning to be seen there.
    Label2->BringToFront();

    // Holds the addresses of the member pointers so that the loop can assign them. The array from
    // fields() would not do, as it holds copies of the pointers, which are not yet set.
    std::array<TLabeledEdit**, 8> edits{&LabeledEdit1, &LabeledEdit2, &LabeledEdit3, &LabeledEdit4,
                                        &LabeledEdit5, &LabeledEdit6, &LabeledEdit7, &LabeledEdit8};
    for (std::size_t i = 0; i < edits.size(); ++i) {
        // One index runs through three tables: i = 0 takes fieldPlaces[0] and leukogram::fields[0]
        // and makes LabeledEdit1. Reordering one table alone would put a caption on the wrong
        // field.
        const FieldPlace& place = fieldPlaces[i];
        auto* edit = new TLabeledEdit(Panel1);
        edit->SetName("LabeledEdit" + std::to_string(i + 1));
        edit->EditLabel->SetCaption(leukogram::fields[i].caption);
        edit->EditLabel->SetSize(place.labelWidth, fieldLabelHeight);
        edit->EditLabel->SetFont(designFont(11, true, false, clWindowText));
        edit->SetFont(designFont(13, true, false, clBlue));
        edit->SetBounds(place.left, place.top, place.width, fieldHeight);
        edit->SetLabelPlacement(lpAbove, fieldLabelSpacing);
        *edits[i] = edit;
    }

    // Starts 7 pixels below Panel1, which ends at 185, and reaches 192 + 71 = 263, the full client
    // height.
    Panel2 = new TPanel(ClientArea());
    Panel2->SetName("Panel2");
    Panel2->SetBounds(0, 192, 447, 71);
    Panel2->SetBevels(bvRaised, bvLowered);

    Button2 = new TButton(Panel2);
    Button2->SetName("Button2");
    Button2->SetBounds(8, 6, 432, 57);
    Button2->SetCaption("очистить");
    Button2->SetFont(designFont(16, true, false, clWindowText));
    // The window opens in the entry state. Button2 lies on nearly the same rectangle as Button1,
    // so only one of them may be shown at a time.
    Button2->Hide();

    Button1 = new TButton(Panel2);
    Button1->SetName("Button1");
    Button1->SetBounds(8, 5, 433, 58);
    Button1->SetCaption("расчет");
    Button1->SetFont(designFont(16, true, false, clWindowText));
    Button1->SetCursor(crHandPoint);

    // All ten pointers must be set by now. With one button hidden, whichever is visible comes next
    // after LabeledEdit8.
    SetTabOrder({LabeledEdit1, LabeledEdit2, LabeledEdit3, LabeledEdit4, LabeledEdit5, LabeledEdit6,
                 LabeledEdit7, LabeledEdit8, Button2, Button1});

    MainMenu1 = new TMainMenu(*this);
    N1 = MainMenu1->Add("&Меню    ", 16461);
    N1->SetHint("Alt+M рус");
    // The three entries hang under N1, and they, not N1 itself, get click handlers in bindEvents.
    N2 = N1->Add("База данных", 16450);
    N3 = N1->Add("Справка", 112);
    N4 = N1->Add("Выход", 32883);
}

// Both tables are in field order, matching fields(), so entry i belongs to field i + 1. The first
// enter handler is FormCreate, because field 1 has no earlier field to check and needs only its
// hint.
void TForm1::bindEvents() {
    const std::array<void (TForm1::*)(TObject*, TKeyChar&), 8> keyPress{
        &TForm1::LabeledEdit1KeyPress, &TForm1::LabeledEdit2KeyPress, &TForm1::LabeledEdit3KeyPress,
        &TForm1::LabeledEdit4KeyPress, &TForm1::LabeledEdit5KeyPress, &TForm1::LabeledEdit6KeyPress,
        &TForm1::LabeledEdit7KeyPress, &TForm1::LabeledEdit8KeyPress};
    const std::array<void (TForm1::*)(TObject*), 8> enter{
        &TForm1::FormCreate,        &TForm1::LabeledEdit2Enter, &TForm1::LabeledEdit3Enter,
        &TForm1::LabeledEdit4Enter, &TForm1::LabeledEdit5Enter, &TForm1::LabeledEdit6Enter,
        &TForm1::LabeledEdit7Enter, &TForm1::LabeledEdit8Enter};
    const auto all = fields();
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->OnEnter = Handler(this, enter[i]);
        // The method pointer is captured by value because the tables are gone once this function
        // returns. The key is passed on by reference so that a change made in filterKey gets back
        // to the control.
        all[i]->OnKeyPress = [this, method = keyPress[i]](TObject* sender, TKeyChar& key) {
            (this->*method)(sender, key);
        };
    }
    Button1->OnClick = Handler(this, &TForm1::Button1Click);
    // Button1 clears Label2 when entered, but Button2 has no such handler, so a sum warning stays
    // readable after Button1Click moves the focus to Button2.
    Button1->OnEnter = Handler(this, &TForm1::Button1Enter);
    Button2->OnClick = Handler(this, &TForm1::Button2Click);
    N2->OnClick = Handler(this, &TForm1::N2Click);
    N3->OnClick = Handler(this, &TForm1::N3Click);
    N4->OnClick = Handler(this, &TForm1::N4Click);
}
