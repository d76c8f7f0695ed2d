/*
 * Runs the whole client inside the benchmark and measures its frames, popups, scenes, decoding and
 * memory. The constructor brings the client to the main menu over the real socket; after that Play
 * feeds it recorded replies through ReplayingSocket. Step runs a frame's logic and Draw renders
 * it, called directly so that each can be timed without the event loop. RunInRealTime uses the
 * loop instead, for the launch and for counting idle frames. The measurements share one client, so
 * each begins in the scene the last one left.
 */
#include "bench/workload.h"

#include <openssl/evp.h>
#include <simdjson.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>

#include "app/settings_file.h"
#include "bench/resident.h"
#include "core/game_manager.h"
#include "platform/engine/frame_pump.h"
#include "platform/engine/resources.h"

namespace quellmoor {
namespace {

using namespace std::chrono_literals;

constexpr double kFrame = 1.0 / 60;
constexpr double kFrameMilliseconds = 16.7;

template <class Work>
double Milliseconds(Work&& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Step(int frames = 1) {
  for (int i = 0; i < frames; ++i) Engine::instance().Step(kFrame);
}

/// A visit's replies, one a line.
class VisitFile {
 public:
  VisitFile(const QString& folder, int visit)
      : file_(folder + QString("/visit-%1.jsonl").arg(visit)) {
    if (!file_.open(QFile::ReadOnly))
      throw std::runtime_error("no " + file_.fileName().toStdString());
  }

  /// The next reply, or null at the end.
  JsonValue Next() {
    const QByteArray line = file_.readLine();
    return line.isEmpty() ? JsonValue() : JsonValue::Parse(line);
  }

 private:
  QFile file_;
};

/// Base64, AES and JSON with nothing of the game's around them.
class BareDecoder {
 public:
  // Both buffers are sized once, outside the timed calls. Decoded Base64 is shorter than its text,
  // so the text's length is enough, and simdjson needs its padding after the JSON.
  BareDecoder(const BuildSettings& settings, const QByteArray& text)
      : settings_(settings),
        text_(text),
        cipher_(text.size()),
        plain_(text.size() + simdjson::SIMDJSON_PADDING) {}

  void operator()() {
    const auto bytes = [](const QByteArray& data) {
      return reinterpret_cast<const unsigned char*>(data.constData());
    };
    // EVP_DecodeBlock counts the bytes that "=" stands for as well, so the size is cut to whole
    // AES blocks: 24 characters ending in "==" give 18, and 16 are kept.
    const int size = EVP_DecodeBlock(cipher_.data(), bytes(text_), text_.size()) / 16 * 16;
    int body = 0;
    int tail = 0;
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_DecryptInit(context, EVP_aes_256_cbc(), bytes(settings_.encKey), bytes(settings_.encIv));
    EVP_DecryptUpdate(context, plain_.data(), &body, cipher_.data(), size);
    // The last block is held back until its padding is checked, so its bytes go after the `body`
    // already written.
    EVP_DecryptFinal_ex(context, plain_.data() + body, &tail);
    EVP_CIPHER_CTX_free(context);
    // False parses in place without a copy, which is allowed only because of the padding after the
    // text.
    parser_.parse(plain_.data(), body + tail, false).value();
  }

 private:
  const BuildSettings& settings_;
  QByteArray text_;
  std::vector<unsigned char> cipher_;
  std::vector<unsigned char> plain_;
  simdjson::dom::parser parser_;
};

}  // namespace

/// The real socket until `Replay` is first called; from then on only what is replayed.
class Workload::ReplayingSocket : public SocketClient {
 public:
  explicit ReplayingSocket(std::unique_ptr<SocketClient> real) : real_(std::move(real)) {}

  void Replay(const JsonValue& reply) {
    // Ends the live connection, so nothing from the server can mix with the recorded replies.
    real_.reset();
    replayed_.push_back({SocketEvent::Type::Message, "rpc_ret", reply});
  }

  void Connect(const QUrl& url) override { real_ ? real_->Connect(url) : void(); }
  void Close() override { real_ ? real_->Close() : void(); }
  void Emit(const QString& name, const JsonValue& payload) override {
    if (real_) real_->Emit(name, payload);
  }
  std::optional<SocketEvent> TakeEvent() override {
    if (replayed_.empty()) return real_ ? real_->TakeEvent() : std::nullopt;
    const SocketEvent event = replayed_.front();
    replayed_.pop_front();
    return event;
  }

 private:
  std::unique_ptr<SocketClient> real_;
  std::deque<SocketEvent> replayed_;
};

Workload::Workload(const Stage& stage)
    : settings_(ReadSettingsFile(stage.SettingsFile())),
      stageFolder_(stage.folder),
      visitCount_(static_cast<int>(QDir(stage.folder).entryList({"visit-*.jsonl"}).size())) {
  VisitFile first(stageFolder_, 0);
  entry_ = first.Next();
  // Each reply overwrites the one before, so the visit's last reply is what remains.
  for (JsonValue reply = first.Next(); !reply.IsNull(); reply = first.Next()) leave_ = reply;

  Peripherals peripherals = Peripherals::Real(settings_, stage.DataFolder());
  // The real socket moves into the wrapper before reset() puts the wrapper in its place. `socket_`
  // is a plain pointer: ownership goes on with the peripherals to the client.
  socket_ = new ReplayingSocket(std::move(peripherals.socket));
  peripherals.socket.reset(socket_);
  client_.emplace(settings_, stage.DataFolder(), std::move(peripherals));
  // Seed and clock are fixed before the launch, so that chance and the time of day are the same
  // from the client's start.
  Chance::instance().generator.seed(1);
  Chance::instance().fixedWallTime = WallTime();

  client_->Launch(kBenchWindow);
  RunInRealTime([] { return ActiveScene() == Constants::MAIN_MENU_SCENE; });
}

void Workload::RunInRealTime(const std::function<bool()>& until) {
  const FramePump pump(Engine::instance());
  for (const QDeadlineTimer limit(60s); !until();) {
    if (limit.hasExpired())
      throw std::runtime_error("the client is stuck in " + ActiveScene().toStdString());
    // Sleeps until an event comes, so the condition and the limit are looked at again only after
    // one.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void Workload::Draw() {
  QEvent request(QEvent::UpdateRequest);
  // Sent straight to the window, so that it renders now and not at some later turn of the event
  // loop.
  QCoreApplication::sendEvent(&Engine::instance().Window(), &request);
  // Deferred deletions otherwise wait for the event loop, which the stepped frames never enter;
  // dead objects would pile up and count as growth.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Workload::Play(int visit, double seconds, const std::function<void()>& frame) {
  VisitFile replies(stageFolder_, visit);
  double now = 0;
  // The last reply is the "leave", which `Leave` sends.
  for (JsonValue reply = replies.Next(), next = replies.Next(); !next.IsNull();
       reply = std::exchange(next, replies.Next())) {
    // `at` counts from the start of the visit. With steps of 0.1, a reply at 0.25 waits for the
    // frames at 0, 0.1 and 0.2; one at 0.28 then follows with no frame between.
    for (const double at = DOUBLE_ParseAndGetValue(reply, "at"); now < at; now += seconds) frame();
    socket_->Replay(reply);
  }
  // At least one frame follows the last reply, and more until the game has taken all its queued
  // replies.
  do frame();
  while (!Network().gameResponseQueue.empty());
  if (ActiveScene() != Constants::GAME_SCENE) throw std::runtime_error("the visit left its table");
}

void Workload::Leave() {
  socket_->Replay(leave_);
  // The cap is about 16.7 s of game time.
  for (int i = 0; i < 1000 && ActiveScene() != Constants::MAIN_MENU_SCENE; ++i) Step();
  Step();
}

std::vector<Figure> Workload::MeasureTableFrames() {
  std::vector<double> logic;
  std::vector<double> full;
  Play(0, kFrame, [&] {
    logic.push_back(Milliseconds([] { Step(); }));
    // A full frame is the logic just timed plus its drawing, so both lists speak of the same
    // frames.
    full.push_back(logic.back() + Milliseconds([this] { Draw(); }));
    // Looks at the memory every 10 s of game time and keeps the peak.
    if (logic.size() % 600 == 0) tableMegabytes_ = std::max(tableMegabytes_, ResidentMegabytes());
  });
  // The floor is what a frame costs when nothing happens in it.
  return {{"logic_frame", "ms", Percentile(logic, 0.99), Percentile(logic, 0), 1},
          {"full_frame", "ms", Percentile(full, 0.99), Percentile(full, 0), kFrameMilliseconds}};
}

Figure Workload::MeasureIdleFrames() {
  Step(600);  // lets the last hand's motion end
  const QDeadlineTimer settled(200ms);
  RunInRealTime([&] { return settled.hasExpired(); });

  int frames = 0;
  // The connection ends with this object, so the lambda cannot outlive the `frames` it refers to.
  const QObject counting;
  QObject::connect(&Engine::instance().Window(), &QQuickWindow::frameSwapped, &counting,
                   [&frames] { ++frames; });
  const QDeadlineTimer end(5s);
  RunInRealTime([&] { return end.hasExpired(); });
  // With a limit of 0, a single frame drawn while nothing moves is too many.
  return {"idle_frames", "frames", static_cast<double>(frames), 0, 0};
}

Figure Workload::MeasurePopups() {
  Leave();
  std::vector<double> frames;
  for (const QString& path : resources::TemplatesIn(PopupHandler::kStaticPath)) {
    const QString popup = path.mid(qstrlen(PopupHandler::kStaticPath));
    // Clears the last popup and draws the bare scene first, so that its cost stays out of the next
    // popup's time.
    Popups().DisablePopup(true);
    Step();
    Draw();
    frames.push_back(Milliseconds([&] {
                       Popups().LoadPanel(popup, true);
                       Step();
                       Draw();
                     }) /
                     kFrameMilliseconds);
    qInfo("%6.2f frames  %s", frames.back(), qPrintable(popup));
  }
  Popups().DisablePopup(true);
  return {"popup_open", "frames", Percentile(frames, 1), Percentile(frames, 0), 2};
}

Figure Workload::MeasureScenes() {
  std::vector<double> frames;
  QStringList scenes = resources::TemplatesIn("Scenes/");
  // The main menu goes last, which leaves the client there for what follows.
  for (const QString& path : scenes << QString("Scenes/") + Constants::MAIN_MENU_SCENE) {
    frames.push_back(Milliseconds([&] {
                       Game().LoadingPopupState(false, true);
                       Engine::instance().LoadScene(path.section('/', -1));
                       Step();
                       Draw();
                     }) /
                     kFrameMilliseconds);
    qInfo("%6.2f frames  %s", frames.back(), qPrintable(path));
  }
  return {"scene_load", "frames", Percentile(frames, 1), Percentile(frames, 0), 9};
}

Figure Workload::MeasureDecoding() {
  const JsonValue& payload = entry_;
  Notification<ReplyEnvelope> replies;
  // Makes the timed work include delivery to a listener, and stops the benchmark if the payload
  // opens to some other event.
  const Subscription listener = replies.Subscribe([](const ReplyEnvelope& reply) {
    if (reply.event != "entergame") throw std::runtime_error("the visit begins with no table");
  });
  BareDecoder bare(settings_, payload["output"].Text().toLatin1());

  std::vector<double> ours;
  std::vector<double> floor;
  // The two decoders take turns, so a slow spell of the machine falls on both.
  for (int i = 0; i < 2000; ++i) {
    ours.push_back(
        Milliseconds([&] { replies(ReplyEnvelope(Network().encDec.OpenOutput(payload))); }));
    floor.push_back(Milliseconds(bare));
  }
  // From milliseconds to microseconds.
  const double best = Percentile(floor, 0.5) * 1000;
  return {"reply_decode", "us", Percentile(ours, 0.5) * 1000, best, 3 * best};
}

Figure Workload::MeasureGrowth(int visits) {
  // Six times the usual frame, so a visit passes in about a sixth of the steps.
  constexpr double kLongFrame = 0.1;
  double early = 0;
  for (int visit = 0, frame = 0; visit < visits; ++visit) {
    // Goes round the recorded visits: with 3 files, visit 3 plays file 0 again.
    Play(visit % visitCount_, kLongFrame, [&] {
      Engine::instance().Step(kLongFrame);
      if (++frame % 100 == 0) Draw();
    });
    Leave();
    Draw();
    QCoreApplication::processEvents();
    // With 100 visits this is index 9, the tenth visit; with 2 it is the first. What the client
    // loads once is in memory by then, so the 5 percent allowed is for growth after it.
    if (visit == (visits - 1) / 10) early = ResidentMegabytes();
  }
  return {"memory_growth", "MB", ResidentMegabytes(), early, 1.05 * early};
}

}  // namespace quellmoor
