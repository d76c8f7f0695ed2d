/*
 * Turns picture names into images and caches the results. A request looks for its key first; on a
 * miss the picture is drawn from the emoji font, a registered portrait or an SVG resource, then
 * tinted, and the cache is trimmed before the result goes in. The list keeps the entries in order
 * of use and the hash holds iterators into it, so an entry must enter and leave both together.
 */
#include "platform/ui/sprites.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace quellmoor::ui {
namespace {

/// What the pictures that nothing shows may take.
constexpr qsizetype kUnusedBytes = 1 << 20;
constexpr QLatin1StringView kEmojiPrefix("emoji:");

// The fill is needed because a new QImage starts with undefined pixels.
QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

/// At the size of the font's own bitmaps, from which it scales best.
QImage DrawEmoji(const QString& emoji) {
  QImage image = Blank({136, 136});
  QFont font("Noto Color Emoji");
  font.setPixelSize(109);
  QPainter painter(&image);
  painter.setFont(font);
  painter.drawText(image.rect(), Qt::AlignCenter, emoji);
  return image;
}

/// Qt's SVG renderer cannot draw colour glyphs, so emoji are taken out and painted on top.
QImage DrawSvg(const QString& source, QSize size, Qt::AspectRatioMode mode) {
  // Captures x, y, font size and the characters. The attributes must stand in exactly this order,
  // or the text stays in the source that the renderer gets.
  static const QRegularExpression emojiText(
      R"re(<text x="([\d.]+)" y="([\d.]+)" font-family="Noto Color Emoji" font-size="([\d.]+)" )re"
      R"re(text-anchor="middle">([^<]+)</text>)re");

  QSvgRenderer svg(QString(source).remove(emojiText).toUtf8());
  // A very flat picture can round down to nothing: 100x1 scaled into 10x10 gives 10x0, which
  // becomes 10x1 here.
  QImage image = Blank(svg.defaultSize().scaled(size, mode).expandedTo({1, 1}));
  QPainter painter(&image);
  svg.render(&painter);

  // Pixels for each view box unit: a view box 64 wide drawn 128 wide gives 2.
  const double scale = image.width() / svg.viewBoxF().width();
  for (const QRegularExpressionMatch& text : emojiText.globalMatch(source)) {
    const double fontSize = text.captured(3).toDouble();
    // SVG places text by its baseline, so the middle of the glyph is taken 0.35 of the font size
    // higher: y 50 at size 20 gives 43.
    const QPointF centre(text.captured(1).toDouble(),
                         text.captured(2).toDouble() - 0.35 * fontSize);
    // `DrawEmoji` puts a 109 pixel font on a 136 pixel image, a ratio of about 1.25, so size 20 at
    // scale 2 needs an image 50 pixels wide.
    const QImage glyph =
        DrawEmoji(text.captured(4))
            .scaledToWidth(qRound(1.25 * fontSize * scale), Qt::SmoothTransformation);
    painter.drawImage(centre * scale - QRectF(glyph.rect()).center(), glyph);
  }
  return image;
}

// Multiplying by an opaque colour also fills the transparent parts, so the picture's own alpha is
// applied again afterwards. The last fill scales that alpha by the tint's: an opaque pixel under a
// tint of alpha 128 ends at 128.
QImage Tinted(const QImage& picture, const QColor& tint) {
  QImage image = picture;
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Multiply);
  painter.fillRect(image.rect(), QColor(tint.rgb()));
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  painter.drawImage(0, 0, picture);
  painter.fillRect(image.rect(), tint);
  return image;
}

}  // namespace

Sprites::Sprites() = default;

QImage Sprites::Render(const QString& name, QSize size, const QColor& tint,
                       Qt::AspectRatioMode mode) {
  if (name.isEmpty() || size.isEmpty()) return {};
  // Holds everything that changes the pixels, for example "Icons/gem|64x64|ffffffff|1".
  const QString key =
      name + QString::asprintf("|%dx%d|%x|%d", size.width(), size.height(), tint.rgba(), mode);
  if (const auto known = byKey_.find(key); known != byKey_.end()) {
    // Splicing moves the node without copying it, so the iterator in the hash stays valid.
    rendered_.splice(rendered_.begin(), rendered_, *known);
    return known.value()->image;
  }

  // A tinted picture keeps no untinted copy of itself.
  QImage image = Draw(name, size, mode);
  if (tint != Qt::white && !image.isNull()) image = Tinted(image, tint);
  Trim();
  rendered_.push_front({key, image});
  byKey_.insert(key, rendered_.begin());
  return image;
}

// Walks from the latest entry to the oldest and adds up only images that nobody else shares. With
// three unused images of 400,000 bytes, the sums 400,000 and 800,000 fit in 1,048,576 but
// 1,200,000 does not, so the third goes. The sum never shrinks, so unused entries after that go
// too, however small.
void Sprites::Trim() {
  qsizetype unused = 0;
  for (auto entry = rendered_.begin(); entry != rendered_.end();) {
    // Detached: no item holds a copy of it.
    if (!entry->image.isDetached() || (unused += entry->image.sizeInBytes()) <= kUnusedBytes) {
      ++entry;
      continue;
    }
    // Must come before the erase, which destroys the key.
    byKey_.remove(entry->key);
    entry = rendered_.erase(entry);
  }
}

// The portrait serves as the brush of an ellipse, which leaves the corners transparent. The
// "portrait:" prefix keeps these names apart from resource paths and emoji.
QString Sprites::Register(const QString& key, const QImage& portrait) {
  QImage disc = Blank(portrait.size());
  QPainter painter(&disc);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(portrait);
  painter.drawEllipse(disc.rect());
  painter.end();

  const QString name = "portrait:" + key;
  registered_.insert(name, disc);
  return name;
}

// An unregistered name yields a null image and so falls through to the resources, where
// "Icons/gem" is read from ":/Icons/gem.svg".
QImage Sprites::Draw(const QString& name, QSize size, Qt::AspectRatioMode mode) const {
  const QImage bitmap = name.startsWith(kEmojiPrefix) ? DrawEmoji(name.mid(kEmojiPrefix.size()))
                                                      : registered_.value(name);
  if (!bitmap.isNull()) return bitmap.scaled(size, mode, Qt::SmoothTransformation);

  QFile file(":/" + name + ".svg");
  if (file.open(QFile::ReadOnly)) return DrawSvg(QString::fromUtf8(file.readAll()), size, mode);
  qWarning("There is no picture %s", qUtf8Printable(name));
  return {};
}

}  // namespace quellmoor::ui
