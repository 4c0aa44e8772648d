#include "Velmora.hpp"

#include <functional>
#include <string>

#include "FeeLibrary.hpp"
#include "FormatSettings.hpp"
#include "Pictures.hpp"
#include "TAccessible.hpp"
#include "TApplication.hpp"

namespace {

const std::string kCaption = "  www.velmora.nl       Velmora        2012";
const TFont kWindowFont{TFont::kClassicFace, 11, true, TColor::clNavy};
const TFont kTitleFont{TFont::kClassicFace, 16, true, TColor::clNavy};

// An index, not a count: items go up by one from fee::kFirstCount, so item 29 reads "34" only
// while the first count is 5.
constexpr int kOpeningItem = 29;  // "34"

// A caption as a name: without the blanks and the colon that set it off.
std::string AccessibleName(const std::string& caption) {
  const std::size_t first = caption.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  std::string name = caption.substr(first, caption.find_last_not_of(' ') - first + 1);
  if (name.ends_with(':')) name.pop_back();
  return name;
}

}  // namespace

// The order matters. Layout creates the controls that the later steps dereference, the accessible
// names read the hint that SetParticulars sets, and OnCreate must be bound before DoCreate.
TForm1::TForm1() {
  SetCaption(kCaption);
  SetBounds({907, 159, 409, 339});
  SetIcon(WindowIcon());
  SetFont(kWindowFont);
  Layout();
  SetParticulars();
  SetFocusCycle();
  NameForAssistiveTechnology();
  BindHandlers();
  DoCreate();
}

void TForm1::Layout() {
  TForm* w = this;

  // The controls from the bottom layer up; where two overlap (one-pixel
  // seams between panels and fields) the later lies on top. Labels size
  // themselves to their captions; their widths here are for the classic face.
  // clang-format off
  //  control and kind                 left  top width height text
  Label4 = new TLabel(w,             { 32, 240, 180,  13}, "Uw registratiebedrag bedraagt: ");
  Label6 = new TLabel(w,             {276,  78,  37,  13}, "Stuks ");
  Label2 = new TLabel(w,             {281, 239,  76,  13}, "Euro incl.Btw");
  Label3 = new TLabel(w,             { 56, 144,  45,  13}, "Korting ");
  Label7 = new TLabel(w,             {184, 144,  10,  13}, "%");
  Label8 = new TLabel(w,             { 56, 120, 125,  13}, "Kosten zonder korting");
  Label9 = new TLabel(w,             { 56, 168, 107,  13}, "Kosten met korting");
  Label10 = new TLabel(w,            { 56, 192,  49,  13}, "Btw 21%");
  Label5 = new TLabel(w,             {280, 120,  27,  13}, "Euro");
  Label11 = new TLabel(w,            {280, 144,  27,  13}, "Euro");
  Label12 = new TLabel(w,            {280, 168,  27,  13}, "Euro");
  Label13 = new TLabel(w,            {280, 192,  27,  13}, "Euro");
  SpeedButton1 = new TSpeedButton(w, {326,   8,  25,  25});
  Edit4 = new TEdit(w,               {224, 232,  49,  21}, "508.28");
  Panel1 = new TPanel(w,             { 16,   0, 305,  41}, "Bereken uw registratiebedrag");
  Panel2 = new TPanel(w,             { 16,  40, 345,  25}, "Het aantal gekozen programma's bedraagt");
  Panel3 = new TPanel(w,             {  0,   0,  17, 281}, "");
  Panel4 = new TPanel(w,             {360,   0,  17, 281}, "");
  ComboBox1 = new TComboBox(w,       {224,  72,  41,  21});
  Panel5 = new TPanel(w,             { 16, 208, 345,  25}, "Vul het onderstaande bedrag in op uw registratieformulier");
  Edit1 = new TEdit(w,               {152, 136,  25,  21}, "30");
  Edit2 = new TEdit(w,               {224, 112,  49,  21}, "600.10");
  Edit3 = new TEdit(w,               {224, 136,  49,  21}, "180.03");
  Edit5 = new TEdit(w,               {224, 160,  49,  21}, "420.07");
  Edit6 = new TEdit(w,               {224, 184,  49,  21}, "88.21");
  Panel6 = new TPanel(w,             { 16, 256, 345,  25}, "");
  Panel7 = new TPanel(w,             { 16,  96, 345,  17}, "Bij 34 stuks ontvangt u 30% korting ");
  // clang-format on
}

void TForm1::SetParticulars() {
  Panel1->SetFont(kTitleFont);
  SpeedButton1->SetGlyph(ButtonPicture());
  SpeedButton1->SetHint("Berekenen");
  SpeedButton1->SetCursor(TCursor::crDrag);
  Edit4->SetColor(TColor::clWhite);
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count)
    ComboBox1->Items().Add(std::to_string(count));
}

void TForm1::SetFocusCycle() {
  // The total, Edit4, comes straight after the list, ahead of the fields above it. The button is
  // left out because it takes no focus.
  SetTabOrder({ComboBox1, Edit4, Edit1, Edit2, Edit3, Edit5, Edit6});
  SetActiveControl(ComboBox1);
}

void TForm1::NameForAssistiveTechnology() {
  // What assistive technology is told: each field is named by the caption
  // of its row, which is its one label, and qualified by its unit.
  const struct {
    TControl* control;
    TCaptionedControl* label;
    TLabel* unit;
    const char* name;  // where no caption names it alone
  } rows[] = {
      {ComboBox1, Panel2, Label6, nullptr},
      {Edit2, Label8, Label5, nullptr},
      {Edit1, Label3, Label7, nullptr},
      {Edit3, nullptr, Label11, "Korting (bedrag)"},  // the second field of the row
      {Edit5, Label9, Label12, nullptr},
      {Edit6, Label10, Label13, nullptr},
      {Edit4, Label4, Label2, nullptr},
  };
  for (const auto& row : rows) {
    if (row.label) row.label->SetFocusControl(row.control);
    const std::string name = row.label ? AccessibleName(row.label->Caption()) : row.name;
    TAccessible::Describe(*row.control, name, AccessibleName(row.unit->Caption()));
  }
  // The heading says what the window is for.
  TAccessible::SetHeading(*Panel1);
  TAccessible::Describe(*this, {}, Panel1->Caption());
  TAccessible::AnnouncePurpose(*this);
  TAccessible::Describe(*SpeedButton1, SpeedButton1->Hint(), {});
}

void TForm1::BindHandlers() {
  OnCreate = std::bind_front(&TForm1::FormCreate, this);
  ComboBox1->OnChange = std::bind_front(&TForm1::ComboBox1Change, this);
  SpeedButton1->OnClick = std::bind_front(&TForm1::Button2Click, this);
  TAccessible::AnnounceAfter(*SpeedButton1, *Edit4);
}

void TForm1::FormCreate(TObject*) {
  TApplication& application = *TApplication::Instance();
  formatsettings::FixDecimalSeparator('.');  // it stays, whatever the system announces
  application.SetHintColor(TColor::clInfoBk);
  application.SetHintHidePause(20000);
  ComboBox1->SetItemIndex(kOpeningItem);
}

void TForm1::ComboBox1Change(TObject*) {
  for (TEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) field->SetText(" ");
}

void TForm1::Button2Click(TObject*) {
  const int index = ComboBox1->ItemIndex();
  const std::string item = ComboBox1->Items()[index];
  const long double count = fee::ParseCount(item);
  const fee::TFeeTexts texts = fee::FormatFeeTexts(fee::CalculateFee(count));
  Edit6->SetText(texts.VatAmount);
  Edit5->SetText(texts.CostWithDiscount);
  Edit3->SetText(texts.DiscountAmount);
  Edit2->SetText(texts.CostWithoutDiscount);
  Edit4->SetText(texts.Total);
  Edit1->SetText(texts.DiscountPercent);
}
