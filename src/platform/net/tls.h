#pragma once

#include <QSslConfiguration>

#include <future>

namespace quellmoor {

/// Reading the system's authorities takes longer than the first frame, so a thread does it.
using Tls = std::shared_future<QSslConfiguration>;

/// Verifies every peer against the system's authorities and those in `extraAuthorityFile`, if one
/// is named. Throws when that file holds no certificate.
Tls VerifyingTls(const QString& extraAuthorityFile);

}  // namespace quellmoor
