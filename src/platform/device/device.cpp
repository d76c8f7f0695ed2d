/*
 * Answers questions about the machine through Qt and, for the battery, the Linux power supply
 * folder, and passes requests such as opening a link on to the desktop. Its one lasting piece of
 * state is the device's identifier, which the constructor reads or creates.
 */
#include "platform/device/device.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QSaveFile>
#include <QUuid>

#include "platform/device/localisation.h"
#include "platform/ui/system_dialog.h"

namespace quellmoor {
namespace {

// An unreadable file and a blank first line both give an empty string, which leads the constructor
// to make a new identifier and BatteryLevel to skip the supply.
QString ReadLine(const QString& path) {
  QFile file(path);
  return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readLine()).trimmed() : QString();
}

}  // namespace

Device::Device(const QString& dataFolder) : uniqueId_(ReadLine(dataFolder + "/device-id")) {
  if (!uniqueId_.isEmpty()) return;
  uniqueId_ = QUuid::createUuid().toString(QUuid::Id128);
  // QSaveFile replaces the target only on commit, so an interrupted write cannot leave half an
  // identifier. The folder is created first because opening the file needs it.
  QSaveFile file(dataFolder + "/device-id");
  if (!QDir().mkpath(dataFolder) || !file.open(QFile::WriteOnly) ||
      file.write(uniqueId_.toUtf8()) < 0 || !file.commit()) {
    throw std::runtime_error("cannot write to the data folder " + dataFolder.toStdString());
  }
}

QString Device::Region() const {
  const QLocale::Territory territory = QLocale::system().territory();
  // A system locale without a territory gives "IV", which keeps the result at two letters.
  return territory == QLocale::AnyTerritory ? "IV" : QLocale::territoryToCode(territory);
}

std::optional<QString> Device::CurrencySymbol(const QString& isoCode) const {
  // English regions are asked first, because their symbols are the ones known abroad.
  for (const QLocale::Language language : {QLocale::English, QLocale::AnyLanguage}) {
    for (const QLocale& locale :
         QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyTerritory)) {
      // An empty code is rejected because it could match a locale that has no currency.
      if (!isoCode.isEmpty() && locale.currencySymbol(QLocale::CurrencyIsoCode) == isoCode) {
        return locale.currencySymbol();
      }
    }
  }
  return std::nullopt;
}

Reachability Device::InternetReachability() const {
  // Loopback counts, because the server may run on this very machine; the probe settles the rest.
  Reachability best = Reachability::None;
  for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
    if (!link.flags().testFlag(QNetworkInterface::IsRunning)) continue;
    // A running PPP link decides at once, even after an Ethernet link has set LocalNetwork; other
    // running links count as LocalNetwork.
    if (link.type() == QNetworkInterface::Ppp) return Reachability::CarrierData;
    best = Reachability::LocalNetwork;
  }
  return best;
}

double Device::BatteryLevel() const {
  for (const QFileInfo& supply : QDir("/sys/class/power_supply").entryInfoList({"BAT*"})) {
    bool known = false;
    // The first battery with a readable number is used: a capacity of 85 gives 0.85.
    const int percent = ReadLine(supply.filePath() + "/capacity").toInt(&known);
    if (known) return percent / 100.0;
  }
  return 1;
}

void Device::Vibrate(int) {}

void Device::OpenUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

void Device::Quit() { QCoreApplication::quit(); }

void Device::CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

void Device::Share(const QString& text) {
  CopyToClipboard(text);
  ShowAlert(Localisation::instance().Translate("copied_to_share"), text);
}

void Device::ShowAlert(const QString& title, const QString& message) {
  ui::SystemDialog::Open("System/Alert", title, message);
}

}  // namespace quellmoor
