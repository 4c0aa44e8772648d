// The program's one window: the count list, the calculate button and the six
// result fields, with the texts for 34 programs until the first calculation.
#pragma once

#include "toolkit/TComboBox.hpp"
#include "toolkit/TEdit.hpp"
#include "toolkit/TForm.hpp"
#include "toolkit/TLabel.hpp"
#include "toolkit/TPanel.hpp"
#include "toolkit/TSpeedButton.hpp"

class TForm1 : public TForm {
 public:
  TForm1();

  TLabel* Label4;
  TEdit* Edit4;  // total including VAT
  TLabel* Label6;
  TPanel* Panel1;
  TPanel* Panel2;
  TPanel* Panel3;
  TPanel* Panel4;
  TComboBox* ComboBox1;
  TLabel* Label2;
  TPanel* Panel5;
  TLabel* Label3;
  TEdit* Edit1;  // discount percentage
  TLabel* Label7;
  TEdit* Edit2;  // cost without discount
  TLabel* Label8;
  TEdit* Edit3;  // discount amount
  TEdit* Edit5;  // cost with discount
  TLabel* Label9;
  TLabel* Label10;
  TEdit* Edit6;  // VAT
  TPanel* Panel6;
  TPanel* Panel7;
  TLabel* Label5;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TSpeedButton* SpeedButton1;

  void FormCreate(QObject* Sender);
  void ComboBox1Change(QObject* Sender);
  void Button2Click(QObject* Sender);
};

extern TForm1* Form1;
