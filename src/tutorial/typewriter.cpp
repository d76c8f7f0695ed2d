#include "tutorial/typewriter.h"

namespace quellmoor {

QString Typewriter::currentText;

QString ShowablePrefix(const QString& prefix) {
  QString shown = prefix;
  if (!shown.isEmpty() && shown.back().isHighSurrogate()) shown.chop(1);
  const qsizetype open = shown.lastIndexOf('<');
  if (open >= 0 && shown.indexOf('>', open) < 0) shown.truncate(open);
  return shown;
}

// A frame may be longer than one letter's interval: the letters due by then all appear in it, so
// a text of n units takes (n + 1) intervals whatever the frame rate.
Routine Typewriter::TypeTextCO(QObject& /*owner*/, QString fullText, Ref<ui::Label> text,
                               double speed, std::function<void()> onComplete) {
  const double start = Clock::instance().Time();
  const double end = start + static_cast<double>(fullText.size() + 1) * speed;
  qsizetype shown = -1;
  while (true) {
    const double now = Clock::instance().Time();
    const qsizetype due =
        speed > 0 ? static_cast<qsizetype>((now - start) / speed + 1e-6) : fullText.size();
    const qsizetype n = std::min(due, fullText.size());
    if (n != shown) {
      shown = n;
      currentText = fullText.left(n);
      text->SetMarkup(ShowablePrefix(currentText));
    }
    if (HasReached(now, end)) break;
    co_await NextFrame();
  }
  if (onComplete) onComplete();
}

}  // namespace quellmoor
