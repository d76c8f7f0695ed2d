#include "platform/net/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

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
  explicit QtHttpClient(const Tls& tls) : tls_(tls) {}

  Pending<HttpBody> Get(const HttpRequest& request) override {
    Pending<HttpBody> body;
    Send(request, body);
    return body;
  }

 private:
  void Send(const HttpRequest& request, const Pending<HttpBody>& body) {
    using namespace std::chrono_literals;
    if (tls_.wait_for(0s) != std::future_status::ready) {
      return QTimer::singleShot(20ms, &network_, [=, this] { Send(request, body); });
    }

    QNetworkRequest get(request.url);
    get.setSslConfiguration(tls_.get());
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
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body] {
      body.Resolve(GotAnswer(*reply) ? HttpBody(reply->readAll()) : std::nullopt);
      reply->deleteLater();
    });
  }

  Tls tls_;
  QNetworkAccessManager network_;
};

}  // namespace

std::unique_ptr<HttpClient> MakeHttpClient(const Tls& tls) {
  return std::make_unique<QtHttpClient>(tls);
}

}  // namespace quellmoor
