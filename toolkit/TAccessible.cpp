/*
 * Answers Qt when it asks for the accessible object of a toolkit control, and reports a change of
 * the list's text. Install registers Factory, which picks the interface by the control's dynamic
 * type and leaves other objects to Qt. The interfaces for captions, fields and the list build on
 * ReadOnlyText, whose reading calls go through WholeText, so they ask the control at the time of
 * the call and hold no copy. A caption finds its control through FocusControl; a control finds its
 * captions by searching its siblings for that same link. The list's interface makes its items on
 * demand and deletes them with itself.
 */
#include "toolkit/TAccessible.hpp"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "toolkit/TComboBox.hpp"
#include "toolkit/TEdit.hpp"
#include "toolkit/TForm.hpp"
#include "toolkit/TLabel.hpp"
#include "toolkit/TPanel.hpp"

namespace {

// The control a caption names or qualifies, or none for other widgets.
QWidget* FocusControlOf(const QObject* object) {
  // Null can mean that the object is no caption or that the caption names no control; the callers
  // treat both alike.
  if (const auto* label = dynamic_cast<const TLabel*>(object)) return label->FocusControl();
  if (const auto* panel = dynamic_cast<const TPanel*>(object)) return panel->FocusControl();
  return nullptr;
}

// An object that is no caption gives an empty string, the same as a caption without text.
// CaptionAccessible picks its role from this once, when it is built.
QString CaptionOf(const QObject* object) {
  if (const auto* label = dynamic_cast<const TLabel*>(object)) return label->Caption();
  if (const auto* panel = dynamic_cast<const TPanel*>(object)) return panel->Caption();
  return {};
}

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// The captions beside a control that name it, where labels are asked for:
// labelled-by, in AT-SPI's words.
Relations LabelsOf(const QWidget* control, QAccessible::Relation match) {
  Relations labels;
  // A control without a parent has no siblings to search, and a question about other relations
  // gets an empty list.
  if (!(match & QAccessible::Label) || !control->parentWidget()) return labels;
  // Only children of the same parent are searched, so a caption in another container is not found.
  // The control itself and plain objects are among the children too; they drop out because
  // FocusControlOf gives null for them. The relation in each pair says what the returned object is
  // to this control, hence Label here and Labelled in CaptionAccessible.
  for (QObject* sibling : control->parentWidget()->children())
    if (FocusControlOf(sibling) == control)
      if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(sibling))
        labels.append({label, QAccessible::Label});
  return labels;
}

// Text that can be read and never changed: there is no editable-text
// interface. Nothing is selected and there is no caret, unless a control
// that has them says otherwise.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  // The one thing a subclass must supply; it has to give the text as it is now, since length,
  // pieces and attribute runs are worked out from it on each call.
  virtual QString WholeText() const = 0;

  // The end is exclusive, while mid wants a length: 4 to 6 of "508.28" becomes mid(4, 2), which is
  // "28".
  QString text(int start, int end) const override { return WholeText().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(WholeText().size()); }
  // One run of attributes, the whole text: a reader asking about any offset
  // reads all of it.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    // An empty string says that the run has no attributes to report.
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
  QRect characterRect(int) const override { return {}; }
  // -1 means that no character is known at the point.
  int offsetAtPoint(const QPoint&) const override { return -1; }
};

// A caption: a label or a panel, static text named by its caption.
class CaptionAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  // A panel without a caption only fills its place.
  explicit CaptionAccessible(QWidget* widget)
      : QAccessibleWidget(
            widget, CaptionOf(widget).isEmpty() ? QAccessible::Client : QAccessible::StaticText) {}

  QString WholeText() const override { return CaptionOf(widget()); }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return WholeText();
    return QAccessibleWidget::text(t);
  }
  // Declaring the override above hides the inherited text calls by name; this one keeps the form
  // with two offsets callable on the class itself.
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  // The other direction of LabelsOf: from the caption to the control it names.
  Relations relations(QAccessible::Relation match) const override {
    Relations found;
    if (match & QAccessible::Labelled)
      if (QWidget* control = FocusControlOf(widget()))
        found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
    return found;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast matters: with two base classes the text interface lies at another address than the
    // object's start, and the caller turns the bare pointer straight back into a
    // QAccessibleTextInterface.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
};

// A result field: its text can be read, selected and copied, not changed.
class EditAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  // The static cast holds because the constructor accepts nothing but a TEdit.
  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
  QString WholeText() const override { return Edit()->text(); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return WholeText();
    return QAccessibleWidget::text(t);
  }
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    // The role is that of an editable text, so the state has to say that this one is read-only.
    // Qt's own state is taken first, and these flags then override it.
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    return s;
  }
  Relations relations(QAccessible::Relation match) const override {
    return LabelsOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    // Answered before the fallback, so that a client asking for a way to change the text is told
    // there is none.
    if (type == QAccessible::EditableTextInterface) return nullptr;
    return QAccessibleWidget::interface_cast(type);
  }

  // There is at most one selection, number 0; another index, or no selection, gives the empty
  // range 0 to 0. With "28" selected in "508.28" the start is 4 and the length 2, so the range is
  // 4 to 6.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && Edit()->hasSelectedText()) {
      *start = Edit()->selectionStart();
      *end = *start + Edit()->selectionLength();
    }
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  // The field holds a single selection, so adding one replaces the one before.
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Edit()->deselect(); }
  // The accessibility call names two ends, QLineEdit a start and a length: 4 and 6 become
  // setSelection(4, 2).
  void setSelection(int, int start, int end) override { Edit()->setSelection(start, end - start); }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
  void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics = Edit()->fontMetrics();
    const QString text = WholeText();
    // The width of all the text before the character gives its left edge; its height is taken from
    // the field, not from the glyph.
    const int left = metrics.horizontalAdvance(text.left(offset));
    const QRect field = Edit()->contentsRect();
    const QRect character(field.left() + 2 + left, field.top(),
                          metrics.horizontalAdvance(text.mid(offset, 1)), field.height());
    // Accessibility clients work in screen coordinates, the metrics in the field's own;
    // offsetAtPoint maps the other way.
    return QRect(Edit()->mapToGlobal(character.topLeft()), character.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
  }
};

// One item of the list: its text, whether it is the selected one, and a
// Press action that chooses it.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemAccessible(TComboBox* combo, int index) : combo_(combo), index_(index) {}

  // An item can outlast its place in the list: once the list has only 5 entries, the item with
  // index 5 is invalid, though its object still exists.
  bool isValid() const override { return combo_ && index_ < combo_->count(); }
  // No QObject stands behind an item, so Qt cannot look one up by object; the list registers it
  // and keeps its id instead.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return combo_ ? combo_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(combo_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    // The && binds before the ?:, so any kind of text but the name, and an item that is no longer
    // valid, gives an empty string.
    return t == QAccessible::Name && isValid() ? combo_->itemText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!combo_) return {};
    QAbstractItemView* view = combo_->view();
    if (view->isVisible()) {
      // visualRect answers in the viewport's coordinates, so the viewport, not the view around it,
      // maps it to the screen.
      const QRect item = view->visualRect(combo_->model()->index(index_, 0));
      return QRect(view->viewport()->mapToGlobal(item.topLeft()), item.size());
    }
    // While the list is closed its items have no place of their own, and the combo box's rectangle
    // stands for them.
    return QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    // This holds with the list closed too. With nothing selected currentIndex is -1, which matches
    // no item, as child refuses negative indexes.
    s.selected = combo_ && combo_->currentIndex() == index_;
    s.invisible = !combo_ || !combo_->view()->isVisible();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // The check matters because a client may keep an item after the list has shrunk or gone.
    if (action == pressAction() && isValid()) combo_->ChooseItem(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Becomes null by itself when the combo box is destroyed; the tests of combo_ above depend on
  // that.
  QPointer<TComboBox> combo_;
  int index_;
};

// The list: named by its prompt, its value the selected item's text.
class ComboBoxAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit ComboBoxAccessible(TComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}
  ~ComboBoxAccessible() override {
    // Qt's registry holds the items by id and has no object whose end would tell it to drop them,
    // so they are deleted here.
    for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  TComboBox* Combo() const { return static_cast<TComboBox*>(widget()); }
  QString WholeText() const override { return Combo()->currentText(); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return WholeText();
    return QAccessibleWidget::text(t);  // the name the window gives it
  }
  QString text(int start, int end) const override { return ReadOnlyText::text(start, end); }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = Combo()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.readOnly = true;
    return s;
  }
  int childCount() const override { return Combo()->count(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Filled up with 0, which marks an item not made yet: if child(3) is the first call, there are
    // four entries and only the last gets an id. Later calls for the same index return the same
    // interface.
    if (items_.size() <= static_cast<std::size_t>(index)) items_.resize(index + 1, 0);
    if (!items_[index])
      items_[index] = QAccessible::registerAccessibleInterface(new ItemAccessible(Combo(), index));
    return QAccessible::accessibleInterface(items_[index]);
  }
  // Finds only items that child has already made, and makes none itself; entries of 0 are passed
  // over.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] && QAccessible::accessibleInterface(items_[i]) == child)
        return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  Relations relations(QAccessible::Relation match) const override {
    return LabelsOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // Press and ShowMenu open the list, or close it when open.
  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  // Both names do the same, depending on whether the list is open; an unknown name is ignored.
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (Combo()->view()->isVisible())
      Combo()->hidePopup();
    else
      Combo()->showPopup();
  }

 private:
  // Mutable because child is const in Qt's interface and yet fills this on demand; the position in
  // the vector is the item's index.
  mutable std::vector<QAccessible::Id> items_;
};

// The class name Qt passes is not used; the object's dynamic type decides. Qt takes over the
// interface returned here.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  // The form is a window, named by its caption, whatever widget carries it.
  if (auto* form = dynamic_cast<TForm*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* combo = dynamic_cast<TComboBox*>(object)) return new ComboBoxAccessible(combo);
  if (auto* edit = dynamic_cast<TEdit*>(object)) return new EditAccessible(edit);
  if (dynamic_cast<TLabel*>(object) || dynamic_cast<TPanel*>(object))
    return new CaptionAccessible(static_cast<QWidget*>(object));
  // Null leaves the object to Qt's other factories and its own interfaces.
  return nullptr;
}

}  // namespace

namespace TAccessible {

void Install() {
  // The comma expression registers the factory and yields true; as a static's initial value it
  // runs on the first call only, so calling Install again does nothing.
  static const bool installed = (QAccessible::installFactory(Factory), true);
  Q_UNUSED(installed);
}

// To be called after the change, since the new text is read from the combo box here. The event
// reports the whole text as replaced from offset 0: going from "3" to "4" it removes "3" and
// inserts "4".
void TextChanged(TComboBox& combo, const QString& before) {
  if (!QAccessible::isActive()) return;
  // Qt tells of a new value by a change of the name, which here is the
  // prompt; the text's change carries the count itself.
  QAccessibleTextUpdateEvent text(&combo, 0, before, combo.currentText());
  QAccessible::updateAccessibility(&text);
}

}  // namespace TAccessible
