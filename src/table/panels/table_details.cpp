/*
 * Fills the status strip at the start and again every five seconds from the clock, the battery and
 * the network, while the hand's id comes in through UpdateGameID.
 */
#include "table/panels/table_details.h"

#include <QLocale>

#include "platform/device/device.h"
#include "table/table_manager.h"

namespace quellmoor {

void TableDetails::UpdateGameID(const QString& id) {
  if (id == "null") return gameIdText->SetText({});
  CurrentTable().gameTableID = id;
  gameIdText->SetText(id);
}

void TableDetails::Start() {
  constexpr double kRefreshSeconds = 5;
  Refresh();
  Every(this, kRefreshSeconds, [this] { Refresh(); });
}

void TableDetails::Refresh() {
  const Device& device = Device::instance();
  // The C locale keeps AM and PM in English whatever the device's language.
  dateTimeText->SetText(QLocale::c().toString(WallTime().toLocalTime(), "hh:mm AP"));

  const double level = device.BatteryLevel();
  batteryText->SetText(QString::number(level * 100) + '%');
  batterySlider->SetValue(level);

  // Without a network the last signal picture stays.
  if (const Reachability network = device.InternetReachability(); network != Reachability::None) {
    signalImage->SetSprite(At(signalSprites, network == Reachability::LocalNetwork ? 0 : 1));
  }
}

}  // namespace quellmoor
