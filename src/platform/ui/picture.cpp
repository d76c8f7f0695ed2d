/*
 * Renders a sprite at its pixel size on the screen and draws it as one textured node. Changes of
 * sprite, colour, size, canvas scale or visibility request a polish; updatePolish renders the
 * image, and updatePaintNode turns it into a texture.
 */
#include "platform/ui/picture.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/sprites.h"

namespace quellmoor::ui {

Picture::Picture() {
  // Without this flag Qt Quick does not call updatePaintNode.
  setFlag(ItemHasContents);
  connect(this, &Picture::spriteChanged, this, &Picture::polish);
  connect(this, &Picture::colorChanged, this, &Picture::polish);
  if (const QQuickItem* canvas = Engine::instance().Canvas()) {
    connect(canvas, &QQuickItem::scaleChanged, this, &Picture::polish);
  }
}

void Picture::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) polish();
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged && data.boolValue) polish();
}

void Picture::updatePolish() {
  // A hidden picture renders nothing; itemChange polishes it again when it is shown.
  if (!isVisible()) return;
  const double pixelsPerUnit =
      Engine::instance().Canvas()->scale() * window()->effectiveDevicePixelRatio() * sharpUpTo;
  // With a canvas scale of 1.5, a pixel ratio of 2 and `sharpUpTo` 1, a 100 x 50 item asks for 300
  // x 150 pixels.
  const QImage image =
      Sprites::instance().Render(sprite(), (QQuickItem::size() * pixelsPerUnit).toSize(), color(),
                                 stretch ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
  // Accumulates, since several polishes may pass before a paint, and an unchanged last one must
  // not hide an earlier change.
  imageIsNew_ |= std::exchange(image_, image).cacheKey() != image.cacheKey();
  update();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<QSGImageNode*>(old);
  // The node owns its texture, so deleting it frees the old one as well.
  if (std::exchange(imageIsNew_, false)) delete std::exchange(node, nullptr);
  if (image_.isNull()) return nullptr;

  if (!node) {
    node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureCanUseAtlas));
    node->setOwnsTexture(true);
    node->setSourceRect(image_.rect());
    node->setFiltering(QSGTexture::Linear);
  }
  QRectF area = boundingRect();
  // A 100 x 50 image in a 200 x 200 item is drawn 200 x 100, and centred below.
  if (!stretch) area.setSize(QSizeF(image_.size()).scaled(area.size(), Qt::KeepAspectRatio));
  area.moveCenter(boundingRect().center());
  node->setRect(area);
  return node;
}

}  // namespace quellmoor::ui
