/*
 * Builds the window and its layers, creates and destroys QML objects, and runs the frame.
 * Components enter `unawakened_` as QML completes them, and AwakenFrom moves them to
 * `components_`, which each frame walks. Destruction takes two steps: Doom marks a subtree and
 * notifies its components, and FreeDoomed deletes it later. The component lists hold QPointers, so
 * an object deleted in between reads as null and is skipped.
 */
#include "platform/engine/engine.h"

#include <QKeyEvent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <utility>

#include "platform/engine/guard.h"

namespace quellmoor {
namespace {

QUrl UrlOf(const QString& path) { return QUrl("qrc:/" + path + ".qml"); }

[[noreturn]] void ThrowErrorsOf(const QQmlComponent& source) {
  throw std::runtime_error(source.errorString().trimmed().toStdString());
}

/// Adds `object` and all that it owns or shows to `doomed`, and the components among them to
/// `components`.
void Collect(QObject* object, QSet<const QObject*>& doomed, std::vector<Component*>& components) {
  // An item is often reached twice, as a child object and as a child item. This check lets it in
  // once, so its component is told of its destruction once.
  if (doomed.contains(object)) return;
  doomed.insert(object);
  for (QObject* child : object->children()) Collect(child, doomed, components);
  if (const auto* item = qobject_cast<QQuickItem*>(object)) {
    for (QQuickItem* child : item->childItems()) Collect(child, doomed, components);
  }
  // Added after its children, so that inner components are destroyed before outer ones.
  if (auto* component = qobject_cast<Component*>(object)) components.push_back(component);
}

}  // namespace

Engine::Engine() : qml_(std::make_unique<QQmlEngine>()), window_(std::make_unique<QQuickWindow>()) {
  qml_->addImportPath(":/");
  window_->setColor(Qt::black);
  window_->installEventFilter(this);

  canvas_ = Create(Template("System/Canvas"), *window_->contentItem(), {});
  sceneLayer_ = canvas_->findChild<QQuickItem*>("sceneLayer");
  persistentLayer_ = canvas_->findChild<QQuickItem*>("persistentLayer");
  systemLayer_ = canvas_->findChild<QQuickItem*>("systemLayer");
}

Engine::~Engine() {
  // The scene goes first: its components may still call the game-wide ones.
  for (QQuickItem* layer : {sceneLayer_, systemLayer_, persistentLayer_}) DestroyChildren(layer);
  Destroy(canvas_);
  FreeDoomed();
}

void Engine::Step(double seconds) {
  frameKeys_ = std::exchange(pendingKeys_, {});
  AwakenFrom(0);  // those that a Repeater or a Loader has made
  clock_.Advance(seconds);

  // By index: an update may create components, and those start on the next frame.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    if (Component* component = components_[i]) component->RunFrame();
  }

  if (nextScene_) Guarded("a scene load", [this] { SwapScene(); });
  FreeDoomed();
}

QQmlComponent& Engine::Template(const QString& path) {
  if (const auto known = templates_.find(path); known != templates_.end()) return *known->second;

  auto source = std::make_unique<QQmlComponent>(qml_.get(), UrlOf(path));
  if (!source->isReady()) ThrowErrorsOf(*source);
  return *(templates_[path] = std::move(source));
}

void Engine::Preload(const QStringList& paths) {
  // Each component only keeps its compiled template in QML's cache, where `Template` finds it.
  for (const QString& path : paths) {
    new QQmlComponent(qml_.get(), UrlOf(path), QQmlComponent::Asynchronous, qml_.get());
  }
}

QQuickItem* Engine::Create(QQmlComponent& source, QQuickItem& parent, const Preparation& prepare) {
  // Components that this call completes land from this index on. Those already waiting belong to
  // an outer creation and are left to it.
  const std::size_t firstNew = unawakened_.size();
  QQmlContext* context = source.creationContext();
  // A component declared inside another template must see the names of that template, so its own
  // context is preferred to the root one. Until the release below, a throw frees the half-made
  // object.
  std::unique_ptr<QObject> object(source.beginCreate(context ? context : qml_->rootContext()));
  if (!object) ThrowErrorsOf(source);

  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (item) item->setParentItem(&parent);
  source.completeCreate();
  if (source.isError()) ThrowErrorsOf(source);
  if (!item) throw std::runtime_error("a template's root must be an item");

  object.release()->setParent(&parent);
  // Under a destroyed parent the new object is destroyed as well: its components never awake, but
  // the pointer stays valid until FreeDoomed.
  if (IsDoomed(&parent)) Doom(*item);
  if (prepare) prepare(*item);
  AwakenFrom(firstNew);
  return item;
}

// The whole subtree is marked before it is hidden, so code that runs in OnDisable or OnDestroy
// already finds IsAlive false for all of it.
void Engine::Doom(QQuickItem& item) {
  std::vector<Component*> components;
  Collect(&item, doomed_, components);
  doomedRoots_.emplace_back(&item);
  item.setVisible(false);
  for (Component* component : components) component->RunDestroy();
}

bool Engine::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto& press = static_cast<const QKeyEvent&>(*event);
    const QQuickItem* focus = window_->activeFocusItem();
    const bool typing =
        focus && focus->isVisible() && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
    // A held key counts once. The event is passed on in either case, so text fields still receive
    // it.
    if (!typing && !press.isAutoRepeat()) pendingKeys_.insert(press.key());
  }
  return false;
}

void Engine::AwakenFrom(std::size_t first) {
  // Copied out and cut off first, because Awake may create objects that use the same list. With
  // five entries and `first` at 2, the last three awake and two stay.
  const std::vector batch(unawakened_.begin() + first, unawakened_.end());
  unawakened_.resize(first);
  for (const auto& component : batch) {
    if (!IsAlive(component)) continue;
    components_.push_back(component);
    component->RunAwake();
  }
}

void Engine::SwapScene() {
  // The request is cleared first, so a load that fails is not tried again every frame. The
  // template is fetched before the old scene is destroyed, so that an error leaves that scene
  // standing.
  const QString name = *std::exchange(nextScene_, std::nullopt);
  QQmlComponent& source = Template("Scenes/" + name);

  Destroy(scene_);
  FreeDoomed();  // so that the old scene's single instances make way for the new one's
  sceneName_ = name;
  // `scene_` is set in the preparation, so that the new components can already search the scene in
  // Awake.
  Create(source, *sceneLayer_, [this](QQuickItem& scene) { scene_ = &scene; });
}

void Engine::FreeDoomed() {
  clock_.DropEndedJobs();  // while their owners still exist
  if (doomedRoots_.empty()) return;
  // The size is read anew each time, so roots doomed by a destructor are freed too. A root that
  // went with its parent is null by now, and deleting null does nothing.
  for (std::size_t i = 0; i < doomedRoots_.size(); ++i) delete doomedRoots_[i].data();
  doomedRoots_.clear();
  doomed_.clear();
  std::erase_if(components_, [](const auto& component) { return component.isNull(); });
}

}  // namespace quellmoor
