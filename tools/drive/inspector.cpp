/*
 * Reads and operates the game's window through Qt's item tree. The reading methods walk the tree
 * with `Gather` and describe what they find, as JSON, lists or a count. `Tap`, `Type` and `Slide`
 * look a control up through `Usable`, which accepts it only if it is uncovered and enabled, and
 * then send mouse or key events to the window. Names are resolved afresh at each call, so no item
 * is remembered between calls. What cannot be done ends in `Fail`, which throws.
 */
#include "drive/inspector.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QtMath>

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "platform/ui/widgets.h"

namespace quellmoor {
namespace {

[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

QQuickWindow& Window() { return Engine::instance().Window(); }

/// Bottom first, as they are painted.
QList<QQuickItem*> ChildrenInPaintOrder(const QQuickItem* item) {
  QList<QQuickItem*> children = item->childItems();
  // The sort is stable because siblings of equal z are painted in the order of the child list.
  std::ranges::stable_sort(children, {}, &QQuickItem::z);
  return children;
}

// Goes depth first and adds a parent before its children, so `found` follows the painting order
// that `TextsIn` relies on. With `shownOnly`, a hidden item ends the walk for everything beneath
// it, which is why checking each item's own opacity and scale is enough.
template <class T>
void Gather(QQuickItem* item, bool shownOnly, std::vector<T*>& found) {
  if (!IsAlive(item)) return;
  if (shownOnly && (!item->isVisible() || item->opacity() == 0 || item->scale() == 0)) return;
  if (auto* match = qobject_cast<T*>(item)) found.push_back(match);
  for (QQuickItem* child : ChildrenInPaintOrder(item)) Gather(child, shownOnly, found);
}

template <class T>
std::vector<T*> Shown(QQuickItem* root) {
  std::vector<T*> found;
  Gather(root, true, found);
  return found;
}

/// Rows and columns place their children only before a frame is drawn, which may not have happened.
void SettleLayouts() {
  std::vector<QQuickItem*> items;
  Gather(Window().contentItem(), true, items);
  // Inner ones first, because a row's size depends on what it holds.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (!qobject_cast<ui::Picture*>(*item)) (*item)->ensurePolished();
  }
}

QPointF CentreOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()); }

/// How far the top of the item is turned from straight up on screen, clockwise, in degrees.
double UprightAngle(const QQuickItem* item) {
  const QRectF box = item->boundingRect();
  // The point one unit above the top edge keeps the vector from being zero even for an item
  // without height.
  const QPointF up = item->mapToScene(QPointF(box.center().x(), box.top() - 1)) - CentreOf(item);
  // Scene y grows downwards, hence the minus. A quarter turn clockwise makes `up` point right and
  // gives 90; a quarter turn the other way gives -90, returned as 270.
  const double angle = qRadiansToDegrees(std::atan2(up.x(), -up.y()));
  return angle < 0 ? angle + 360 : angle;
}

/// The item that a press at `point` would go to.
const QQuickItem* Receiver(const QQuickItem* item, QPointF point) {
  if (!item->isVisible() || !item->isEnabled() || item->scale() == 0) return nullptr;
  const bool inside = item->contains(item->mapFromScene(point));
  // Only a clipping item cuts off its children. Without clipping, a child that reaches beyond its
  // parent can still take the press, so the search goes on even when the point is outside.
  if (item->clip() && !inside) return nullptr;
  const QList<QQuickItem*> children = ChildrenInPaintOrder(item);
  // The topmost child is asked first, and the item itself only after all its children have
  // declined.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (const QQuickItem* receiver = Receiver(*child, point)) return receiver;
  }
  return inside && item->acceptedMouseButtons() != Qt::NoButton ? item : nullptr;
}

// Only the centre is tested, which is also where `Tap` presses. A control whose edges are hidden
// still passes, and one whose centre lies outside the window does not.
bool IsUncovered(const ui::Control* control) {
  const QPointF centre = CentreOf(control);
  if (!Window().contentItem()->contains(centre)) return false;
  const QQuickItem* receiver = Receiver(Window().contentItem(), centre);
  if (const auto* field = qobject_cast<const ui::InputField*>(control)) {
    // A text field's inner editor lies over it and may take the press in its place.
    if (receiver == field->editor.get()) return true;
  }
  return receiver == control;
}

bool IsInSight(const QQuickItem* item) {
  // The margin gives an item of zero size an area, since QRectF never counts an empty rectangle as
  // intersecting.
  const QRectF area = item->mapRectToScene(item->boundingRect()).adjusted(-1, -1, 1, 1);
  for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    // Only clipping ancestors and the root, which has no parent and stands for the window, limit
    // what can be seen.
    const bool bounds = above->clip() || !above->parentItem();
    if (bounds && !above->mapRectToScene(above->boundingRect()).intersects(area)) return false;
  }
  return true;
}

/// The component fields that hold each object.
QMultiHash<const QObject*, QString> FieldNames() {
  std::vector<Component*> components;
  Gather(Window().contentItem(), false, components);
  QMultiHash<const QObject*, QString> names;
  for (const Component* component : components) {
    const QMetaObject& type = *component->metaObject();
    // Starting at the count of `Component`'s own properties skips those it declares or inherits,
    // leaving the fields of the derived classes.
    for (int i = Component::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
      const QMetaProperty field = type.property(i);
      if (field.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        names.insert(field.read(component).value<QObject*>(), field.name());
      }
    }
  }
  return names;
}

// The method or action comes first, then the fields, then the `objectName`. Empty names are
// dropped, so an unnamed control cannot be matched by an empty name.
QStringList NamesOf(const ui::Control* control, const QMultiHash<const QObject*, QString>& fields) {
  QStringList names{control->calls.isEmpty() ? control->action : control->calls};
  names << fields.values(control) << control->objectName();
  names.removeAll(QString());
  names.removeDuplicates();
  return names;
}

/// Whether `item` hides all that is drawn before it: an opaque picture or surface over the window.
bool HidesTheWindow(const QQuickItem* item) {
  const bool surface =
      qobject_cast<const ui::Picture*>(item) ||
      (item->inherits("QQuickRectangle") && item->property("color").value<QColor>().alpha() == 255);
  if (!surface) return false;
  // Opacity passes down to children, so one translucent ancestor is enough to let what lies behind
  // show through.
  for (const QQuickItem* above = item; above; above = above->parentItem()) {
    if (above->opacity() < 1) return false;
  }
  const QQuickItem* window = Window().contentItem();
  return item->mapRectToScene(item->boundingRect()).contains(window->boundingRect());
}

QStringList TextsIn(QQuickItem* root) {
  QStringList texts;
  for (const QQuickItem* item : Shown<QQuickItem>(root)) {
    // Items come in painting order, so a covering surface discards what was gathered before it.
    // Texts A and B, then a full-window picture, then C leave only C.
    if (HidesTheWindow(item)) texts.clear();
    const auto* label = qobject_cast<const ui::Label*>(item);
    const auto* field = qobject_cast<const ui::InputField*>(item);
    const QString text = label ? label->Text() : field ? field->Text() : QString();
    if (!text.isEmpty() && IsInSight(item)) texts.append(text);
  }
  return texts;
}

std::vector<ui::Control*> InReadingOrder(std::vector<ui::Control*> controls) {
  std::ranges::stable_sort(controls, {}, [](const ui::Control* control) {
    // Rounding keeps a row together: heights of 99.8 and 100.3 both become 100, and x then decides
    // the order.
    const QPoint centre = WorldPosition(control).toPoint();
    return std::pair(centre.y(), centre.x());
  });
  return controls;
}

ui::Control* Pick(const std::vector<ui::Control*>& controls, const QString& name) {
  const auto fields = FieldNames();
  // For "OK#2" the count starts at 2, the first match lowers it to 1 and the second to 0, which is
  // returned. A suffix of 0 or one that is no number starts at 0, drops below it and finds
  // nothing.
  int ordinal = name.contains('#') ? name.section('#', -1).toInt() : 1;
  for (ui::Control* control : controls) {
    if (NamesOf(control, fields).contains(name.section('#', 0, 0)) && --ordinal == 0)
      return control;
  }
  return nullptr;
}

JsonValue ArrayOf(const QStringList& texts) {
  JsonValue array = JsonValue::Array();
  for (const QString& text : texts) array.Append(text);
  return array;
}

/// Adds what a player can tell about a slider or a toggle.
JsonValue WithState(JsonValue description, const QQuickItem* item) {
  if (const auto* slider = qobject_cast<const ui::Slider*>(item)) {
    description.Set("value", slider->value());
    description.Set("min", slider->minValue());
    description.Set("max", slider->maxValue());
  }
  if (const auto* toggle = qobject_cast<const ui::Toggle*>(item)) {
    description.Set("on", toggle->isOn());
  }
  return description;
}

void SendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Window(), &event);
  }
}

}  // namespace

void RunWithoutDisplay() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  // A value set by the caller is kept, so that sound can still be sent to a real device.
  if (!qEnvironmentVariableIsSet("ALSOFT_DRIVERS")) qputenv("ALSOFT_DRIVERS", "null");
}

JsonValue Inspector::Look() const {
  JsonValue controls = JsonValue::Array();
  // Built once for all the controls, because it walks the whole window, hidden items included.
  const auto fields = FieldNames();
  for (ui::Control* control : Controls()) {
    controls.Append(WithState(JsonValue::Object({{"names", ArrayOf(NamesOf(control, fields))},
                                                 {"text", TextsIn(control).join(' ')},
                                                 {"enabled", control->interactable()}}),
                              control));
  }
  return JsonValue::Object({{"scene", ActiveScene()},
                            {"loading", Game().loadingPopup->isVisible()},
                            {"replies", static_cast<int>(Network().gameResponseQueue.size())},
                            {"popups", ArrayOf(OpenPopups())},
                            {"texts", ArrayOf(Texts())},
                            {"controls", controls}});
}

QStringList Inspector::Texts() const {
  SettleLayouts();
  return TextsIn(Window().contentItem());
}

QStringList Inspector::OpenPopups() const {
  QStringList paths;
  for (const QQuickItem* item : Shown<QQuickItem>(Game().popupParent)) {
    // Only a name with a slash counts as a popup's path; the other items inside a popup are passed
    // over.
    if (item->objectName().contains('/')) paths.append(item->objectName());
  }
  return paths;
}

std::vector<ui::Control*> Inspector::Controls() const {
  SettleLayouts();
  std::vector<ui::Control*> controls = Shown<ui::Control>(Window().contentItem());
  std::erase_if(controls, std::not_fn(IsUncovered));
  return InReadingOrder(std::move(controls));
}

JsonValue Inspector::Read(const QString& name) const {
  SettleLayouts();
  std::vector<QQuickItem*> items;
  Gather(Window().contentItem(), false, items);
  const auto fields = FieldNames();

  JsonValue matches = JsonValue::Array();
  for (QQuickItem* item : items) {
    if (item->objectName() != name && !fields.contains(item, name)) continue;
    // `TextsIn` gathers shown items only, so a hidden match is listed with an empty "texts".
    JsonValue match = JsonValue::Object({{"visible", item->isVisible()},
                                         {"texts", ArrayOf(TextsIn(item))},
                                         {"x", WorldPosition(item).x()},
                                         {"y", WorldPosition(item).y()}});
    if (const auto* picture = qobject_cast<ui::Picture*>(item)) {
      match.Set("sprite", picture->sprite());
    }
    match.Set("angle", UprightAngle(item));
    matches.Append(WithState(match, item));
  }
  return matches;
}

int Inspector::CountObjects() const {
  std::vector<QQuickItem*> items;
  Gather(Window().contentItem(), false, items);
  return static_cast<int>(items.size());
}

ui::Control& Inspector::Usable(const QString& name) const {
  // An ordinal such as "#2" counts uncovered controls only, so it can mean another control once
  // one of them is covered.
  ui::Control* control = Pick(Controls(), name);
  if (!control) {
    // The second search includes covered controls, just to tell the two failures apart.
    const bool covered = Pick(Shown<ui::Control>(Window().contentItem()), name);
    Fail(covered ? name + " is covered" : "no control named " + name + " is visible");
  }
  if (!control->interactable()) Fail(name + " is disabled");
  return *control;
}

void Inspector::Press(QPointF from, QPointF to) {
  const auto send = [this](QEvent::Type type, QPointF point, Qt::MouseButtons held) {
    QMouseEvent event(type, point, point, Window().mapToGlobal(point),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    // The stamps advance by 500 ms whatever the real pace. Two quick taps on one spot thus have
    // presses 1000 ms apart, too far for Qt's usual double click.
    event.setTimestamp(timestamp_ += 500);
    QCoreApplication::sendEvent(&Window(), &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  if (from != to) send(QEvent::MouseMove, to, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void Inspector::Tap(const QString& name) { TapAt(CentreOf(&Usable(name))); }

void Inspector::TapAt(QPointF windowPoint) { Press(windowPoint, windowPoint); }

void Inspector::Type(const QString& name, const QString& text) {
  if (!qobject_cast<ui::InputField*>(&Usable(name))) Fail(name + " is no text field");
  // The tap gives the field the focus; selecting all and deleting then clears the old text before
  // the new one is typed.
  Tap(name);
  SendKey(Qt::Key_A, Qt::ControlModifier, {});
  SendKey(Qt::Key_Backspace, {}, {});
  // Going by whole code points sends a character outside the 16-bit range as one event and not as
  // two surrogate halves.
  for (const char32_t character : text.toUcs4()) {
    SendKey(static_cast<int>(QChar::toUpper(character)), {}, QString::fromUcs4(&character, 1));
  }
}

void Inspector::Slide(const QString& name, double value) {
  const auto* slider = qobject_cast<ui::Slider*>(&Usable(name));
  if (!slider) Fail(name + " is no slider");
  // Drags from the point of the present value to that of the new one. If both points are equal,
  // `Press` sends no move and this is a plain tap.
  Press(slider->mapToScene(slider->PointOf(slider->value())),
        slider->mapToScene(slider->PointOf(value)));
}

void Inspector::PressKey(const QString& key) {
  const QKeySequence sequence(key);
  // An empty string gives a count of 0 and a sequence such as "A, B" gives 2; both are refused.
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) Fail("unknown key " + key);
  const Qt::Key code = sequence[0].key();
  SendKey(code, sequence[0].keyboardModifiers(),
          code == Qt::Key_Space ? " "
          : key.size() == 1     ? key
                                : QString());
}

void Inspector::Reveal(const QString& name) {
  SettleLayouts();
  // Covered controls are searched too, because one that is scrolled out of sight does not count as
  // uncovered.
  const ui::Control* control =
      Pick(InReadingOrder(Shown<ui::Control>(Window().contentItem())), name);
  if (!control) Fail("no control named " + name + " is visible");

  for (QQuickItem* view = control->parentItem(); view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    const auto scroll = [view](const char* position, const char* content, double size, double by) {
      // Content smaller than the view gives an end of 0, so it stays at its start.
      const double end = std::max(view->property(content).toDouble() - size, 0.0);
      view->setProperty(position, std::clamp(view->property(position).toDouble() + by, 0.0, end));
    };
    // Measured anew for each view, from the inside out, since scrolling an inner one moves the
    // control. In a view 400 high with content of 1000, a centre at 700 is 500 away from the
    // middle, so `contentY` goes from 0 to 500. A centre at 950 would ask for 750 and stops at
    // 600.
    const QPointF away = view->mapFromScene(CentreOf(control)) - view->boundingRect().center();
    scroll("contentX", "contentWidth", view->width(), away.x());
    scroll("contentY", "contentHeight", view->height(), away.y());
  }
}

void Inspector::Screenshot(const QString& file) const {
  // Where something below has changed, Qt's software renderer repaints without the thin lines
  // above it whose edges fall between pixels. A change of opacity has it draw everything afresh.
  QQuickItem& root = *Window().contentItem();
  root.setOpacity(0.5);
  // This picture is thrown away. It must be drawn all the same, or the renderer would never see
  // the opacity change.
  Window().grabWindow();
  root.setOpacity(1);
  if (!Window().grabWindow().save(file, "PNG")) Fail("cannot write " + file);
}

}  // namespace quellmoor
