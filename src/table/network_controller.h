#pragma once

#include "core/codec/envelopes.h"
#include "platform/engine/component.h"

namespace quellmoor {

class TableManager;

/// The table's line to the server. It queues every reply and plays them one at a time, each when
/// the one before has been shown, and it sends what the action buttons ask for.
class NetworkController : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // The requests: action_requests.cpp.
  Q_INVOKABLE void Click_Me_Fold() { Act("fold"); }
  Q_INVOKABLE void Click_Me_Check() { Act("check"); }
  Q_INVOKABLE void Click_Me_Call() { Act("call"); }
  Q_INVOKABLE void Click_Me_AllIn() { Act("all_in"); }
  Q_INVOKABLE void Click_Me_Raise();
  Q_INVOKABLE void Click_Me_FullTablePot();
  Q_INVOKABLE void Click_Me_HalfTablePot();
  Q_INVOKABLE void Click_Me_ThreeTimeBet();
  Q_INVOKABLE void Click_Me_Ready();
  Q_INVOKABLE void Click_Me_OpenInAppData();
  void AllActionButtonsState(bool on);
  void OnUIClick(const QString& action) override;
  /// Refused here when the player's chips are below the small blind.
  void Tip_Dealer();

 private:
  // The replies: network_controller.cpp.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void GetAndAddTableDataInQueue(const ReplyEnvelope& reply);
  void UpdateTableDetails(const ReplyEnvelope& reply);
  void UpdateActivityDetails(const ReplyEnvelope& reply);

  /// Clicks and sends.
  void Act(const QString& request, const JsonValue& data = JsonValue::Object());
  /// Locks the buttons until the next prompt.
  void Send(const QString& request, const JsonValue& data);

  Ref<TableManager> tableManager_;
};

}  // namespace quellmoor
