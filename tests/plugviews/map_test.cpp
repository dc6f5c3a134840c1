// The TamlorMap view: countries from the core library that serves the
// language, coloured on the world map; zoom and projection.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/automation/automation.h"
#include "plugins/map/mapframe.h"
#include "tests/app/test_application.h"
#include "tests/common/fontconfig_leaks.h"
#include "tests/common/scoped_env.h"

namespace tamlor::langmap {
namespace {

namespace fs = std::filesystem;

const std::string kXml = "Selvan8xml.Languages";
const std::string kFixture = std::string(TAMLOR_TEST_DATA_DIR) + "/meankieli.xml";

// Where the pictures of the map kept for looking at go: beside the build's
// output, with the other widget tests' pictures.
QString GrabFolder() {
  const QString folder = QStringLiteral(TAMLOR_OUT_DIR "/../test-grabs");
  QDir().mkpath(folder);
  return folder;
}

class MapView : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureApplication();
    folder_ = fs::temp_directory_path() / ("plugviews_map_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    env_.emplace();
    env_->Set("TAMLOR_CLASS_REGISTRY", (folder_ / "class-registry").string());
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8XML_SERVER_FILE).Register()));
    ASSERT_TRUE(Succeeded(ServerLibrary::Load(SELVAN8_SERVER_FILE).Register()));
  }
  static void TearDownTestSuite() {
    env_.reset();
    fs::remove_all(folder_);
  }

  void Change(const std::string& comobject, const std::string& comstring,
              const std::u16string& sil) {
    frame.DoLanguageChange(nullptr, comobject, comstring, sil, u"verb", u"name");
  }
  bool MapShown() const {
    EXPECT_NE(frame.mapView->isVisibleTo(&frame), frame.lblNoMap->isVisibleTo(&frame));
    return frame.mapView->isVisibleTo(&frame);
  }
  std::vector<QString> Listed() const {
    std::vector<QString> out;
    for (int i = 0; i < frame.mapView->lstCountries->count(); ++i)
      out.push_back(frame.mapView->lstCountries->item(i)->text());
    return out;
  }
  std::vector<QString> Coloured() const {
    std::vector<QString> out;
    const TGlobe& g = *frame.mapView->Globe;
    if (g.Layers.size() > 1)
      for (const TMapObject& o : g.Layers[1].objects) out.push_back(o.title);
    return out;
  }
  // The colour the map shows at a place. The picture is taken first: taking
  // it lays out a view whose size was still pending, and the place must be
  // projected on the size the picture has. A place outside the picture is a
  // failure of the test, not a colour.
  QColor ColourAt(double lon, double lat) {
    TGlobe& g = *frame.mapView->Globe;
    const QImage picture = g.grab().toImage();
    QPointF at;
    EXPECT_TRUE(g.Project(QPointF(lon, lat), &at));
    const QPoint pixel = at.toPoint();
    EXPECT_TRUE(picture.rect().contains(pixel))
        << lon << "," << lat << " at " << pixel.x() << "," << pixel.y()
        << " outside the picture of " << picture.width() << "x" << picture.height();
    return picture.rect().contains(pixel) ? picture.pixelColor(pixel) : QColor();
  }

  static inline fs::path folder_;  // the class registry and its lock
  static inline std::optional<ScopedEnv> env_;
  TMediaFrame frame{nullptr};
};

TEST_F(MapView, ColoursTheCountriesAnXmlLanguageNames) {
  EXPECT_EQ(frame.Broker().TabCaption, u"&Map");
  EXPECT_FALSE(MapShown());
  frame.resize(800, 500);
  Change(kXml, kFixture, u"fit");
  ASSERT_TRUE(MapShown());
  // A name the map does not know is listed but coloured nowhere.
  EXPECT_EQ(Listed(), (std::vector<QString>{"Finland", "Sweden", "Tornedalia"}));
  EXPECT_EQ(Coloured(), (std::vector<QString>{"Finland", "Sweden"}));
  frame.show();
  QCoreApplication::processEvents();  // the layout gives the map its size
  const QString shot = QDir(GrabFolder()).filePath(QStringLiteral("tamlor_langmap.png"));
  frame.grab().save(shot);
  std::printf("map picture: %s\n", qPrintable(shot));
  // Closer, so that the titles stand clear of the places looked at.
  frame.mapView->Globe->SetAltitude(frame.mapView->Globe->FitAltitude() / 8);
  frame.mapView->Globe->CentreOn(frame.mapView->Globe->Layers[1].objects[0]);
  const QColor finland = ColourAt(28.5, 62.5), sweden = ColourAt(15.0, 58.0),
               norway = ColourAt(8.5, 61.0);
  EXPECT_EQ(finland, sweden);
  EXPECT_GT(finland.red(), 200);
  EXPECT_LT(finland.green(), 180);
  EXPECT_EQ(norway, QColor(Qt::white));
  frame.grab().save(QDir(GrabFolder()).filePath(QStringLiteral("tamlor_langmap_close.png")));
  // The same on the globe turned towards Finland (auto-zoom fits it first).
  frame.mapView->projection1Click();
  EXPECT_EQ(frame.mapView->Globe->Altitude(), 0);
  // The globe fits by its radius, so an eighth of its fitting altitude is
  // about three times closer than on the flat map and puts western Norway
  // outside a view of some 400 pixels: a quarter keeps both places in view.
  frame.mapView->Globe->SetAltitude(frame.mapView->Globe->FitAltitude() / 4);
  EXPECT_EQ(ColourAt(28.5, 62.5), finland);
  EXPECT_EQ(ColourAt(8.5, 61.0), QColor(Qt::white));
  frame.grab().save(QDir(GrabFolder()).filePath(QStringLiteral("tamlor_langmap_globe.png")));

  // A language of the same file without places: the label, the old list stays behind it.
  Change(kXml, kFixture, u"nwh");
  EXPECT_FALSE(MapShown());
  Change(kXml, kFixture, u"fit");
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(Coloured().size(), 2u);  // the layer was refilled, not added to
}

// The built-in library names where its languages are spoken: Spain is
// coloured for Spanish, Finland for Finnish.
TEST_F(MapView, BuiltInLanguagesShowTheirCountries) {
  frame.resize(800, 500);
  Change("Selvan8.Languages", "", u"spa");
  ASSERT_TRUE(MapShown());
  const std::vector<QString> spanish = Coloured();
  EXPECT_NE(std::find(spanish.begin(), spanish.end(), "Spain"), spanish.end());
  EXPECT_NE(std::find(spanish.begin(), spanish.end(), "Mexico"), spanish.end());
  EXPECT_EQ(Listed().front(), "Spain");
  Change("Selvan8.Languages", "", u"fin");
  ASSERT_TRUE(MapShown());
  EXPECT_EQ(Coloured(), (std::vector<QString>{"Finland", "Sweden"}));
  frame.show();
  QCoreApplication::processEvents();
  frame.grab().save(QDir(GrabFolder()).filePath(QStringLiteral("tamlor_langmap_finnish.png")));
  // Closer, so that the titles stand clear of the places looked at.
  frame.mapView->Globe->SetAltitude(frame.mapView->Globe->FitAltitude() / 8);
  frame.mapView->Globe->CentreOn(frame.mapView->Globe->Layers[1].objects[0]);
  EXPECT_GT(ColourAt(28.5, 62.5).red(), 200);
  EXPECT_LT(ColourAt(28.5, 62.5).green(), 180);
  EXPECT_EQ(ColourAt(8.5, 61.0), QColor(Qt::white));  // Norway is not coloured
}

TEST_F(MapView, LanguagesWithoutPlacesOrLibraryShowTheLabel) {
  Change(kXml, kFixture, u"nwh");
  EXPECT_FALSE(MapShown());
  EXPECT_EQ(frame.lblNoMap->text(), QStringLiteral("No map available for this language."));

  Change(kXml, kFixture, u"fit");
  EXPECT_TRUE(MapShown());
  // The same code from another library is another language: no stale map.
  Change("Selvan8.Languages", "", u"xyz");
  EXPECT_FALSE(MapShown());
  Change("No.Such.Library", "", u"fit");
  EXPECT_FALSE(MapShown());
  Change(kXml, "/no/such/file.xml", u"fit");
  EXPECT_FALSE(MapShown());
  Change(kXml, kFixture, u"");
  EXPECT_FALSE(MapShown());
}

TEST_F(MapView, ZoomWorksFromTheFittedView) {
  frame.resize(800, 500);
  Tmapframe& m = *frame.mapView;
  TGlobe& g = *m.Globe;
  EXPECT_EQ(g.Altitude(), 0);
  const int32_t fit = g.FitAltitude();
  ASSERT_GT(fit, 0);
  m.zoomin1Click();
  EXPECT_EQ(g.Altitude(), static_cast<int32_t>(std::lround(fit * 0.8)));
  m.fittowindow1Click();
  m.zoomout1Click();
  EXPECT_EQ(g.Altitude(), static_cast<int32_t>(std::lround(fit * 1.2)));
  g.SetAltitude(INT32_MAX - 10);
  m.zoomout1Click();
  EXPECT_EQ(g.Altitude(), INT32_MAX - 10);

  // The globe keeps the altitude unless auto-zoom is ticked.
  g.SetAltitude(5000);
  m.autozoom->setChecked(false);
  m.projection1Click();
  EXPECT_EQ(g.Projection(), TProjection::Spherical);
  EXPECT_EQ(g.Altitude(), 5000);
  m.autozoom->setChecked(true);
  m.projection0Click();
  EXPECT_EQ(g.Altitude(), 0);
}

TEST_F(MapView, ClickingACountryCentresTheMapOnIt) {
  Change(kXml, kFixture, u"fit");
  Tmapframe& m = *frame.mapView;
  m.TntListBox1Click();  // nothing selected: nothing happens
  EXPECT_EQ(m.Globe->Centre(), QPointF(0, 0));
  m.lstCountries->setCurrentRow(0);
  m.TntListBox1Click();
  EXPECT_NEAR(m.Globe->Centre().x(), 25.0, 3.0);
  EXPECT_NEAR(m.Globe->Centre().y(), 65.0, 3.0);
}

TEST(WorldLayer, ReadsOutlinesAndRejectsBadLines) {
  const TMapLayer layer =
      ReadWorldLayer("# c\nA B\t0,0 1,0 1,1\t0.2,0.2 0.5,0.2 0.5,0.5\n", QStringLiteral("w"));
  ASSERT_EQ(layer.objects.size(), 1u);
  EXPECT_EQ(layer.objects[0].title, QStringLiteral("A B"));
  EXPECT_EQ(layer.objects[0].rings.size(), 2u);
  for (const char* bad :
       {"X\n", "X\t0,0 1,1\n", "X\t0,0 1,1 2,x\n", "X\t0,0 1,1 200,1\n", "\t0,0 1,0 1,1\n"})
    EXPECT_THROW(ReadWorldLayer(bad, QStringLiteral("w")), std::runtime_error) << bad;
}

}  // namespace
}  // namespace tamlor::langmap
