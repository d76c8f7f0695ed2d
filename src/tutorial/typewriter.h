#pragma once

#include <QString>

#include <functional>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/label.h"

namespace quellmoor {

/// Types a text into a label one UTF-16 unit at a time, the way the guided tutorials speak.
class Typewriter {
 public:
  /// The prefix shown last; empty at start.
  static QString currentText;

  /// Shows the first 0, 1, ... all units of `fullText`, each for `speed` seconds of scaled time,
  /// then calls `onComplete`. Belongs to `owner` and ends with it.
  static Routine TypeTextCO(QObject& owner, QString fullText, Ref<ui::Label> text, double speed,
                            std::function<void()> onComplete);
};

/// What a label may show of a typed prefix: without half of a character outside the basic plane
/// and without a tag that is still being typed, so the label never shows a broken sign or markup.
QString ShowablePrefix(const QString& prefix);

}  // namespace quellmoor
