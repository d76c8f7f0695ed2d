#pragma once

#include <QQmlComponent>
#include <QQuickItem>

#include <vector>

#include "platform/engine/notification.h"
#include "platform/engine/objects.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_fields.h"

namespace quellmoor {

/// The state and decisions behind a template, or behind a piece of one.
///
/// A component is enabled while it and all its ancestors are visible. Its routines, tweens and
/// delayed calls end when it is destroyed; its subscriptions already when it is disabled.
class Component : public QQuickItem {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void Show() { setVisible(true); }
  void Hide() { setVisible(false); }

  /// Receives the `action` of the controls inside this component.
  Q_INVOKABLE virtual void OnUIClick(const QString& action);

 protected:
  /// Once, when the whole template stands, visible or not; inner components come first.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first `Update`.
  virtual void Start() {}
  /// Every frame while enabled.
  virtual void Update() {}
  virtual void OnDisable() {}
  /// Once, while the template's objects still exist.
  virtual void OnDestroy() {}

  /// Subscribes until the component is disabled. Call it from `OnEnable`.
  template <class... Arguments>
  void Listen(Notification<Arguments...>& notification,
              typename Notification<Arguments...>::Listener listener) {
    subscriptions_.push_back(notification.Subscribe(std::move(listener)));
  }

  template <class Self, class Result, class... Arguments, class... Parameters>
  void Listen(Notification<Arguments...>& notification, Result (Self::*handler)(Parameters...)) {
    Listen(notification, [self = static_cast<Self*>(this), handler](const Arguments&... arguments) {
      (self->*handler)(arguments...);
    });
  }

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  friend class Engine;

  void RunAwake();
  void RunFrame();
  void RunDestroy();
  void FollowVisibility();

  std::vector<Subscription> subscriptions_;
  bool awake_ = false;
  bool enabled_ = false;
  bool started_ = false;
};

}  // namespace quellmoor
