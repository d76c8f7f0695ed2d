#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/constants.h"
#include "support/game_test.h"

namespace quellmoor {

/// A place in the client where a player can be: a scene, or a popup over one.
struct Place {
  QString name;
  /// The corpus groups whose replies fit here.
  QStringList groups;
  /// The scene that shows it.
  QString scene;
  /// The kind of table, where the scene is one.
  Constants::TableType table = Constants::TableType::holdem;
  /// Opens the popup that makes the place, over the scene.
  std::function<void()> popup;
};

inline void PrintTo(const Place& place, std::ostream* out) { *out << place.name.toStdString(); }

/// Every place to which the robustness runs take the client.
std::vector<Place> AllPlaces();

/// The whole client taken to one place, with the seed corpus of real replies at hand. Replies are
/// fed at the socket as their payloads, and the run's size comes from QUELLMOOR_FUZZ ("full" for
/// the long form).
class RobustnessTest : public GameTest, public testing::WithParamInterface<Place> {
 protected:
  RobustnessTest();
  ~RobustnessTest() override;

  /// Loads the place's scene and opens its popup; a table is entered with a real reply.
  void Open(const Place& place);
  /// Whether the client is still where `Open` took it.
  bool IsAt(const Place& place) const;
  /// The corpus's replies of these groups, "version" left out but where the place is the start.
  std::vector<JsonValue> RepliesFor(const Place& place) const;
  /// The first corpus reply of `event`, or a bare success.
  JsonValue RealReply(const QString& event) const;

  void Deliver(const JsonValue& payload);
  /// Steps coarse frames until the table's queue is empty and its gate open; false on time-out.
  bool Drain(double seconds);
  /// Whether a dialog that is meant to stop play for good is open.
  bool IsFinalDialogOpen() const;

  static bool IsFullRun();

 private:
  QStringList popupsAtOpen_;

 protected:
  /// By group: "holdem", "menu", "tests:GameScene:0" ...
  std::map<QString, std::vector<JsonValue>> corpus;
};

}  // namespace quellmoor
