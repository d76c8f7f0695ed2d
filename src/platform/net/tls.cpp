#include "platform/net/tls.h"

#include <openssl/x509.h>

#include <QFile>

#include <stdexcept>

namespace quellmoor {
namespace {

/// The system's authorities, each read once. Qt's own list reads both the folder of single
/// certificates and the bundle that holds them all, so it parses every authority twice and keeps
/// both copies; the bundle that OpenSSL itself trusts by default holds them all once.
QList<QSslCertificate> SystemAuthorities() {
  const char* variable = X509_get_default_cert_file_env();
  const QString bundle = qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable)
                                                             : X509_get_default_cert_file();
  const QList<QSslCertificate> found = QSslCertificate::fromPath(bundle);
  return found.isEmpty() ? QSslConfiguration::systemCaCertificates() : found;
}

}  // namespace

Tls VerifyingTls(const QString& extraAuthorityFile) {
  QByteArray extra;
  if (!extraAuthorityFile.isEmpty()) {
    QFile file(extraAuthorityFile);
    if (file.open(QFile::ReadOnly)) extra = file.readAll();
    if (!extra.contains("BEGIN CERTIFICATE")) {
      throw std::runtime_error("setting \"caFile\" must name a PEM certificate file");
    }
  }
  return std::async(std::launch::async, [extra] {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!extra.isEmpty()) {
      tls.setCaCertificates(SystemAuthorities() + QSslCertificate::fromData(extra));
    }
    return tls;
  });
}

}  // namespace quellmoor
