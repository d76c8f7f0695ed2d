#pragma once

#include <QVariantList>

class QObject;

namespace quellmoor {

/// How a template calls game code: runs the Q_INVOKABLE `method` of `from`, or of the nearest
/// object above it that has one with that many parameters. Every failure is logged, none thrown.
void InvokeUpward(QObject* from, const QString& method, const QVariantList& arguments = {});

}  // namespace quellmoor
