// The program's one window: the count list, the calculate button and the six
// result fields, with the texts for 34 programs until the first calculation.
// How each control looks and behaves is its class's (widgets/); the fee and
// its texts are the fee library's.
#pragma once

#include "TComboBox.hpp"
#include "TEdit.hpp"
#include "TForm.hpp"
#include "TLabel.hpp"
#include "TPanel.hpp"
#include "TSpeedButton.hpp"

class TForm1 : public TForm {
 public:
  TForm1();

  TLabel* Label4 = nullptr;
  TEdit* Edit4 = nullptr;  // total including VAT
  TLabel* Label6 = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel3 = nullptr;
  TPanel* Panel4 = nullptr;
  TComboBox* ComboBox1 = nullptr;
  TLabel* Label2 = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* Label3 = nullptr;
  TEdit* Edit1 = nullptr;  // discount percentage
  TLabel* Label7 = nullptr;
  TEdit* Edit2 = nullptr;  // cost without discount
  TLabel* Label8 = nullptr;
  TEdit* Edit3 = nullptr;  // discount amount
  TEdit* Edit5 = nullptr;  // cost with discount
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TEdit* Edit6 = nullptr;  // VAT
  TPanel* Panel6 = nullptr;
  TPanel* Panel7 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label12 = nullptr;
  TLabel* Label13 = nullptr;
  TSpeedButton* SpeedButton1 = nullptr;

  void FormCreate(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Button2Click(TObject* Sender);

 private:
  // The steps of building the window, in this order.
  void Layout();                      // every control: its kind, place, size, text
  void SetParticulars();              // the title font, the button, the white total
  void SetFocusCycle();               // the list, then the fields
  void NameForAssistiveTechnology();  // names, units and labels, from the captions
  void BindHandlers();                // the events the layout binds
};
