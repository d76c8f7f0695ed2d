/*
 * Checks the widgets, text markup, picture cache and small effects, mostly by loading a short QML
 * text and then tapping, typing or reading the screen. The gallery tests share one page with a
 * list of 1000 rows. Several tests rely on positions in canvas units, which the window scales to
 * pixels. The last ones draw the pictures of the resource folder and let timed effects run.
 */
#include "platform/ui/widgets.h"

#include <QDirIterator>
#include <QImageReader>
#include <QQuickWindow>

#include "platform/ui/effects/canvas_scaler_handler.h"
#include "platform/ui/sprites.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class WidgetsTest : public GameTest {
 protected:
  QQuickItem* OpenGallery() {
    QFile file(QUELLMOOR_TESTS_DIR "/platform/Gallery.qml");
    file.open(QFile::ReadOnly);
    QQuickItem* gallery = Load(file.readAll());
    // Few of the 1000 rows exist at a time, so the filler sets up a row from its index alone.
    gallery->findChild<ui::ScrollList*>("list")->SetRows<ui::Button>(
        1000, [](ui::Button& row, int index) { row.label->SetText(QString("Row %1").arg(index)); });
    return gallery;
  }
};

// With QUELLMOOR_SHOTS set to a folder, the pictures stay there to be looked at.
TEST_F(WidgetsTest, GalleryStaysWithinEveryShapeOfScreen) {
  OpenGallery();
  const QString folder = qEnvironmentVariable("QUELLMOOR_SHOTS", dataFolder.path());
  // The canvas keeps at least 1920 x 1080 and grows along one side to fit the shape: 1024 x 768
  // gives 1920 x 1440, and 1680 x 720 gives 2520 x 1080.
  for (const QSize size : {QSize(1280, 720), QSize(1024, 768), QSize(1680, 720)}) {
    Engine::instance().Window().resize(size);
    QCoreApplication::processEvents();
    Step();
    screen.Screenshot(folder + QString("/gallery-%1.png").arg(size.width()));
    const QSizeF canvas = Engine::instance().Canvas()->size();
    EXPECT_NEAR(std::min(canvas.width() / 1920, canvas.height() / 1080), 1, 1e-6);
    EXPECT_NO_THROW(screen.Tap("fold"));
    TakeWarnings();  // no component stands behind the gallery
  }
}

TEST_F(WidgetsTest, ScreenshotKeepsThinLinesAboveWhatChanged) {
  QQuickWindow& window = Engine::instance().Window();
  window.resize(1280, 720);
  QCoreApplication::processEvents();
  const QQuickItem* root = Load(R"(Item {
      Rectangle { objectName: "turning"; x: 420; y: 100; width: 168; height: 168; color: "orange" }
      Rectangle { x: 150; y: 60; width: 660; height: 420; radius: 30; color: "black"
          Rectangle { x: 40; y: 122; width: 580; height: 2; color: "white" } } })");
  window.grabWindow();
  root->findChild<QQuickItem*>("turning")->setRotation(30);
  window.grabWindow();  // which repaints only the changed area

  const QString file = dataFolder.filePath("line.png");
  screen.Screenshot(file);
  const QImage shot(file);
  int drawn = 0;
  // The line starts at y = 60 + 122 = 182 on the canvas, which a window 1280 wide shows at two
  // thirds, near pixel 121. Column 340 is x = 510, where the turned rectangle lies underneath.
  for (int y = 110; y < 130; ++y) drawn += shot.pixelColor(340, y) == Qt::white;
  EXPECT_GT(drawn, 0);
}

TEST_F(WidgetsTest, ControlsFollowRealInput) {
  QQuickItem* gallery = OpenGallery();
  screen.Slide("slider", 7.2);
  EXPECT_EQ(gallery->findChild<ui::Slider*>("slider")->value(), 7);

  screen.Type("field", "é 🂡 <b>");
  EXPECT_EQ(gallery->findChild<ui::InputField*>("field")->Text(), "é 🂡 <b>");

  screen.Tap("gems");
  // A second tap on the chosen tab of a group must not switch it off.
  screen.Tap("gems");
  QStringList on;
  for (const auto* tab : gallery->findChildren<ui::Toggle*>()) {
    if (tab->group && tab->isOn()) on.append(tab->label->Text());
  }
  EXPECT_THAT(on, ElementsAre("Gems"));
}

TEST_F(WidgetsTest, LongListKeepsOnlyTheRowsInView) {
  auto* list = OpenGallery()->findChild<ui::ScrollList*>("list");
  list->ScrollTo(500);
  EXPECT_THAT(screen.Texts(), Contains("Row 500"));
  EXPECT_THAT(screen.Texts(), Not(Contains("Row 0")));
  list->ScrollTo(999);
  EXPECT_THAT(screen.Texts(), Contains("Row 999"));
  EXPECT_LT(list->findChildren<ui::Button*>().size(), 10);
}

TEST_F(WidgetsTest, TapsReachSmallControlsButNotCoveredOrDisabledOnes) {
  // A tap that gets through closes and destroys the popup, so its being alive shows that the taps
  // had no effect.
  QQuickItem* root = Load(R"(PopupCustomManager {
      IconButton { x: 490; y: 490; width: 20; action: "close" }
      Button { objectName: "off"; interactable: false; action: "close" }
      Button { objectName: "under"; x: 900; action: "close" }
      Item { x: 900; width: 400; height: 400; Blocker {} } })");
  EXPECT_THROW(screen.Tap("off"), std::runtime_error);
  EXPECT_THROW(screen.Tap("under"), std::runtime_error);
  // In turn these hit the disabled button, the blocker over the covered one, and a spot 55 to the
  // right of the small button's edge at 510. The later tap at 555, 45 beyond that edge, still
  // counts.
  for (const QPointF miss : {QPointF(100, 50), QPointF(1000, 50), QPointF(565, 500)}) {
    screen.TapAt(miss);
  }
  EXPECT_TRUE(IsAlive(root));
  screen.TapAt({555, 445});
  EXPECT_FALSE(IsAlive(root));
}

TEST_F(WidgetsTest, TextsUnderAnOpaqueScreenAreNotRead) {
  // A text is judged by what lies above it: the backdrop hides what came before it, while the dim
  // rectangle lets it show through.
  Load(R"(Item {
      anchors.fill: parent
      Label { text: "under" }
      Item { anchors.fill: parent; Backdrop {} Label { text: "over" } }
      Rectangle { anchors.fill: parent; color: Theme.dim }
      Label { text: "dimmed" } })");
  EXPECT_THAT(screen.Texts(), AllOf(Contains("over"), Contains("dimmed"), Not(Contains("under"))));
}

TEST_F(WidgetsTest, LabelNeverReadsForeignTextAsTags) {
  auto* label = qobject_cast<ui::Label*>(Load("Label {}"));
  const QString hostile = "<img src='qrc:/missing.png'><size=90>";
  // A known tag such as size takes effect, Literal keeps foreign text as it is, and the unknown
  // img tag stays as plain text.
  label->SetMarkup("<size=20>" + ui::Literal(hostile) + "<img src='qrc:/missing.png'>");
  EXPECT_EQ(label->Text(), hostile + "<img src='qrc:/missing.png'>");
  EXPECT_FALSE(label->body->property("text").toString().contains("<img"));
  label->SetText(hostile);
  EXPECT_EQ(label->Text(), hostile);
  // Parameters go in as literal text too, so a value cannot bring in tags.
  label->SetTextKey("Hi {NAME}");
  label->SetParameter("NAME", hostile);
  EXPECT_EQ(label->Text(), "Hi " + hostile);
  screen.Screenshot(dataFolder.filePath("drawn.png"));  // a failed load would warn
}

TEST_F(WidgetsTest, LabelFollowsTheLanguage) {
  const auto* label = qobject_cast<ui::Label*>(Load("Label { textKey: 'retry' }"));
  Localisation::instance().SetLanguage("es");
  EXPECT_EQ(label->Text(), "Reintentar");
}

TEST_F(WidgetsTest, HiddenLabelShowsItsLastTextWhenItAppears) {
  struct Case {
    const char* last;
    int format;
  };
  for (const auto& [last, format] :
       {Case{"<size=20>big", Qt::RichText}, Case{"plain", Qt::PlainText}}) {
    QQuickItem* panel =
        Load("Item { visible: false; Label { objectName: 'line'; textKey: 'retry' } }");
    auto* label = panel->findChild<ui::Label*>("line");
    // The other format goes in first, so a label that kept what it was given first, or switched
    // the text but not the format, would fail once it appears.
    label->SetMarkup(format == Qt::RichText ? "plain" : "<size=20>big");
    label->SetMarkup(last);
    EXPECT_EQ(label->Text(), QString(last).remove("<size=20>"));
    panel->setVisible(true);
    EXPECT_EQ(label->body->property("textFormat").toInt(), format) << last;
    EXPECT_TRUE(label->body->property("text").toString().contains(label->Text())) << last;
    EXPECT_GT(label->implicitWidth(), 0) << last;
  }
}

TEST(Markup, TagsMayOverlapAndStayOpen) {
  // Sizes in percent refer to the base of 40, so 50% gives 20. The s tag closes while size is
  // still open, and the RGBA colour #FFFFFF80 becomes Qt's ARGB #80ffffff. Sprites count from
  // zero, so 1 picks y.
  const ui::FormattedText text = ui::FormatMarkup(
      "<s><size=50%>a</s></size>b<color=#FFFFFF80><size=25>c\n<sprite=1>", 40, {"x", "y"});
  EXPECT_EQ(text.plain, "abc\n");
  for (const char* part :
       {"font-size:20px;text-decoration:line-through;'>a<", "font-size:40px;'>b<",
        "font-size:25px;color:#80ffffff;'>c<br><", "qrc:/y.svg"}) {
    EXPECT_TRUE(text.shown.contains(part)) << part;
  }
  // In right-to-left text an amount is wrapped in U+2066 and U+2069, which keep its parts in
  // left-to-right order; the final stop stays outside.
  EXPECT_EQ(ui::FormatMarkup("ب $1.5K/$3K.", 40, {}).shown, "ب \u2066$1.5K/$3K\u2069.");
  // A struck amount keeps its sign in front of it, and a player reads no isolates.
  const ui::FormattedText struck = ui::FormatMarkup("ب $<s>750K</s>", 40, {});
  EXPECT_EQ(struck.plain, "ب $750K");
  EXPECT_TRUE(struck.shown.contains("\u2066$")) << struck.shown.toStdString();
}

TEST(Layout, TabletsAreLargeAndSquat) {
  // The density is the diagonal in pixels over the diagonal in inches. A 10-inch screen is a
  // tablet at 1.6 to 1 but not at 2.2 to 1.
  const auto model = [](QSize pixels, double inches) {
    return ui::GetDeviceModelType(pixels, std::hypot(pixels.width(), pixels.height()) / inches);
  };
  EXPECT_EQ(model({1920, 1200}, 10), ui::DeviceModelType::Tablet);
  EXPECT_EQ(model({2400, 1080}, 10), ui::DeviceModelType::Mobile);
  EXPECT_EQ(model({1280, 720}, 6), ui::DeviceModelType::Mobile);
}

// A picture is drawn again only once nothing shows it and newer unused ones fill the budget.
TEST_F(WidgetsTest, SpritesForgetOnlyPicturesThatNothingShows) {
  ui::Sprites& sprites = ui::Sprites::instance();
  const auto draw = [&](int side) { return sprites.Render("Icons/chip", {side, side}); };
  // The image held here is what counts as showing the picture, whereas for side 601 just the key
  // is kept.
  const QImage shown = draw(600);
  const qint64 hidden = draw(601).cacheKey();
  EXPECT_EQ(draw(601).cacheKey(), hidden);  // still kept

  for (int side = 700; side < 720; ++side) draw(side);  // 20 x 2 MB that nothing shows
  EXPECT_EQ(draw(600).cacheKey(), shown.cacheKey());
  EXPECT_NE(draw(601).cacheKey(), hidden);
  EXPECT_EQ(draw(719).cacheKey(), draw(719).cacheKey());
}

// Each picture under resources/, which the bundle holds at the same path, drawn by the game's own
// loader at the size that its file gives, about the size at which the game shows it.
TEST_F(WidgetsTest, EveryPictureDrawsSomethingWithoutAWarning) {
  const QDir resources(QUELLMOOR_TESTS_DIR "/../resources");
  const QList<QByteArray> formats = QImageReader::supportedImageFormats();
  int pictures = 0;
  for (QDirIterator files(resources.path(), QDir::Files, QDirIterator::Subdirectories);
       files.hasNext();) {
    const QFileInfo file(files.next());
    if (!formats.contains(file.suffix().toLower().toUtf8())) continue;
    ++pictures;
    // Pictures are named by their path without the last suffix, as in Icons/chip.
    const QString name = resources.relativeFilePath(file.path() + '/' + file.completeBaseName());
    // The conversion gives 32-bit pixels, so that a scan line can be read as QRgb below.
    const QImage image = ui::Sprites::instance()
                             .Render(name, QImageReader(file.filePath()).size())
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << name.toStdString();

    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
      const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      drawn = std::any_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel); });
    }
    EXPECT_TRUE(drawn) << name.toStdString() << " draws nothing";
  }
  // Without this, a wrong folder would pass with no pictures at all.
  EXPECT_GT(pictures, 100);
}

TEST_F(WidgetsTest, SmallEffectsActOnTheirObjects) {
  const Ref<QQuickItem> grid = Load(R"(FlexibleGridLayoutGroup { width: 300; height: 600
      Item { Rotate { axis: 270; loopCount: 2 } }
      Item { id: heart; HeartbeatTween { heartTransform: heart } }
      CheckBox { ToggleColorChanger { color: "red" } }
      Item {}
      Item { DestroyMe { timer: 3 } } })");
  const QList<QQuickItem*> cells = grid->childItems();
  grid->ensurePolished();
  // Five items make three columns of 100 and three rows of 200, so the fifth one, index 4, sits in
  // the middle.
  EXPECT_EQ(QRectF(cells[4]->position(), cells[4]->size()), QRectF(100, 200, 100, 200));

  auto* toggle = qobject_cast<ui::Toggle*>(cells[2]);
  toggle->SetOn(true);
  EXPECT_EQ(toggle->label->color(), Qt::red);
  EXPECT_THAT(audio->played, ElementsAre("click"));

  Advance(2 + kFrame);
  EXPECT_NEAR(cells[0]->rotation(), -180, 1e-6);
  EXPECT_NEAR(cells[1]->scale(), 1.2, 0.01);
  // Now about 3.1 s have passed, beyond the timer of 3, so the fifth item is gone and cells[4]
  // must not be used any more.
  Advance(1.1);
  EXPECT_EQ(grid->childItems().size(), 4);
}

}  // namespace
}  // namespace quellmoor
