#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ostream>

#include "app/client.h"
#include "core/game_manager.h"
#include "drive/inspector.h"
#include "support/fakes.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPointF& point, std::ostream* out) {
  *out << '(' << point.x() << ", " << point.y() << ')';
}

namespace quellmoor {

inline void PrintTo(const JsonValue& json, std::ostream* out) {
  *out << json.Print().toStdString();
}

/// JSON in which single quotes stand for double ones.
JsonValue Json(QString text);

/// The whole client with its real templates, on a clock that the test steps and with fakes for all
/// that lies outside. No scene is loaded; the local player is "me", signed in and connected.
///
/// A warning that the test does not take with `TakeWarnings` fails it.
class GameTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  explicit GameTest(ServerType serverType = ServerType::DEV);
  ~GameTest() override;

  /// Runs the frames, then draws the window as it stands.
  void Step(int frames = 1);
  void Advance(double seconds) { Step(qRound(seconds / kFrame)); }
  /// Loads the scene and runs its first frame.
  void OpenScene(const QString& name);
  /// Creates a template given as text, after the usual imports.
  QQuickItem* Load(const QByteArray& qml);

  /// Each of these delivers a reply through the cipher and the transport, and takes one frame.
  void Receive(const JsonValue& envelope);
  void Reply(const QString& event, const QString& response = "{}");
  void Refuse(const QString& event, const QString& code, const QString& response = "{}");
  void ServeListing(const QString& path, const JsonValue& listing);

  /// The envelopes of the requests sent since the last call.
  std::vector<JsonValue> TakeRequests();
  QStringList TakeWarnings();

  QTemporaryDir dataFolder;
  FakeDevice* device;
  FakeAudio* audio;
  FakeHttp* http;
  FakeSocket* socket;
  std::optional<Client> client;
  Inspector screen;
};

}  // namespace quellmoor
