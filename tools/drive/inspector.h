#pragma once

#include <QQuickItem>
#include <QStringList>

#include <vector>

#include "platform/net/json_value.h"

namespace quellmoor {

namespace ui {
class Control;
}

/// Must be called before the QGuiApplication is made: real screens and taps, without a display.
void RunWithoutDisplay();

/// A player's eyes and fingers. Input goes to the window as real events, and whatever a player
/// could not do throws.
///
/// A control's names are its action or method, the component fields that hold it, and its
/// `objectName`; "NAME#2" is the second match in reading order.
class Inspector {
 public:
  /// The scene, the loading overlay, the popups, the texts and the controls.
  JsonValue Look() const;
  /// Every visible text, as a player reads it.
  QStringList Texts() const;
  /// The open popups' resource paths after the common prefix, oldest first.
  QStringList OpenPopups() const;
  /// The visible, uncovered controls in reading order.
  std::vector<ui::Control*> Controls() const;
  /// Describes every object that a component's field or an `objectName` calls `name`, hidden or
  /// not.
  JsonValue Read(const QString& name) const;
  /// How many objects the window holds.
  int CountObjects() const;

  void Tap(const QString& name);
  void TapAt(QPointF windowPoint);
  /// Replaces what the field holds.
  void Type(const QString& name, const QString& text);
  void Slide(const QString& name, double value);
  void PressKey(const QString& key);
  /// Scrolls the views around a control until it is in sight.
  void Reveal(const QString& name);
  void Screenshot(const QString& file) const;

 private:
  ui::Control& Usable(const QString& name) const;
  void Press(QPointF from, QPointF to);

  ulong timestamp_ = 0;
};

}  // namespace quellmoor
