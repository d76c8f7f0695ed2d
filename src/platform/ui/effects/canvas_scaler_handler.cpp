/*
 * Classifies the window once at start by its physical diagonal and proportions, and sets the
 * canvas's match from the result.
 */
#include "platform/ui/effects/canvas_scaler_handler.h"

#include <QQuickWindow>
#include <QScreen>

#include <cmath>

namespace quellmoor::ui {

DeviceModelType GetDeviceModelType(QSize pixels, double dpi) {
  constexpr double kLargestPhoneInches = 6.5;
  const double diagonal = std::hypot(pixels.width(), pixels.height()) / dpi;
  // Size alone would take a long phone for a tablet: 1080 x 2400 at 400 dpi measures about 6.6
  // inches, but 2400 is not below 2 x 1080, so it stays Mobile.
  const bool squat =
      std::max(pixels.width(), pixels.height()) < 2 * std::min(pixels.width(), pixels.height());
  return diagonal > kLargestPhoneInches && squat ? DeviceModelType::Tablet
                                                 : DeviceModelType::Mobile;
}

void CanvasScalerHandler::Start() {
  const DeviceModelType model =
      GetDeviceModelType(window()->size(), window()->screen()->physicalDotsPerInch());
  canvasScaler->SetMatchWidthOrHeight(model == DeviceModelType::Tablet ? 0 : 1);
}

}  // namespace quellmoor::ui
