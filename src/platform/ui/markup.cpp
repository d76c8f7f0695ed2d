/*
 * Converts the game's tags into what Qt's text item can show. FormatMarkup splits the markup at
 * its tags and feeds the pieces in order to a Formatter, whose state decides the style of each
 * following piece. The Formatter builds three texts side by side: plain, untagged and HTML. Result
 * picks the HTML only if a tag was met. If the markup holds right-to-left letters, amounts are
 * wrapped in isolates, which are kept out of the plain text.
 */
#include "platform/ui/markup.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace quellmoor::ui {
namespace {

/// A Unicode noncharacter, which stands for a '<' that opens no tag.
constexpr QChar kLiteralBracket(0xFDD0);
constexpr double kLargestFont = 400;
constexpr QChar kLeftToRightIsolate(0x2066);
constexpr QChar kPopIsolate(0x2069);

bool HasRightToLeft(const QString& text) {
  return std::ranges::any_of(
      text, [](QChar c) { return c.direction() == QChar::DirAL || c.direction() == QChar::DirR; });
}

QColor ParseColour(const QString& value) {
  // Qt would read eight digits as #aarrggbb.
  const bool hasAlpha = value.startsWith('#') && value.size() == 9;
  // Moves the alpha to the front: "#11223380" becomes "#80112233".
  return QColor::fromString(hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value);
}

class Formatter {
 public:
  Formatter(double fontSize, const QStringList& sprites, bool rightToLeft)
      : sizes_{fontSize}, sprites_(sprites), rightToLeft_(rightToLeft) {}

  void AddText(QString text) {
    if (text.isEmpty()) return;
    // Restored only now, after the tags have been found, and before escaping, so that the HTML
    // shows it as a character.
    text.replace(kLiteralBracket, '<');
    plain_ += QString(text).remove(kLeftToRightIsolate).remove(kPopIsolate);
    // Follows the plain text, which must stay free of isolates, and precedes the other two, which
    // need them.
    if (rightToLeft_) text.replace(Amount(), QString(kLeftToRightIsolate) + "\\1" + kPopIsolate);
    untagged_ += text;
    html_ += QString("<span style='%1'>%2</span>")
                 .arg(Style(), text.toHtmlEscaped().replace('\n', "<br>"));
  }

  void AddTag(const QString& name, const QString& value) {
    tagged_ = true;
    if (name == "size") {
      // A percentage is of the label's own size, not of the enclosing tag's: at size 30, 50%
      // inside 70% gives 15, not 10.5.
      const double size = value.endsWith('%') ? sizes_.first() * value.chopped(1).toDouble() / 100
                                              : value.toDouble();
      sizes_.append(std::clamp(size, 1.0, kLargestFont));
    } else if (name == "/size" && sizes_.size() > 1) {
      sizes_.removeLast();
    } else if (name == "color") {
      // An unreadable colour is pushed too, so that its closing tag removes it and not an outer
      // one. Style then leaves the colour out.
      colours_.append(ParseColour(value));
    } else if (name == "/color" && !colours_.isEmpty()) {
      colours_.removeLast();
    } else if (name == "s" || name == "/s") {
      // A flag rather than a stack: one closing tag ends the strike, however many were opened.
      struck_ = name == "s";
    } else if (const QString path = sprites_.value(value.toInt()); name == "sprite" && path != "") {
      // Rich text sets a picture that opens a line at the line's left edge, whatever the alignment.
      if (html_.isEmpty()) html_ += "<span style='font-size:1px'>&nbsp;</span>";
      html_ += QString("<img src='qrc:/%1.svg' width=%2 height=%2 style='vertical-align:middle'>")
                   .arg(path, QString::number(qRound(sizes_.last() * 1.1)));
    }
  }

  FormattedText Result() const {
    // Without tags the text goes out unescaped, to be shown as plain text.
    if (!tagged_) return {plain_, untagged_, false};
    return {plain_, "<span style='white-space:pre-wrap'>" + html_ + "</span>", true};
  }

 private:
  /// In right-to-left text "$1.5K/$3K" would come apart; an isolate keeps it in its usual order.
  static const QRegularExpression& Amount() {
    // An amount may not start inside a word or number, and must end in a digit, a unit letter or a
    // percent sign, so the full stop after "$5." stays outside.
    static const QRegularExpression amount(
        R"((?<![A-Za-z_\d])([+x]?\$?\d(?:[\d.,:/$KMBTQms%]*[\dKMBTQms%])?))");
    return amount;
  }

  QString Style() const {
    QString style = QString("font-size:%1px;").arg(qRound(sizes_.last()));
    if (!colours_.isEmpty() && colours_.last().isValid()) {
      style += "color:" + colours_.last().name(QColor::HexArgb) + ';';
    }
    return struck_ ? style + "text-decoration:line-through;" : style;
  }

  // The last entry is the size in force.
  QList<double> sizes_;
  QList<QColor> colours_;
  bool struck_ = false;
  const QStringList& sprites_;
  bool rightToLeft_;
  bool tagged_ = false;
  QString plain_;
  QString untagged_;
  QString html_;
};

}  // namespace

QString Literal(QString text) { return text.replace('<', kLiteralBracket); }

FormattedText FormatMarkup(const QString& markup, double fontSize, const QStringList& sprites) {
  // The branch reset (?| numbers the groups alike in each alternative: 1 is the name and 2 the
  // value. The empty group gives closing tags and <s> an empty value.
  static const QRegularExpression tag(
      R"(<(?|(size)=(\d+(?:\.\d+)?%?)|(color)=(#?\w+)|(sprite)=(\d+)|(/size|/color|/?s)())>)");

  // Judged on the whole markup, so that a piece holding only digits is still isolated when its
  // neighbours are right-to-left.
  const bool rightToLeft = HasRightToLeft(markup);
  Formatter formatter(fontSize, sprites, rightToLeft);
  // An amount whose sign stands before a tag, as in "$<s>5K</s>", is kept in one piece as well.
  static const QRegularExpression signBeforeTags(R"((\$(?:<[^<>]*>)+\d[\d.,]*[KMBTQ]?))");
  // Has to happen before the split, as the sign and the digits end up in different pieces.
  const QString source =
      rightToLeft ? QString(markup).replace(signBeforeTags,
                                            QString(kLeftToRightIsolate) + "\\1" + kPopIsolate)
                  : markup;
  qsizetype done = 0;
  if (source.contains('<')) {
    for (const QRegularExpressionMatch& match : tag.globalMatch(source)) {
      formatter.AddText(source.mid(done, match.capturedStart() - done));
      formatter.AddTag(match.captured(1), match.captured(2));
      done = match.capturedEnd();
    }
  }
  // The text after the last tag, or all of it if there was none.
  formatter.AddText(source.mid(done));
  return formatter.Result();
}

}  // namespace quellmoor::ui
