#pragma once

#include "core/build_settings.h"

namespace quellmoor {

/// Reads the JSON settings file. Throws with one line that names the faulty setting, never its
/// value.
BuildSettings ReadSettingsFile(const QString& path);

}  // namespace quellmoor
