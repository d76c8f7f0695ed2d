#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace quellmoor {

/// Decodes standard Base64 as strictly as Qt's decoder that aborts on errors, but several times
/// faster, which matters for every reply: padding may be left out, but where it stands it must
/// complete the last group; any other character, a line break included, is an error.
std::optional<QByteArray> DecodeBase64(QByteArrayView text);

}  // namespace quellmoor
