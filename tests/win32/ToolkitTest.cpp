// The toolkit over the Windows API, under the messages Windows sends: the
// window's place, the list's events, the button's press and focus, the
// tool-tip's settings, the texts' round trip. Run under Wine on an X server.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FormLayout.hpp"
#include "TApplication.hpp"
#include "TComboBox.hpp"
#include "TEdit.hpp"
#include "TErrorBox.hpp"
#include "TForm.hpp"
#include "TGuard.hpp"
#include "THint.hpp"
#include "TLabel.hpp"
#include "TPanel.hpp"
#include "TSpeedButton.hpp"
#include "TWin32.hpp"

namespace {

// The rows keep the name's first letter as it stands and lower the rest: FEECALC gives Feecalc,
// while fee and x stay small. Both kinds of slash end a folder's name.
TEST(TitleFromPath, TheFileNameUpToItsFirstFullStopCapitalised) {
  const struct {
    const char* path;
    const char* title;
  } cases[] = {
      {"C:\\Programs\\FEECALC.EXE", "Feecalc"},
      {"C:\\Programs\\fee.calc.exe", "fee"},
      {"C:\\Programs\\FEECALC", "Feecalc"},
      {"C:/Programs/VELMORA.exe", "Velmora"},
      {"C:\\a.b\\FEE", "Fee"},  // a full stop in a folder's name counts for nothing
      {"C:\\Programs\\ÉCOLE.EXE", "École"},
      {"C:\\Programs\\x", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(TApplication::TitleFromPath(c.path), c.title) << c.path;
}

// A std::exception gives its what(), bad_alloc has a text of its own although it is one too, and a
// thrown value of another type, here an int, gets the general text.
TEST(ErrorBox, TheMessageOfWhatWasThrown) {
  EXPECT_EQ(TErrorBox::MessageOf(std::make_exception_ptr(std::runtime_error("Boom"))), "Boom");
  EXPECT_EQ(TErrorBox::MessageOf(std::make_exception_ptr(std::bad_alloc())), "Out of memory");
  EXPECT_EQ(TErrorBox::MessageOf(std::make_exception_ptr(42)), "Unknown error");
}

// One application for the suite, as in the program.
class Toolkit : public testing::Test {
 protected:
  // The argument count and array are static so that they last as long as the application made from
  // them. As the tests share that application, a setting one test changes is still there for the
  // next.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "toolkit";
    static char* argv[] = {name, nullptr};
    application_ = new TApplication(argc, argv);
  }
  static void TearDownTestSuite() { delete application_; }

  // Handles what Windows has posted, as the loop does.
  static void Pump() {
    // PeekMessageW returns at once when the queue is empty, where GetMessageW would wait and hang
    // the test. The null window takes in all the windows of this thread.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  static TApplication* application_;
};
TApplication* Toolkit::application_ = nullptr;

RECT OuterOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

TEST_F(Toolkit, TheFormsOuterRectangleIsTheOneItIsGiven) {
  TForm form;
  // The corner is in pixels and stays as given, while the width and height are scaled by the
  // form's dpi.
  form.SetBounds({907, 159, 409, 339});
  RECT outer = OuterOf(form.Handle());
  EXPECT_EQ(outer.left, 907);
  EXPECT_EQ(outer.top, 159);
  EXPECT_EQ(outer.right - outer.left, win32::Scale(409, form.Dpi()));
  EXPECT_EQ(outer.bottom - outer.top, win32::Scale(339, form.Dpi()));
  form.Show();
  Pump();
  outer = OuterOf(form.Handle());
  EXPECT_EQ(outer.left, 907);
  EXPECT_EQ(outer.top, 159);
}

TEST_F(Toolkit, AFormIsOwnedByTheApplicationsWindow) {
  TForm form;
  // GW_OWNER asks for the owner, not a parent: the form is still a top-level window, kept above
  // its owner and destroyed with it.
  EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), application_->Handle());
}

TEST_F(Toolkit, ControlsLieWhereTheirBoundsSayInTheClientArea) {
  TForm form;
  TEdit edit(&form, {224, 112, 49, 21}, "600.10");
  RECT rect;
  GetWindowRect(edit.Handle(), &rect);
  // GetWindowRect answers in screen coordinates, so the corner is brought into the form's client
  // area, which leaves out its frame and title bar.
  POINT corner{rect.left, rect.top};
  ScreenToClient(form.Handle(), &corner);
  EXPECT_EQ(corner.x, form.Scaled(224));
  EXPECT_EQ(corner.y, form.Scaled(112));
  EXPECT_EQ(rect.right - rect.left, form.Scaled(49));
  EXPECT_EQ(rect.bottom - rect.top, form.Scaled(21));
}

TEST_F(Toolkit, ALabelIsAsWideAsItsCaptionTrailingBlanksIncluded) {
  TForm form;
  TLabel bare(&form, {0, 0, 1, 1}, "Stuks");
  TLabel blank(&form, {0, 20, 1, 1}, "Stuks ");
  RECT a, b;
  GetWindowRect(bare.Handle(), &a);
  GetWindowRect(blank.Handle(), &b);
  EXPECT_GT(a.right - a.left, 1);
  EXPECT_GT(b.right - b.left, a.right - a.left);
  EXPECT_EQ(a.bottom - a.top, b.bottom - b.top);
}

TEST_F(Toolkit, TheProgramsSelectionRaisesNoChangeAndAKeysDoes) {
  TForm form;
  TComboBox list(&form, {224, 72, 41, 21});
  // The items run from 5 to 34, so an item's index is its count less 5: index 29 is 34, and one
  // step up is index 28, which is 33.
  for (int count = 5; count <= 34; ++count) list.Items().Add(std::to_string(count));
  int changes = 0;
  list.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &list);
    ++changes;
  };
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Text(), "");
  // Windows reports a selection made by a key, not one made by the program. Pump runs before the
  // check so that a posted event would be counted.
  list.SetItemIndex(29);
  Pump();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list.Text(), "34");
  SendMessageW(list.Handle(), WM_KEYDOWN, VK_UP, 0);
  Pump();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(list.Text(), "33");
}

TEST_F(Toolkit, ItemsAreReadByIndexAndAddingKeepsTheSelection) {
  TForm form;
  TComboBox list(&form, {224, 72, 41, 21});
  list.Items().Add("5");
  list.Items().Add("6");
  list.SetItemIndex(1);
  list.Items().Add("7");
  EXPECT_EQ(list.Items().Count(), 3);
  EXPECT_EQ(list.Items()[2], "7");
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_THROW(list.Items()[3], std::out_of_range);
  EXPECT_THROW(list.Items()[-1], std::out_of_range);
}

TEST_F(Toolkit, AFieldIsReadOnlyAndKeepsItsTextToTheByte) {
  TForm form;
  TEdit edit(&form, {0, 0, 49, 21}, "508.28");
  EXPECT_EQ(edit.Text(), "508.28");
  edit.SetText(" ");
  EXPECT_EQ(edit.Text(), " ");
  edit.SetText("\xe2\x82\xac 1");  // the euro sign, in UTF-8
  EXPECT_EQ(edit.Text(), "\xe2\x82\xac 1");
  EXPECT_TRUE(GetWindowLongW(edit.Handle(), GWL_STYLE) & ES_READONLY);
  // ES_READONLY stops typing but not SetText, so the field could be changed above; the typed 7
  // must leave the text as it was.
  SendMessageW(edit.Handle(), WM_CHAR, L'7', 0);
  EXPECT_EQ(edit.Text(), "\xe2\x82\xac 1");
}

// The button pressed and released by the mouse messages Windows sends it.
void Press(TSpeedButton& button, int x, int y) {
  SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}
void Release(TSpeedButton& button, int x, int y) {
  SendMessageW(button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

TEST_F(Toolkit, TheButtonClicksWhenReleasedOverItAndNeverTakesTheFocus) {
  TForm form;
  TComboBox list(&form, {224, 72, 41, 21});
  TSpeedButton button(&form, {326, 8, 25, 25});
  int clicks = 0;
  button.OnClick = [&](TObject* sender) {
    EXPECT_EQ(sender, &button);
    ++clicks;
  };
  // Set before Show, so that the list has the focus when the window appears; the checks below need
  // a focus that the button could take away.
  form.SetActiveControl(&list);
  form.Show();
  Pump();
  ASSERT_EQ(GetFocus(), list.Handle());

  Press(button, 5, 5);
  Release(button, 6, 6);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(GetFocus(), list.Handle());

  Press(button, 5, 5);
  Release(button, 500, 5);  // released off it: no click
  EXPECT_EQ(clicks, 1);

  Press(button, 5, 5);
  // The press has to be dropped here, or the release below would make a second click.
  SendMessageW(button.Handle(), WM_CANCELMODE, 0, 0);  // an error box came up
  Release(button, 5, 5);
  EXPECT_EQ(clicks, 1);

  SendMessageW(button.Handle(), BM_CLICK, 0, 0);  // assistive technology's default action
  Pump();
  EXPECT_EQ(clicks, 2);

  // The focus does not stay on the button even when it is set there outright, and a space bar sent
  // straight to it clicks nothing.
  SetFocus(button.Handle());
  EXPECT_NE(GetFocus(), button.Handle());
  SendMessageW(button.Handle(), WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(button.Handle(), WM_KEYUP, VK_SPACE, 0);
  Pump();
  EXPECT_EQ(clicks, 2);
}

// An exception must not leave a window procedure, as the Windows code that called it cannot be
// relied on to pass it on. It goes to the reporter instead, and Release returns as usual.
TEST_F(Toolkit, AnExceptionInAHandlerGoesToTheReporterAndTheCallerGoesOn) {
  TForm form;
  TSpeedButton button(&form, {0, 0, 25, 25});
  button.OnClick = [](TObject*) { throw std::runtime_error("Boom"); };
  std::string reported;
  // SetReporter gives back the reporter it replaces. That one is put back before the test ends, as
  // the lambda refers to the local string.
  const TGuard::Reporter box = TGuard::SetReporter(
      [&](std::exception_ptr error) { reported = TErrorBox::MessageOf(error); });
  Press(button, 5, 5);
  Release(button, 5, 5);
  TGuard::SetReporter(box);
  EXPECT_EQ(reported, "Boom");
  // Had the throw left the mouse captured, its messages would keep going to the button.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Toolkit, TheToolTipFollowsTheApplicationsSettings) {
  TForm form;
  TSpeedButton button(&form, {0, 0, 25, 25});
  button.SetHint("Berekenen");
  // A null parent searches the top-level windows, where other tool-tips may stand too, so the loop
  // goes on from the last one found until the form is the owner. With none left, tip is null and
  // the ASSERT stops the test.
  HWND tip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
  for (; tip; tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))
    if (GetWindow(tip, GW_OWNER) == form.Handle()) break;  // a popup is owned by a top level
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  // Changed after the tip was made, so the application has to pass its settings on to tips that
  // already exist. Times are in milliseconds.
  application_->SetHintHidePause(20000);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 20000);
  application_->SetHintColor(TColor::clInfoBk);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageW(tip, TTM_GETTIPBKCOLOR, 0, 0)),
            GetSysColor(COLOR_INFOBK));
  EXPECT_EQ(button.Hint(), "Berekenen");
  EXPECT_EQ(win32::TextOf(button.Handle()), "Berekenen");  // its name
}

// A small window's description: each kind of control, a font of its own, a
// tool-tip and a pointer, a focus cycle of two.
const char kDescription[] = R"(form    10 20 200 100 window clBtnFace "Proef"
font    window 11 bold clNavy "MS Sans Serif"
font    title  16 bold clNavy "MS Sans Serif"
control TLabel       Label1         8  8  40 13 window clBtnFace "Stuks "
control TPanel       Panel1         8 30 100 25 title  clBtnFace "Kop"
control TComboBox    ComboBox1     60  8  41 21 window clWhite   ""
control TEdit        Edit1         60 60  49 21 window clWindow  ""
control TSpeedButton SpeedButton1 150  8  25 25 window clBtnFace ""
hint    SpeedButton1 "Berekenen"
cursor  SpeedButton1 crDrag
focus   ComboBox1 - - Panel1 Label1
focus   Edit1 Total 1 "Totaal" Label1
)";

TEST_F(Toolkit, AFormFromItsDescriptionHasItsControlsByNameInTheirPlaces) {
  TForm form(formlayout::Parse(kDescription, "proef"));
  EXPECT_EQ(form.Caption(), "Proef");
  EXPECT_EQ(form.Layout().Caption, "Proef");
  const RECT outer = OuterOf(form.Handle());
  EXPECT_EQ(outer.left, 10);
  EXPECT_EQ(outer.right - outer.left, win32::Scale(200, form.Dpi()));
  TEdit* edit = form.Control<TEdit>("Edit1");
  RECT rect;
  GetWindowRect(edit->Handle(), &rect);
  POINT corner{rect.left, rect.top};
  ScreenToClient(form.Handle(), &corner);
  EXPECT_EQ(corner.x, form.Scaled(60));
  EXPECT_EQ(corner.y, form.Scaled(60));
  EXPECT_EQ(rect.right - rect.left, form.Scaled(49));
  EXPECT_EQ(form.Control<TPanel>("Panel1")->Font().Height, 16);
  EXPECT_EQ(form.Control<TLabel>("Label1")->Font().Height, 11);
  EXPECT_TRUE(form.Control<TLabel>("Label1")->Font().Bold);
  EXPECT_EQ(form.Control<TSpeedButton>("SpeedButton1")->Hint(), "Berekenen");
  EXPECT_EQ(form.Control<TPanel>("Panel1")->FocusControl(), form.ControlNamed("ComboBox1"));
  // A control that exists under the name but is of another class is refused in the same way as an
  // unknown name; no null comes back.
  EXPECT_THROW(form.Control<TLabel>("Edit1"), std::invalid_argument);
  EXPECT_THROW(form.ControlNamed("Edit2"), std::invalid_argument);
}

TEST_F(Toolkit, AFormFromItsDescriptionTabsThroughItsFocusCycle) {
  TForm form(formlayout::Parse(kDescription, "proef"));
  form.Show();
  Pump();
  // The first control of the cycle has the focus once the form is shown. The cycle has two, so the
  // second Tab has to wrap from Edit1 to ComboBox1.
  EXPECT_EQ(GetFocus(), form.ControlNamed("ComboBox1")->Handle());
  EXPECT_TRUE(form.Tab(false));
  EXPECT_EQ(GetFocus(), form.ControlNamed("Edit1")->Handle());
  EXPECT_TRUE(form.Tab(false));
  EXPECT_EQ(GetFocus(), form.ControlNamed("ComboBox1")->Handle());
}

TEST_F(Toolkit, ADescriptionOfWhatNoControlCanBeIsRefused) {
  const struct {
    const char* what;
    const char* line;  // in the description's place
    const char* instead;
  } rows[] = {
      {"a white label", R"(TLabel       Label1         8  8  40 13 window clBtnFace)",
       R"(TLabel       Label1         8  8  40 13 window clWhite  )"},
      {"an unknown kind", "TEdit        Edit1", "TMemo        Edit1"},
      {"a list with a text", R"(clWhite   "")", R"(clWhite   "34")"},
      {"a button with a caption", R"(clBtnFace ""
hint)",
       R"(clBtnFace "OK"
hint)"},
      {"a tool-tip on a label", "hint    SpeedButton1", "hint    Label1      "},
      {"a field with a font of its own", "TEdit        Edit1         60 60  49 21 window",
       "TEdit        Edit1         60 60  49 21 title "},
      {"a white window", "window clBtnFace \"Proef\"", "window clWhite \"Proef\""},
  };
  for (const auto& row : rows) {
    std::string text = kDescription;
    const std::size_t at = text.find(row.line);
    ASSERT_NE(at, std::string::npos) << row.what;
    text.replace(at, std::string(row.line).size(), row.instead);
    // Parsed outside EXPECT_THROW, so that the refusal has to come from the form: a row that Parse
    // itself refused would fail the test instead of passing for the wrong reason.
    const formlayout::TFormLayout layout = formlayout::Parse(text, "proef");
    // Braces, because TForm(layout) as a statement would declare a new variable named layout.
    EXPECT_THROW(TForm{layout}, std::invalid_argument) << row.what;
  }
}

}  // namespace
