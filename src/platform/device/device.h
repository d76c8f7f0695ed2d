#pragma once

#include <QString>
#include <QUrl>

#include <optional>

#include "platform/engine/singletons.h"

namespace quellmoor {

enum class Reachability { None, LocalNetwork, CarrierData };

/// The facilities of the machine that the game runs on. The virtual ones reach outside the game,
/// so tests replace them.
class Device : public Singletons<Device> {
 public:
  /// Throws when the folder cannot be written.
  explicit Device(const QString& dataFolder);
  virtual ~Device() = default;

  /// Made at the first start and kept in the data folder, apart from the stored settings.
  const QString& UniqueId() const { return uniqueId_; }
  /// The two-letter name of the current region.
  QString Region() const;
  /// The symbol that the first region using this ISO currency code writes for it.
  std::optional<QString> CurrencySymbol(const QString& isoCode) const;

  virtual Reachability InternetReachability() const;
  /// From 0 to 1. A machine on mains power without a battery counts as full.
  virtual double BatteryLevel() const;
  /// A desktop has no motor, so nothing happens there.
  virtual void Vibrate(int milliseconds);

  virtual void OpenUrl(const QUrl& url);
  virtual void Quit();
  void CopyToClipboard(const QString& text);
  /// A desktop has no share sheet: the text goes to the clipboard and an alert says so.
  void Share(const QString& text);
  /// Above the whole game, until it is dismissed. Both texts are shown as they are.
  void ShowAlert(const QString& title, const QString& message);

 private:
  QString uniqueId_;
};

}  // namespace quellmoor
