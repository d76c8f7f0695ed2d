/*
 * Runs the socket and HTTP clients over TLS against a Node process on the local machine. The
 * fixture starts the peer, learns its port from the first line it prints, and builds the addresses
 * from it. Network events arrive through the Qt event loop, so the helpers keep that loop turning
 * until a condition holds or a limit runs out.
 */
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include "platform/net/socket_io_client.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using namespace std::chrono_literals;
using Type = SocketEvent::Type;

bool RunEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
  for (const QDeadlineTimer deadline(limit); !deadline.hasExpired(); QThread::msleep(2)) {
    QCoreApplication::processEvents();
    // processEvents does not carry out deleteLater outside a running event loop, so deferred
    // deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (done()) return true;
  }
  return false;
}

std::optional<SocketEvent> Next(SocketClient& socket, std::chrono::milliseconds limit = 20s) {
  std::optional<SocketEvent> event;
  // An empty result means that the limit ran out; calling value() on it throws, which fails the
  // test.
  RunEventsUntil([&] { return (event = socket.TakeEvent()).has_value(); }, limit);
  return event;
}

/// The real clients against the protocol's reference implementation.
class TransportTest : public testing::Test {
 protected:
  void SetUp() override {
    peer.start("node", {QUELLMOOR_TESTS_DIR "/platform/socket_peer.js", folder.path()});
    // The first output marks the peer as ready, so certificate.pem is read after it and not
    // before.
    ASSERT_TRUE(peer.waitForReadyRead()) << peer.readAllStandardError().toStdString();
    address = "://127.0.0.1:" + peer.readLine().trimmed();
    socketUrl = "wss" + address + "/socket.io/?EIO=4&transport=websocket";
    trusting = VerifyingTls(folder.filePath("certificate.pem"));
  }

  void TearDown() override {
    peer.kill();
    peer.waitForFinished();
  }

  HttpBody Get(const Tls& tls, const QString& path, double timeoutSeconds = 0) {
    const auto http = MakeHttpClient(tls);
    const Pending<HttpBody> body =
        http->Get({"https" + address + path, {{"token", "t"}}, timeoutSeconds});
    // The local client has to live until the answer is in, hence the wait inside this method.
    EXPECT_TRUE(RunEventsUntil([&] { return body.IsReady(); }));
    return body.await_resume();
  }

  QTemporaryDir folder;
  QProcess peer;
  QString address;
  QUrl socketUrl;
  Tls trusting;
};

TEST_F(TransportTest, SocketTalksAnswersPingsAndNoticesSilence) {
  SocketIoClient socket(trusting);
  socket.Connect(socketUrl);
  ASSERT_EQ(Next(socket).value().type, Type::Open);
  EXPECT_FALSE(Next(socket, 1500ms));  // longer than an unanswered ping would last

  socket.Emit("echo", Json("{'text':'é🂡'}"));
  const SocketEvent echo = Next(socket).value();
  EXPECT_EQ(echo.name, "echoed");
  EXPECT_EQ(echo.payload, Json("{'text':'é🂡'}"));

  socket.Emit("freeze", {});
  EXPECT_EQ(Next(socket).value().type, Type::Close);
}

TEST_F(TransportTest, SocketReportsOneCloseWhoeverCloses) {
  SocketIoClient socket(trusting);
  for (const bool byServer : {true, false}) {
    socket.Connect(socketUrl);
    ASSERT_EQ(Next(socket).value().type, Type::Open);
    byServer ? socket.Emit("kick", {}) : socket.Close();
    EXPECT_EQ(Next(socket).value().type, Type::Close);
    // Closing a closed socket must add no event, and the same client has to connect again in the
    // second round.
    socket.Close();
    EXPECT_FALSE(Next(socket, 200ms));
  }
}

TEST_F(TransportTest, SocketMayBeClosedOrDestroyedAtAnyMomentOfConnecting) {
  // A limit of 0 returns before any event runs. Delays divisible by 8 close the socket and then
  // destroy it, the others (4, 12 and so on) destroy it as it is. With nothing to compare, a crash
  // is the failure looked for.
  for (int delay = 0; delay < 60; delay += 4) {
    SocketIoClient socket(trusting);
    socket.Connect(socketUrl);
    RunEventsUntil([] { return false; }, std::chrono::milliseconds(delay));
    if (delay % 8 == 0) socket.Close();
  }
}

TEST_F(TransportTest, ExtraAuthorityJoinsTheSystemsEachKeptOnce) {
  const QList<QSslCertificate> authorities = trusting.get().caCertificates();
  const QList<QSslCertificate> extra =
      QSslCertificate::fromPath(folder.filePath("certificate.pem"));
  ASSERT_EQ(extra.size(), 1);
  EXPECT_TRUE(authorities.contains(extra.front()));
  EXPECT_GT(authorities.size(), 1);
  // A set drops duplicates, so equal sizes mean that no authority is listed twice.
  EXPECT_EQ(QSet<QSslCertificate>(authorities.begin(), authorities.end()).size(),
            authorities.size());
}

TEST_F(TransportTest, UntrustedCertificateIsRefused) {
  SocketIoClient socket(VerifyingTls({}));
  socket.Connect(socketUrl);
  EXPECT_EQ(Next(socket).value().type, Type::Error);
  EXPECT_EQ(Next(socket).value().type, Type::Close);
  EXPECT_EQ(Get(VerifyingTls({}), "/page"), std::nullopt);
}

TEST_F(TransportTest, HttpGivesAnyStatusBodyButNothingAfterItsTimeout) {
  EXPECT_EQ(Get(trusting, "/page"), QByteArray("token t"));
  EXPECT_EQ(Get(trusting, "/never", 0.3), std::nullopt);
}

}  // namespace
}  // namespace quellmoor
