#pragma once

#include <QMap>
#include <QUrl>

#include <memory>
#include <optional>

#include "platform/engine/routine.h"
#include "platform/net/tls.h"

namespace quellmoor {

struct HttpRequest {
  QUrl url;
  QMap<QByteArray, QByteArray> headers;
  /// In wall time; 0 for none.
  double timeoutSeconds = 0;
};

/// The body, whatever the HTTP status; nothing when the connection failed or timed out.
using HttpBody = std::optional<QByteArray>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual Pending<HttpBody> Get(const HttpRequest& request) = 0;
};

std::unique_ptr<HttpClient> MakeHttpClient(const Tls& tls);

}  // namespace quellmoor
