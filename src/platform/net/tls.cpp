#include "platform/net/tls.h"

#include <QFile>

#include <stdexcept>

namespace quellmoor {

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
      tls.setCaCertificates(QSslConfiguration::systemCaCertificates() +
                            QSslCertificate::fromData(extra));
    }
    return tls;
  });
}

}  // namespace quellmoor
