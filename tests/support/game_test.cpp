/*
 * Builds a whole client around the fakes, advances it frame by frame and tears it down with a
 * check for stray warnings. A reply is noted if recording is on, encrypted with the client's own
 * cipher and queued on the fake socket, and one frame is then run to take it. Requests travel the
 * other way: they pile up in the fake socket and are decrypted when a test takes them. Both
 * directions need a live client, because the cipher belongs to it.
 */
#include "support/game_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>

#include "platform/engine/resources.h"

namespace quellmoor {
namespace {

// Qt's message handler is a plain function without a context pointer, so the list is shared by the
// whole process and has to be emptied between tests.
QStringList warnings;

void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const QLatin1StringView category(context.category);
  const QString line =
      category.isEmpty() || category == "default" ? message : category + ": " + message;
  if (type != QtInfoMsg && type != QtDebugMsg) warnings.append(line);
  // Qt ends the process after a fatal message, so the list would never be reported; printing at
  // once keeps the reason visible.
  if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

/// With QUELLMOOR_RECORD naming a folder, every reply that a test feeds is noted there, one JSON
/// line each with the scene and the table kind it met; the robustness corpus is drawn from these.
void Record(const JsonValue& envelope) {
  static const QString folder = qEnvironmentVariable("QUELLMOOR_RECORD");
  if (folder.isEmpty()) return;
  // The process id in the name keeps test processes that run side by side from writing into one
  // file.
  QFile file(QString("%1/%2.jsonl").arg(folder).arg(QCoreApplication::applicationPid()));
  if (!file.open(QIODevice::Append)) return;
  const JsonValue line = JsonValue::Object(
      {{"scene", ActiveScene()},
       {"table", static_cast<int>(Constants::tableType)},
       {"test", QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name())},
       {"reply", envelope}});
  file.write(line.Print().toUtf8() + '\n');
}

JsonValue Output(const JsonValue& plain) {
  return JsonValue::Object({{"output", Network().encDec.Encrypt(plain.Print())}});
}

}  // namespace

// Replaces every single quote, so the text cannot contain an apostrophe as data.
JsonValue Json(QString text) { return JsonValue::Parse(text.replace('\'', '"').toUtf8()); }

// The fakes are created here and handed over to the client below, which owns them from then on.
// The raw pointers are for the tests to look through and are no longer valid once the client is
// reset.
GameTest::GameTest(ServerType serverType)
    : device(new FakeDevice(dataFolder.path())),
      audio(new FakeAudio),
      http(new FakeHttp),
      socket(new FakeSocket) {
  // Installed before the client is built, so that warnings from its construction count too.
  qInstallMessageHandler(NoteWarning);
  const BuildSettings settings{.serverType = serverType,
                               .devUrl = "https://server.test",
                               .prodUrl = "https://server.test",
                               .encKey = QByteArray(32, 'k'),
                               .encIv = QByteArray(16, 'v'),
                               .token = "token",
                               .probeUrl = "https://server.test/probe"};
  client.emplace(
      settings, dataFolder.path(),
      Peripherals{std::unique_ptr<Device>(device), std::unique_ptr<AudioPlayer>(audio),
                  std::unique_ptr<HttpClient>(http), std::unique_ptr<SocketClient>(socket)});
  // A fixed seed makes the random draws repeat from run to run.
  Chance::instance().generator.seed(1);

  QQuickWindow& window = Engine::instance().Window();
  window.resize(1920, 1080);
  window.contentItem()->setSize(window.size());
  window.show();
  QCoreApplication::processEvents();  // which gives the window the keyboard

  Registry().profileSpritesList = resources::PicturesIn("Avatars/");
  Registry().rPlayerSpritesList = resources::PicturesIn("Faces/");
  LocalPlayer().Update(Json(R"({'uid':'me','username':'Me','avatar':'1','mainchips':'100000',
                                'gems':'100','exp':'0','level':'1','vip':null})"));
  socket->Connect({});
  Step(2);
}

GameTest::~GameTest() {
  // The client goes first, while the handler is still in place, so warnings from its teardown are
  // caught as well. The check then empties the list for the next test.
  client.reset();
  qInstallMessageHandler(nullptr);
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

void GameTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) Engine::instance().Step(kFrame);
  // Pictures are decoded and rows laid out only for a frame to be drawn, so draw one.
  QEvent frame(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&Engine::instance().Window(), &frame);
}

void GameTest::OpenScene(const QString& name) {
  Engine::instance().LoadScene(name);
  Step(2);
}

QQuickItem* GameTest::Load(const QByteArray& qml) {
  auto* source = new QQmlComponent(&Engine::instance().Qml(), &Engine::instance().Qml());
  source->setData("import QtQuick\nimport Quellmoor\n" + qml, QUrl("qrc:/Inline.qml"));
  return Instantiate(source, Engine::instance().PersistentLayer());
}

void GameTest::Receive(const JsonValue& envelope) {
  Record(envelope);
  // Goes straight into the queue, whether or not the fake socket is open.
  socket->events.push_back({SocketEvent::Type::Message, "rpc_ret", Output(envelope)});
  Step();
}

void GameTest::Reply(const QString& event, const QString& response) {
  Receive(
      JsonValue::Object({{"event", event}, {"status", "success"}, {"response", Json(response)}}));
}

void GameTest::Refuse(const QString& event, const QString& code, const QString& response) {
  Receive(JsonValue::Object(
      {{"event", event}, {"status", "error"}, {"message", code}, {"response", Json(response)}}));
}

void GameTest::ServeListing(const QString& path, const JsonValue& listing) {
  http->pages[path] = Output(listing).Print().toUtf8();
}

std::vector<JsonValue> GameTest::TakeRequests() {
  std::vector<JsonValue> requests;
  // Swaps the list for an empty one, so a request is returned by one call and not by the next.
  for (const JsonValue& payload : std::exchange(socket->emitted, {})) {
    requests.push_back(JsonValue::Parse(Network().encDec.Decrypt(payload["data"].Text()).toUtf8()));
  }
  return requests;
}

QStringList GameTest::TakeWarnings() { return std::exchange(warnings, {}); }

}  // namespace quellmoor
