#include "platform/net/http_client.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <stdexcept>

namespace quellmoor {
namespace {

constexpr qint64 kLargestBody = 16 << 20;

/// Qt numbers the errors that stand for an HTTP status from here up.
bool GotAnswer(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid() &&
         (reply.error() == QNetworkReply::NoError ||
          reply.error() >= QNetworkReply::ContentAccessDenied);
}

class QtHttpClient : public HttpClient {
 public:
  explicit QtHttpClient(const QSslConfiguration& tls) : tls_(tls) {}

  Pending<HttpBody> Get(const HttpRequest& request) override {
    QNetworkRequest get(request.url);
    get.setSslConfiguration(tls_);
    // The headers may hold a token, which must not follow a redirect to another host.
    get.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     request.headers.isEmpty() ? QNetworkRequest::NoLessSafeRedirectPolicy
                                               : QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
      get.setRawHeader(name, value);
    }

    QNetworkReply* reply = network_.get(get);
    if (request.timeoutSeconds > 0) {
      QTimer::singleShot(qRound(request.timeoutSeconds * 1000), reply, &QNetworkReply::abort);
    }
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
      if (received > kLargestBody) reply->abort();
    });

    Pending<HttpBody> body;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body] {
      body.Resolve(GotAnswer(*reply) ? HttpBody(reply->readAll()) : std::nullopt);
      reply->deleteLater();
    });
    return body;
  }

 private:
  QSslConfiguration tls_;
  QNetworkAccessManager network_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(const QSslConfiguration& tls) {
  return std::make_unique<QtHttpClient>(tls);
}

QSslConfiguration VerifyingTls(const QString& extraAuthorityFile) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (extraAuthorityFile.isEmpty()) return tls;

  QFile file(extraAuthorityFile);
  const auto extra = QSslCertificate::fromData(file.open(QFile::ReadOnly) ? file.readAll() : "");
  if (extra.isEmpty()) throw std::runtime_error("setting \"caFile\" names no certificate file");
  tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + extra);
  return tls;
}

}  // namespace quellmoor
