#include "platform/ui/font_warmup.h"

#include <QFontDatabase>

namespace quellmoor::ui {

// Qt's font database guards itself, so a text laid out meanwhile waits for the reading to end.
FontWarmup::FontWarmup() : reader_([] { QFontDatabase::families(); }) {}

}  // namespace quellmoor::ui
