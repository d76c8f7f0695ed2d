#pragma once

#include <QSet>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/chance.h"
#include "platform/engine/clock.h"
#include "platform/engine/component.h"

class QQuickWindow;

namespace quellmoor {

/// The window, the scene in it, and the frame that drives every component.
///
/// A frame steps the clock's jobs, runs `Start` and `Update` of the enabled components, swaps the
/// scene if a load was asked for, and frees what was destroyed.
class Engine : public QObject, public Singletons<Engine> {
 public:
  Engine();
  ~Engine() override;

  void Step(double seconds);

  /// Replaces the scene with "Scenes/<name>" at the end of the frame. If that template cannot be
  /// loaded the error is logged and the current scene stays.
  void LoadScene(const QString& name) { nextScene_ = name; }
  bool IsLoadingScene() const { return nextScene_.has_value(); }
  const QString& SceneName() const { return sceneName_; }
  QQuickItem* Scene() const { return scene_; }

  QQuickWindow& Window() const { return *window_; }
  QQmlEngine& Qml() const { return *qml_; }
  /// The root of everything shown, measured in canvas units.
  QQuickItem* Canvas() const { return canvas_; }
  /// Above the scene; what stands here survives a load.
  QQuickItem* PersistentLayer() const { return persistentLayer_; }
  /// Above the game: alerts, and the screens of outside services.
  QQuickItem* SystemLayer() const { return systemLayer_; }

  /// Whether `key` went down since the last frame. Keys typed into a text field do not count.
  bool WasKeyPressed(Qt::Key key) const { return frameKeys_.contains(key); }

  /// The compiled template at resource `path`, kept for the run. Throws when it has errors.
  QQmlComponent& Template(const QString& path);

  /// Compiles templates on QML's loader thread, so that their first use does not wait for it.
  void Preload(const QStringList& paths);

  // The machinery behind objects.h and Component.
  QQuickItem* Create(QQmlComponent& source, QQuickItem& parent, const Preparation& prepare);
  void Adopt(Component* component) { unawakened_.emplace_back(component); }
  void Doom(QQuickItem& item);
  bool IsDoomed(const QObject* object) const { return doomed_.contains(object); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  void AwakenFrom(std::size_t first);
  void SwapScene();
  void FreeDoomed();

  Clock clock_;
  Chance chance_;
  std::unique_ptr<QQmlEngine> qml_;
  std::map<QString, std::unique_ptr<QQmlComponent>> templates_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* canvas_ = nullptr;
  QQuickItem* sceneLayer_ = nullptr;
  QQuickItem* persistentLayer_ = nullptr;
  QQuickItem* systemLayer_ = nullptr;

  QPointer<QQuickItem> scene_;
  QString sceneName_;
  std::optional<QString> nextScene_;

  std::vector<QPointer<Component>> unawakened_;
  std::vector<QPointer<Component>> components_;
  QSet<const QObject*> doomed_;
  std::vector<QPointer<QQuickItem>> doomedRoots_;

  QSet<int> pendingKeys_;
  QSet<int> frameKeys_;
};

/// The name of the scene that is shown.
inline const QString& ActiveScene() { return Engine::instance().SceneName(); }

/// The first `T` of the current scene, or null; `T` may be an interface.
template <class T>
T* FindInScene() {
  return FindIn<T>(Engine::instance().Scene());
}

}  // namespace quellmoor
