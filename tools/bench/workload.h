#pragma once

#include <deque>
#include <optional>

#include "app/client.h"
#include "bench/launches.h"
#include "bench/report.h"

namespace quellmoor {

/// The measurements within one running client. It signs in at the real server and then plays the
/// stage's recorded table visits on a stepped clock, so that every run does the same work.
class Workload {
 public:
  explicit Workload(const Stage& stage);

  /// Call it first: it leaves the resident memory at a full table in `TableMegabytes`.
  std::vector<Figure> MeasureTableFrames();
  double TableMegabytes() const { return tableMegabytes_; }

  Figure MeasureIdleFrames();
  Figure MeasurePopups();
  Figure MeasureScenes();
  Figure MeasureDecoding();
  Figure MeasureGrowth(int visits);

 private:
  class ReplayingSocket;

  /// Plays one recorded visit up to its "leave", calling `frame` for each `seconds` of it. Each
  /// reply is read from the file when it is due: the memory at the table is the client's alone.
  void Play(int visit, double seconds, const std::function<void()>& frame);
  void Leave();
  void Draw();
  void RunInRealTime(const std::function<bool()>& until);

  BuildSettings settings_;
  QString stageFolder_;
  int visitCount_;
  /// The first visit's "entergame" and "leave".
  JsonValue entry_;
  JsonValue leave_;
  ReplayingSocket* socket_;
  std::optional<Client> client_;
  double tableMegabytes_ = 0;
};

}  // namespace quellmoor
