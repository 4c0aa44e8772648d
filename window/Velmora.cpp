#include "Velmora.hpp"

#include <functional>
#include <string>

#include "Fee.hpp"
#include "FormatSettings.hpp"
#include "NumberText.hpp"
#include "Pictures.hpp"
#include "Schedule.hpp"
#include "TAccessible.hpp"
#include "TApplication.hpp"
#include "TFont.hpp"

// The window's description, window/Velmora.layout, built into the program.
std::string_view VelmoraLayout();

namespace {

const formlayout::TFormLayout& Description() {
  static const formlayout::TFormLayout layout =
      formlayout::Parse(VelmoraLayout(), "Velmora.layout");
  return layout;
}

// The description's fonts, made as the program starts: the process offers
// the faces of the fonts made before the application (TFont).
[[maybe_unused]] const bool kFacesNamed = [] {
  for (const formlayout::TFontLine& font : Description().Fonts)
    TFont(font.Face, font.Height, font.Bold, TColor::clNavy);
  return true;
}();

fee::TFeeTexts TextsFor(const std::string& item) {
  return fee::FormatFeeTexts(fee::CalculateFee(fee::ParseCount(item)));
}

}  // namespace

TForm1::TForm1() : TForm(Description()) {
  SetIcon(WindowIcon());
  SetParticulars();
  NameForAssistiveTechnology();
  BindHandlers();
  DoCreate();
}

void TForm1::SetParticulars() {
  SpeedButton1->SetGlyph(ButtonPicture());
  for (int count = fee::kFirstCount; count <= fee::kLastCount; ++count)
    ComboBox1->Items().Add(std::to_string(count));
}

void TForm1::NameForAssistiveTechnology() {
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

void TForm1::ShowTexts(const fee::TFeeTexts& texts) {
  for (const formlayout::TFocusLine& field : Layout().InWritingOrder())
    Control<TEdit>(field.Control)->SetText(fee::TextOf(texts, field.Shows));
}

void TForm1::FormCreate(TObject*) {
  TApplication& application = *TApplication::Instance();
  formatsettings::FixDecimalSeparator('.');  // it stays, whatever the system announces
  application.SetHintColor(TColor::clInfoBk);
  application.SetHintHidePause(20000);
  const formlayout::TSelection& opening = Layout().Selected.value();
  TComboBox* list = Control<TComboBox>(opening.Control);
  for (int i = 0; i < list->Items().Count(); ++i)
    if (list->Items()[i] == opening.Item) list->SetItemIndex(i);
  // The fields open with the texts of that item, in the format just fixed.
  ShowTexts(TextsFor(list->Items()[list->ItemIndex()]));
}

void TForm1::ComboBox1Change(TObject*) {
  for (const formlayout::TFocusLine& field : Layout().InWritingOrder())
    Control<TEdit>(field.Control)->SetText(" ");
}

void TForm1::Button2Click(TObject*) {
  const int index = ComboBox1->ItemIndex();
  ShowTexts(TextsFor(ComboBox1->Items()[index]));
}
