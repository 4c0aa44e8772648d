#include "TAccessible.hpp"

#include <qpa/qplatformwindow.h>
#include <QAbstractButton>
#include <QAbstractItemView>

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <vector>

#include "QtConvert.hpp"
#include "TAccessibleOrder.hpp"
#include "TAccessibleRelations.hpp"
#include "TAtSpiGuard.hpp"
#include "TCaptionedControl.hpp"
#include "TComboBox.hpp"
#include "TEdit.hpp"
#include "TForm.hpp"
#include "TSpeedButton.hpp"
#include "TTextSegments.hpp"

namespace {

// The control a caption names, or none for other widgets.
QWidget* FocusControlOf(const QObject* object) {
  const auto* caption = dynamic_cast<const TCaptionedControl*>(object);
  return caption ? caption->FocusControl() : nullptr;
}

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The captions beside a control that name it, where labels are asked for:
// labelled-by, in AT-SPI's words.
Relations LabelsOf(const QWidget* control, QAccessible::Relation match) {
  Relations labels;
  if (!(match & QAccessible::Label) || !control->parentWidget()) return labels;
  for (QObject* sibling : control->parentWidget()->children())
    if (FocusControlOf(sibling) == control)
      if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(sibling))
        labels.append({label, QAccessible::Label});
  return labels;
}

// Where a rectangle of a widget, in the widget's coordinates, is on the
// screen in device pixels, as the widget is drawn there: at every scale a
// reader's click or pointer lands where it asks. Qt's bridge passes on what
// it is told unscaled.
QRect OnScreen(const QWidget& widget, const QRect& local) {
  const QWidget* window = widget.window();
  const QWindow* handle = window->windowHandle();
  const QPlatformWindow* native = handle ? handle->handle() : nullptr;
  if (!native || native->parent()) return {widget.mapToGlobal(local.topLeft()), local.size()};
  const qreal scale = handle->devicePixelRatio();
  const QPoint at = widget.mapTo(window, local.topLeft());
  const auto device = [scale](int units) { return qRound(units * scale); };
  // The client area on the screen, exactly: a scaled size may round past it.
  const QRect client = native->geometry();
  return QRect(QPoint(device(at.x()), device(at.y())),
               QPoint(device(at.x() + local.width()) - 1, device(at.y() + local.height()) - 1))
      .translated(client.topLeft())
      .intersected(client);
}

// Whether a reader reads the widget: it has text, and it is not a panel
// that only fills its place.
bool Reads(QWidget* widget) {
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
  if (!reader || !reader->textInterface()) return false;
  const auto* caption = dynamic_cast<const TCaptionedControl*>(widget);
  return !caption || !caption->CaptionText().trimmed().isEmpty();
}

// A widget's children that are shown: first those a reader reads, in the
// order the screen shows them, then the rest as they were made. Where they
// are the children of its accessible too, a reader going on to the next
// object (say all) follows the screen.
std::vector<QWidget*> ShownChildren(const QWidget& parent, bool readersOnly = false) {
  std::vector<QWidget*> readers, rest;
  std::vector<QRect> places;
  for (QObject* child : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow() || !widget->isVisible()) continue;
    if (Reads(widget)) {
      readers.push_back(widget);
      places.push_back(widget->geometry());
    } else {
      rest.push_back(widget);
    }
  }
  std::vector<QWidget*> ordered;
  for (int index : TAccessibleOrder::ReadingOrder(places)) ordered.push_back(readers[index]);
  if (!readersOnly) ordered.insert(ordered.end(), rest.begin(), rest.end());
  return ordered;
}

// What a reader reads before and after a control that it reads, in the
// screen's order; nothing for one it does not.
TAccessibleRelations::TFlow FlowAround(const QWidget* control) {
  if (!control->parentWidget()) return {};
  const std::vector<QWidget*> readers = ShownChildren(*control->parentWidget(), true);
  const auto at = std::find(readers.begin(), readers.end(), control);
  if (at == readers.end()) return {};
  TAccessibleRelations::TFlow flow;
  if (at != readers.begin()) flow.From = QAccessible::queryAccessibleInterface(at[-1]);
  if (at + 1 != readers.end()) flow.To = QAccessible::queryAccessibleInterface(at[1]);
  return flow;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
#define VELMORA_FLOWS 1
#endif

// What a reader reads before and after a control (flows-from and flows-to,
// in AT-SPI's words), where those are asked for and Qt's bridge tells them:
// say all goes on by them in the screen's order. Before Qt 6.6
// TAccessibleRelations tells them.
Relations FlowOf(const QWidget* control, QAccessible::Relation match) {
  Relations found;
#ifdef VELMORA_FLOWS
  const TAccessibleRelations::TFlow flow = FlowAround(control);
  // Qt names the target's side: the one after this flows from it.
  if (match & QAccessible::FlowsTo && flow.To) found.append({flow.To, QAccessible::FlowsFrom});
  if (match & QAccessible::FlowsFrom && flow.From) found.append({flow.From, QAccessible::FlowsTo});
#else
  Q_UNUSED(control);
  Q_UNUSED(match);
#endif
  return found;
}

// A widget at its place on the screen in device pixels, its children with
// it.
class ScreenWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  QRect rect() const override {
    if (!widget()->isVisible()) return {};
    return OnScreen(*widget(), widget()->rect());
  }
};

// Text that can be read and never changed: there is no editable-text
// interface. Nothing is selected and there is no caret, unless a control
// that has them says otherwise. Every offset, in the text or not, has an
// answer at once.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  virtual QString WholeText() const = 0;
  // The widget that shows the text, and where its first character starts
  // (left, top and line height, in the widget's coordinates).
  virtual const QWidget* Shower() const = 0;
  virtual QRect LineStart() const = 0;

  QString text(int start, int end) const override {
    return TTextSegments::Slice(WholeText(), start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                           int* end) const override {
    return Piece(offset, kind, TTextSegments::TWhich::Before, start, end);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                       int* end) const override {
    return Piece(offset, kind, TTextSegments::TWhich::At, start, end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType kind, int* start,
                          int* end) const override {
    return Piece(offset, kind, TTextSegments::TWhich::After, start, end);
  }
  int characterCount() const override { return static_cast<int>(WholeText().size()); }
  // One run of attributes, the whole text: a reader asking about any offset
  // reads all of it.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
  void scrollToSubstring(int, int) override {}

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}

  // Where the character is, in the shower's coordinates, as it draws it.
  virtual QRect CharacterBox(int offset) const {
    const QString text = WholeText();
    const QFontMetrics metrics = Shower()->fontMetrics();
    const QRect line = LineStart();
    // From the end of the text before it to the end of the text with it:
    // the characters of a text meet, and the last ends where the text does.
    const int left = metrics.horizontalAdvance(text.left(offset));
    return {line.left() + left, line.top(), metrics.horizontalAdvance(text.left(offset + 1)) - left,
            line.height()};
  }
  // Where the character is on the screen, in device pixels; none for an
  // offset outside the text.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount()) return {};
    return OnScreen(*Shower(), CharacterBox(offset));
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset)
      if (characterRect(offset).contains(point)) return offset;
    return -1;
  }

 private:
  QString Piece(int offset, QAccessible::TextBoundaryType kind, TTextSegments::TWhich which,
                int* start, int* end) const {
    const QString text = WholeText();
    const TTextSegments::TSegment piece = TTextSegments::Find(text, offset, kind, which);
    *start = piece.Start;
    *end = piece.End;
    return text.mid(piece.Start, piece.End - piece.Start);
  }
};

constexpr char kHeadingProperty[] = "velmoraHeading";

// A caption: a label or a panel, static text named by its caption, or a
// heading.
class CaptionAccessible : public ScreenWidget, public ReadOnlyText {
 public:
  // A panel without a caption only fills its place.
  explicit CaptionAccessible(TCaptionedControl* caption)
      : ScreenWidget(caption, RoleOf(*caption)) {}

  const TCaptionedControl& Captioned() const {
    return *static_cast<const TCaptionedControl*>(widget());
  }
  QString WholeText() const override { return Captioned().CaptionText(); }
  const QWidget* Shower() const override { return widget(); }
  QRect LineStart() const override { return Captioned().CaptionLine(); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return WholeText();
    return QAccessibleWidget::text(t);
  }
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  Relations relations(QAccessible::Relation match) const override {
    Relations found = FlowOf(widget(), match);
    if (match & QAccessible::Labelled)
      if (QWidget* control = Captioned().FocusControl())
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

 private:
  static QAccessible::Role RoleOf(const TCaptionedControl& caption) {
    if (caption.CaptionText().isEmpty()) return QAccessible::Client;
    return caption.property(kHeadingProperty).toBool() ? QAccessible::Heading
                                                       : QAccessible::StaticText;
  }
};

// Whether a result field's text is blank: it holds no result yet.
bool IsBlank(const QString& text) {
  return text.trimmed().isEmpty();
}

// A result field's text as a reader reads it: a blank field, which the
// screen shows with a single blank until the calculation, is empty.
QString ReadText(const QString& text) {
  return IsBlank(text) ? QString() : text;
}

// What a blank result field says after its unit.
const QString kBlankNote = QString::fromUtf8(TAccessible::kBlankFieldNote);

// A result field: its text can be read, selected and copied, not changed.
// Blank, it is empty, and its description says so after its unit.
class EditAccessible : public ScreenWidget, public ReadOnlyText {
 public:
  explicit EditAccessible(TEdit* edit) : ScreenWidget(edit, QAccessible::EditableText) {}

  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
  QString WholeText() const override { return ReadText(Edit()->text()); }
  const QWidget* Shower() const override { return widget(); }
  // A line edit draws its text two pixels inside its contents, its line in
  // their middle (rounded down).
  QRect LineStart() const override {
    const QRect field = Edit()->contentsRect();
    const int height = Edit()->fontMetrics().height();
    return {field.left() + 2, field.top() + (field.height() - height + 1) / 2, 0, height};
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return WholeText();
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Description && WholeText().isEmpty())
      return own.isEmpty() ? kBlankNote : own + QStringLiteral(", ") + kBlankNote;
    return own;
  }
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    return s;
  }
  Relations relations(QAccessible::Relation match) const override {
    return LabelsOf(widget(), match) + FlowOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return nullptr;
    return QAccessibleWidget::interface_cast(type);
  }

  // The field's selection within the text read: none in a blank field.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && selectionCount() == 1) {
      *start = std::min(Edit()->selectionStart(), characterCount());
      *end = std::min(Edit()->selectionStart() + Edit()->selectionLength(), characterCount());
    }
  }
  int selectionCount() const override {
    return Edit()->hasSelectedText() && characterCount() > 0 ? 1 : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int start, int end) override {
    const int length = characterCount();
    const int from = std::clamp(start, 0, length);
    Edit()->setSelection(from, std::clamp(end, from, length) - from);
  }
  int cursorPosition() const override {
    return std::min(Edit()->cursorPosition(), characterCount());
  }
  void setCursorPosition(int position) override {
    Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
  }
};

// One item of the list: its text, whether it is the selected one, and a
// Press action that chooses it. A menu item, as a GTK combo box's choices
// are: Qt's bridge marks list items transient, and the AT-SPI library caches
// nothing of a transient object, so a screen reader presenting the focused
// item asked the program again for its role, name and states, some 300
// calls a key.
//
// Its text can be read, and a reader goes on from it as from the list.
class ItemAccessible : public QAccessibleInterface,
                       public QAccessibleActionInterface,
                       public ReadOnlyText {
 public:
  ItemAccessible(TComboBox* combo, int index) : combo_(combo), index_(index) {}

  bool isValid() const override { return combo_ && index_ < combo_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(combo_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  // Both the interface's text by kind and the text interface's by range.
  using ReadOnlyText::text;
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? combo_->itemText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // In the opened list, its line there; else the list's own place.
  QRect rect() const override {
    if (!combo_ || !combo_->isVisible()) return {};
    if (Opened()) return OnScreen(*Shower(), Line());
    return OnScreen(*combo_, combo_->rect());
  }
  Relations relations(QAccessible::Relation match) const override {
    return combo_ ? FlowOf(combo_, match) : Relations{};
  }

  QString WholeText() const override { return text(QAccessible::Name); }
  const QWidget* Shower() const override {
    if (Opened()) return combo_->view()->viewport();
    return combo_.data();
  }
  // Where its text starts: in the opened list inside its line, as the list
  // draws it; closed, where the list shows its text.
  QRect LineStart() const override {
    if (!Opened()) return ComboLineStart();
    const QRect line = Line();
    return {line.left() + 3, line.top(), 0, line.height()};
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.selected = combo_ && combo_->currentIndex() == index_;
    s.invisible = !Opened();
    s.focusable = true;
    // Opened, the item the user has gone to; closed, the selected one of a
    // list with the focus.
    s.focused = Opened() ? combo_->view()->currentIndex().row() == index_
                         : s.selected && combo_ && combo_->hasFocus();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) combo_->ChooseItem(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  bool Opened() const { return combo_ && combo_->view()->isVisible(); }
  QRect Line() const { return combo_->view()->visualRect(combo_->model()->index(index_, 0)); }
  QRect ComboLineStart() const;

  QPointer<TComboBox> combo_;
  int index_;
};

// Tells assistive technology that the list's text, its selected item's,
// changed from `before`; where the list has the focus, its selected item is
// what a screen reader presents next.
void TellSelectionChanged(TComboBox& combo, const QString& before) {
  if (!QAccessible::isActive()) return;
  // A closed list with the focus: its selected item takes the screen
  // reader's attention, as an opened list's does, so the new count is heard
  // at once and nothing else is.
  if (combo.hasFocus() && !combo.view()->isVisible() && combo.currentIndex() >= 0) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&combo);
    if (QAccessibleInterface* item = list->child(combo.currentIndex())) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
      // Its focused state alone, one signal; a focus event is three, and
      // the screen reader weighs each before it speaks.
      QAccessible::State focused;
      focused.focused = true;
      QAccessibleStateChangeEvent focus(item, focused);
#else
      // Qt 6.4 tells a change of the focused state to nobody.
      QAccessibleEvent focus(item, QAccessible::Focus);
#endif
      QAccessible::updateAccessibility(&focus);
      return;
    }
  }
  // Qt tells of a new value by a change of the name, which here is the
  // prompt; the text's change carries the count itself.
  QAccessibleTextUpdateEvent text(&combo, 0, before, combo.currentText());
  QAccessible::updateAccessibility(&text);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
#define VELMORA_SELECTION_INTERFACE 1
#endif

// The list: named by its prompt, its value the selected item's text, which
// is also its one selected child where Qt tells of selections.
class ComboBoxAccessible : public ScreenWidget,
                           public ReadOnlyText
#ifdef VELMORA_SELECTION_INTERFACE
    ,
                           public QAccessibleSelectionInterface
#endif
{
 public:
  // From its making on, assistive technology hears of each new selection.
  explicit ComboBoxAccessible(TComboBox* combo) : ScreenWidget(combo, QAccessible::ComboBox) {
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo,
                     [combo, shown = combo->currentText()]() mutable {
                       TellSelectionChanged(*combo, shown);
                       shown = combo->currentText();
                     });
  }
  ~ComboBoxAccessible() override {
    for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  TComboBox* Combo() const {
    return static_cast<TComboBox*>(widget());
  }
  QString WholeText() const override {
    return Combo()->currentText();
  }
  const QWidget* Shower() const override {
    return widget();
  }
  QRect LineStart() const override {
    return TextLineOf(*Combo());
  }
  // Where a closed list draws its text.
  static QRect TextLineOf(const TComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, &combo);
    const int height = combo.fontMetrics().height();
    return {field.left() + 1, field.top() + (field.height() - height) / 2, 0, height};
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return WholeText();
    return QAccessibleWidget::text(t);  // the name the window gives it
  }
  QString text(int start, int end) const override {
    return ReadOnlyText::text(start, end);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.readOnly = true;
    return s;
  }
  int childCount() const override {
    return Combo()->count();
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (items_.size() <= static_cast<std::size_t>(index)) items_.resize(index + 1, 0);
    if (!items_[index])
      items_[index] = QAccessible::registerAccessibleInterface(new ItemAccessible(Combo(), index));
    return QAccessible::accessibleInterface(items_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override {
    return nullptr;
  }
  Relations relations(QAccessible::Relation match) const override {
    return LabelsOf(widget(), match) + FlowOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
#ifdef VELMORA_SELECTION_INTERFACE
    if (type == QAccessible::SelectionInterface)
      return static_cast<QAccessibleSelectionInterface*>(this);
#endif
    return QAccessibleWidget::interface_cast(type);
  }

#ifdef VELMORA_SELECTION_INTERFACE
  // The selected item, chosen as the user does.
  int selectedItemCount() const override {
    return Combo()->currentIndex() >= 0 ? 1 : 0;
  }
  QList<QAccessibleInterface*> selectedItems() const override {
    QAccessibleInterface* item = child(Combo()->currentIndex());
    return item ? QList<QAccessibleInterface*>{item} : QList<QAccessibleInterface*>{};
  }
  bool isSelected(QAccessibleInterface* item) const override {
    return item && indexOfChild(item) == Combo()->currentIndex();
  }
  bool select(QAccessibleInterface* item) override {
    const int index = indexOfChild(item);
    if (index < 0) return false;
    Combo()->ChooseItem(index);
    return true;
  }
  bool unselect(QAccessibleInterface*) override {
    return false;
  }  // one is always chosen
  bool selectAll() override {
    return false;
  }
  bool clear() override {
    return false;
  }
#endif

  // Press and ShowMenu open the list, or close it when open.
  QStringList actionNames() const override {
    return {showMenuAction(), pressAction()};
  }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (Combo()->view()->isVisible())
      Combo()->hidePopup();
    else
      Combo()->showPopup();
  }

 private:
  mutable std::vector<QAccessible::Id> items_;
};

QRect ItemAccessible::ComboLineStart() const {
  return ComboBoxAccessible::TextLineOf(*combo_);
}

// The calculate button: its name is its text, which a reader reviews and
// points at, each character a slice of its face; Press clicks it.
class ButtonAccessible : public ScreenWidget, public ReadOnlyText {
 public:
  explicit ButtonAccessible(QAbstractButton* button) : ScreenWidget(button, QAccessible::Button) {}

  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  QString WholeText() const override { return ScreenWidget::text(QAccessible::Name); }
  const QWidget* Shower() const override { return widget(); }
  QRect LineStart() const override { return {0, 0, 0, widget()->height()}; }
  QRect CharacterBox(int offset) const override {
    const int count = characterCount();
    const int width = widget()->width();
    const int left = width * offset / count;
    return {left, 0, width * (offset + 1) / count - left, widget()->height()};
  }

  QString text(QAccessible::Text t) const override { return ScreenWidget::text(t); }
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  Relations relations(QAccessible::Relation match) const override {
    return FlowOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return ScreenWidget::interface_cast(type);
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && Button()->isEnabled()) Button()->click();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// The window (named by its caption) and the plain widgets that hold its
// controls: their children are the widgets they show (the window's scroll
// bars, hidden while everything fits, are not among them), in the order a
// reader reads them.
class ContainerAccessible : public ScreenWidget {
 public:
  using ScreenWidget::ScreenWidget;

  int childCount() const override { return static_cast<int>(ShownChildren(*widget()).size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> shown = ShownChildren(*widget());
    if (index < 0 || static_cast<std::size_t>(index) >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> shown = ShownChildren(*widget());
    const auto at = std::find(shown.begin(), shown.end(), child ? child->object() : nullptr);
    return at == shown.end() ? -1 : static_cast<int>(at - shown.begin());
  }
};

// A message that is spoken once, in no place on the screen: a notification
// that shows for a moment, where Qt has no announcement of its own.
class NotificationAccessible : public QAccessibleInterface {
 public:
  NotificationAccessible(QWidget* source, QString message)
      : source_(source), message_(std::move(message)) {}

  bool isValid() const override { return source_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return source_ ? source_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return source_ ? QAccessible::queryAccessibleInterface(source_->window()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? message_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> source_;
  QString message_;
};

void Announce(QWidget& source, const QString& message) {
  if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(&source, message);
  QAccessible::updateAccessibility(&announcement);
#else
  // A notification that shows is what a screen reader speaks without a
  // cause of its own. It reads the notification some time later, so the
  // last few are kept.
  static std::array<QAccessible::Id, 8> shown{};
  static std::size_t next = 0;
  if (shown[next]) QAccessible::deleteAccessibleInterface(shown[next]);
  auto* notification = new NotificationAccessible(&source, message);
  shown[next] = QAccessible::registerAccessibleInterface(notification);
  next = (next + 1) % shown.size();
  QAccessibleEvent show(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&show);
#endif
}

// Whether an event tells assistive technology nothing it needs: anything of
// a hidden widget (the closed list's item view moves its current item when
// the user types a digit), the caret of a field without the focus, which
// nobody follows, a text that stayed as it was, and the list's change of
// value where its selected item has taken the attention instead.
bool Redundant(const QAccessibleEvent& event) {
  QObject* source = event.object();
  auto* widget = qobject_cast<QWidget*>(source);
  if (!widget) return false;
  const bool lifecycle = event.type() == QAccessible::ObjectCreated ||
                         event.type() == QAccessible::ObjectDestroyed ||
                         event.type() == QAccessible::ObjectHide;
  if (!widget->isVisible() && !lifecycle) return true;
  if (event.type() == QAccessible::TextCaretMoved) return !widget->hasFocus();
  if (event.type() == QAccessible::TextUpdated) {
    const auto& update = static_cast<const QAccessibleTextUpdateEvent&>(event);
    return update.textRemoved() == update.textInserted();  // the text stayed
  }
  if (event.type() == QAccessible::ValueChanged)
    if (auto* combo = dynamic_cast<TComboBox*>(widget))
      return combo->hasFocus() && !combo->view()->isVisible();
  return false;
}

void PassOn(QAccessibleEvent* event);

// Hands an event to the bridge unless it is redundant. Qt lets one handler
// take every event, in place of the bridge; it is stepped aside for a
// moment to hand an event on.
void Hand(QAccessibleEvent* event) {
  if (Redundant(*event)) return;
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(PassOn);
}

// A result field's new text, as a reader reads it: a blank one is empty,
// and where the field becomes blank or filled its description changes.
void HandFieldText(TEdit& field, const QAccessibleTextUpdateEvent& update) {
  QAccessibleTextUpdateEvent read(&field, update.changePosition(), ReadText(update.textRemoved()),
                                  ReadText(update.textInserted()));
  Hand(&read);
  if (IsBlank(update.textRemoved()) != IsBlank(update.textInserted())) {
    QAccessibleEvent description(&field, QAccessible::DescriptionChanged);
    Hand(&description);
  }
}

// The list whose opened item view an object is, or none.
TComboBox* ListOfView(QObject* object) {
  auto* view = qobject_cast<QAbstractItemView*>(object);
  QWidget* popup = view ? view->parentWidget() : nullptr;
  auto* combo = popup ? dynamic_cast<TComboBox*>(popup->parentWidget()) : nullptr;
  return combo && combo->view() == view ? combo : nullptr;
}

// The item the user goes to in the opened list takes the focus as the
// list's own child, in the window a screen reader follows: Orca 43 follows
// no focus into the list's popup window.
void HandItemFocus(TComboBox& combo) {
  const int row = combo.view()->currentIndex().row();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&combo);
  if (QAccessibleInterface* item = row >= 0 ? list->child(row) : nullptr) {
    QAccessibleEvent focus(item, QAccessible::Focus);
    Hand(&focus);
  }
}

// Passes on to the bridge what is not redundant, a result field's text as
// it is read, and the focus in the opened list as its item's.
void PassOn(QAccessibleEvent* event) {
  if (event->type() == QAccessible::Focus)
    if (TComboBox* combo = ListOfView(event->object())) return HandItemFocus(*combo);
  if (event->type() == QAccessible::TextUpdated)
    if (auto* field = dynamic_cast<TEdit*>(event->object()))
      return HandFieldText(*field, static_cast<const QAccessibleTextUpdateEvent&>(*event));
  Hand(event);
}

// The flow of any object: a control's own, and a list item's its list's,
// from which a reader goes on.
[[maybe_unused]] TAccessibleRelations::TFlow FlowOfObject(QAccessibleInterface* object) {
  if (auto* control = qobject_cast<QWidget*>(object->object())) return FlowAround(control);
  QAccessibleInterface* parent = object->parent();
  if (object->role() == QAccessible::MenuItem && parent)
    if (auto* combo = dynamic_cast<TComboBox*>(parent->object())) return FlowAround(combo);
  return {};
}

// Once the bridge to assistive technology is up, its calls are guarded.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // The bridge registers itself after it has said so.
    if (active)
      QTimer::singleShot(0, [] {
        TAtSpiGuard::Install();
#ifndef VELMORA_FLOWS
        TAccessibleRelations::Install(FlowOfObject);
#endif
      });
  }
};

// The application: named by its title. Qt describes it by its program
// file's path, which a screen reader reads out after the name.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Description ? QString() : QAccessibleApplication::text(t);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (object && object == QCoreApplication::instance()) return new ApplicationAccessible;
  // The form is a window, named by its caption, whatever widget carries it.
  if (auto* form = dynamic_cast<TForm*>(object))
    return new ContainerAccessible(form, QAccessible::Window);
  if (auto* combo = dynamic_cast<TComboBox*>(object)) return new ComboBoxAccessible(combo);
  if (auto* edit = dynamic_cast<TEdit*>(object)) return new EditAccessible(edit);
  if (auto* caption = dynamic_cast<TCaptionedControl*>(object))
    return new CaptionAccessible(caption);
  if (auto* button = dynamic_cast<TSpeedButton*>(object)) return new ButtonAccessible(button);
  // The plain widgets that hold a form's controls fill their places.
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget && widget->metaObject() == &QWidget::staticMetaObject &&
      dynamic_cast<TForm*>(widget->window()))
    return new ContainerAccessible(widget, QAccessible::Client);
  return nullptr;
}

}  // namespace

namespace TAccessible {

void Install() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    QAccessible::installUpdateHandler(PassOn);
    static BridgeWatch watch;
    QAccessible::installActivationObserver(&watch);
    return true;
  }();
  Q_UNUSED(installed);
}

void SetHeading(TCaptionedControl& caption) {
  caption.setProperty(kHeadingProperty, true);
}

void Describe(TControl& control, const std::string& name, const std::string& description) {
  QWidget& widget = *control.Widget();
  if (!name.empty()) widget.setAccessibleName(ToQString(name));
  widget.setAccessibleDescription(ToQString(description));
}

void AnnouncePurpose(TForm& window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Screen readers of Qt 6.8's time (Orca 48) leave an activated window's
  // description out when nothing had their focus before it (they take the
  // window as its own earlier focus), so what it is for is announced, once.
  // Orca 48 takes the focused list before any announcement: the purpose is
  // heard after the list, and a second time where Orca came from another
  // window, whose presentation of this one says it.
  struct FirstActivation : QObject {
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::WindowActivate) {
        auto& window = *static_cast<QWidget*>(watched);
        watched->removeEventFilter(this);
        Announce(window, window.accessibleDescription());
        deleteLater();
      }
      return false;
    }
  };
  window.installEventFilter(new FirstActivation(&window));
#else
  // Orca 43 speaks an activated window's description itself.
  Q_UNUSED(window);
#endif
}

void AnnounceAfter(TSpeedButton& button, const TEdit& field) {
  // Connected after the button's own handler, this runs when the field has
  // its new text.
  QObject::connect(&button, &QAbstractButton::clicked, &field, [&field] {
    if (field.text().trimmed().isEmpty()) return;
    const QStringList parts{field.accessibleName(), field.text(), field.accessibleDescription()};
    Announce(*field.window(), parts.join(QLatin1Char(' ')).trimmed());
  });
}

}  // namespace TAccessible
