#include "TAccessible.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <vector>

#include "QtConvert.hpp"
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

  // Where the character is on the screen, as the widget draws it; none for
  // an offset outside the text.
  QRect characterRect(int offset) const override {
    const QString text = WholeText();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = Shower()->fontMetrics();
    const QRect line = LineStart();
    const QRect character(line.left() + metrics.horizontalAdvance(text.left(offset)), line.top(),
                          metrics.horizontalAdvance(text.mid(offset, 1)), line.height());
    return QRect(Shower()->mapToGlobal(character.topLeft()), character.size());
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
class CaptionAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  // A panel without a caption only fills its place.
  explicit CaptionAccessible(TCaptionedControl* caption)
      : QAccessibleWidget(caption, RoleOf(*caption)) {}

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
    Relations found;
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

// A result field: its text can be read, selected and copied, not changed.
class EditAccessible : public QAccessibleWidget, public ReadOnlyText {
 public:
  explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  TEdit* Edit() const { return static_cast<TEdit*>(widget()); }
  QString WholeText() const override { return Edit()->text(); }
  const QWidget* Shower() const override { return widget(); }
  // A line edit draws its text two pixels inside its contents.
  QRect LineStart() const override {
    const QRect field = Edit()->contentsRect();
    return {field.left() + 2, field.top(), 0, field.height()};
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return WholeText();
    return QAccessibleWidget::text(t);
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
    return LabelsOf(widget(), match);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return nullptr;
    return QAccessibleWidget::interface_cast(type);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && Edit()->hasSelectedText()) {
      *start = Edit()->selectionStart();
      *end = *start + Edit()->selectionLength();
    }
  }
  int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { Edit()->deselect(); }
  void setSelection(int, int start, int end) override {
    const int length = characterCount();
    const int from = std::clamp(start, 0, length);
    Edit()->setSelection(from, std::clamp(end, from, length) - from);
  }
  int cursorPosition() const override { return Edit()->cursorPosition(); }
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
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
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
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name && isValid() ? combo_->itemText(index_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!combo_) return {};
    QAbstractItemView* view = combo_->view();
    if (view->isVisible()) {
      const QRect item = view->visualRect(combo_->model()->index(index_, 0));
      return QRect(view->viewport()->mapToGlobal(item.topLeft()), item.size());
    }
    return QRect(combo_->mapToGlobal(QPoint(0, 0)), combo_->size());
  }
  QAccessible::Role role() const override { return QAccessible::MenuItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.selected = combo_ && combo_->currentIndex() == index_;
    s.invisible = !combo_ || !combo_->view()->isVisible();
    s.focusable = true;
    s.focused = s.selected && s.invisible && combo_->hasFocus();
    return s;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid()) combo_->ChooseItem(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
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
class ComboBoxAccessible : public QAccessibleWidget,
                           public ReadOnlyText
#ifdef VELMORA_SELECTION_INTERFACE
    ,
                           public QAccessibleSelectionInterface
#endif
{
 public:
  // From its making on, assistive technology hears of each new selection.
  explicit ComboBoxAccessible(TComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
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
    QStyleOptionComboBox option;
    option.initFrom(Combo());
    const QRect field = Combo()->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, Combo());
    const int height = Combo()->fontMetrics().height();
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
    return LabelsOf(widget(), match);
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

// Passes on to the bridge what is not redundant. Qt lets one handler take
// every event, in place of the bridge; it is stepped aside for a moment to
// hand an event on.
void PassOn(QAccessibleEvent* event) {
  if (Redundant(*event)) return;
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(PassOn);
}

// Once the bridge to assistive technology is up, its calls are guarded.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    // The bridge registers itself after it has said so.
    if (active) QTimer::singleShot(0, [] { TAtSpiGuard::Install(); });
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  // The form is a window, named by its caption, whatever widget carries it.
  if (auto* form = dynamic_cast<TForm*>(object))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* combo = dynamic_cast<TComboBox*>(object)) return new ComboBoxAccessible(combo);
  if (auto* edit = dynamic_cast<TEdit*>(object)) return new EditAccessible(edit);
  if (auto* caption = dynamic_cast<TCaptionedControl*>(object))
    return new CaptionAccessible(caption);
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
