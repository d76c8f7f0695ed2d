#pragma once

// The whole kit, for a component that holds several kinds of widget.
#include "platform/engine/component.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
