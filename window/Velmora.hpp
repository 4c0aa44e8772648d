// The program's one window: the count list, the calculate button and the
// result fields, with the fee's texts for the opening count until the first
// calculation. What the window is made of, where and with which texts, is its
// description (Velmora.layout), from which TForm builds it; the members are
// its controls, found there by name. How each control looks and behaves is
// its class's (widgets/); the fee and its texts are the fee library's.
#pragma once

#include "TComboBox.hpp"
#include "TEdit.hpp"
#include "TForm.hpp"
#include "TLabel.hpp"
#include "TPanel.hpp"
#include "TSpeedButton.hpp"

namespace fee {
struct TFeeTexts;
}

class TForm1 : public TForm {
 public:
  TForm1();

  TLabel* Label4 = Control<TLabel>("Label4");
  TEdit* Edit4 = Control<TEdit>("Edit4");
  TLabel* Label6 = Control<TLabel>("Label6");
  TPanel* Panel1 = Control<TPanel>("Panel1");
  TPanel* Panel2 = Control<TPanel>("Panel2");
  TPanel* Panel3 = Control<TPanel>("Panel3");
  TPanel* Panel4 = Control<TPanel>("Panel4");
  TComboBox* ComboBox1 = Control<TComboBox>("ComboBox1");
  TLabel* Label2 = Control<TLabel>("Label2");
  TPanel* Panel5 = Control<TPanel>("Panel5");
  TLabel* Label3 = Control<TLabel>("Label3");
  TEdit* Edit1 = Control<TEdit>("Edit1");
  TLabel* Label7 = Control<TLabel>("Label7");
  TEdit* Edit2 = Control<TEdit>("Edit2");
  TLabel* Label8 = Control<TLabel>("Label8");
  TEdit* Edit3 = Control<TEdit>("Edit3");
  TEdit* Edit5 = Control<TEdit>("Edit5");
  TLabel* Label9 = Control<TLabel>("Label9");
  TLabel* Label10 = Control<TLabel>("Label10");
  TEdit* Edit6 = Control<TEdit>("Edit6");
  TPanel* Panel6 = Control<TPanel>("Panel6");
  TPanel* Panel7 = Control<TPanel>("Panel7");
  TLabel* Label5 = Control<TLabel>("Label5");
  TLabel* Label11 = Control<TLabel>("Label11");
  TLabel* Label12 = Control<TLabel>("Label12");
  TLabel* Label13 = Control<TLabel>("Label13");
  TSpeedButton* SpeedButton1 = Control<TSpeedButton>("SpeedButton1");

  void FormCreate(TObject* Sender);
  void ComboBox1Change(TObject* Sender);
  void Button2Click(TObject* Sender);

 private:
  // The steps of building the window, after the description's, in this order.
  void SetParticulars();              // the button's picture, the list's counts
  void NameForAssistiveTechnology();  // what the window is for, the button
  void BindHandlers();                // the events the layout binds

  // Writes the texts into the result fields, in the description's order.
  void ShowTexts(const fee::TFeeTexts& texts);
};
