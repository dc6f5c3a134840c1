/*
 * Shows the countries of a language as a list beside a map that has them coloured. A language
 * change reaches TMediaFrame through the broker; it asks the map view to show the language and
 * puts up a label instead when that fails. ShowLanguage walks the countries of the automation
 * object and copies each matching outline from the world layer into a second layer painted over
 * it. The world layer has to stay at index 0 of Globe->Layers, because the code addresses it by
 * that number.
 */
#include "plugins/map/mapframe.h"

#include <QActionGroup>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSplitter>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include <exception>

#include "kernel/code_pages.h"
#include "platform/automation/client.h"

namespace tamlor::langmap {

namespace {

// ASCII letters upper-cased, every other character as it is.
QString UpperAscii(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return out;
}

// The pointer goes into Globe->Layers, so it must not be used after a layer is added there. Null
// when no layer has the name.
TMapLayer* FindLayer(TGlobe& globe, const QString& name) {
  for (TMapLayer& layer : globe.Layers)
    if (layer.name == name) return &layer;
  return nullptr;
}

}  // namespace

Tmapframe::Tmapframe(QWidget* owner) : QWidget(owner) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  splitter = new QSplitter(Qt::Horizontal, this);
  layout->addWidget(splitter);
  grpCountries = new QGroupBox(QStringLiteral("Countries where language is spoken"), splitter);
  grpCountries->setObjectName(QStringLiteral("TntGroupBox1"));
  auto* left = new QVBoxLayout(grpCountries);
  lstCountries = new QListWidget(grpCountries);
  lstCountries->setObjectName(QStringLiteral("TntListBox1"));
  lstCountries->setFrameShape(QFrame::NoFrame);
  QObject::connect(lstCountries, &QListWidget::itemClicked, this, [this] { TntListBox1Click(); });
  left->addWidget(lstCountries);
  grpMap = new QGroupBox(QStringLiteral("Map"), splitter);
  grpMap->setObjectName(QStringLiteral("TntGroupBox2"));
  auto* right = new QVBoxLayout(grpMap);
  Globe = new TGlobe(grpMap);
  Globe->setObjectName(QStringLiteral("Globe"));
  right->addWidget(Globe);
  splitter->addWidget(grpCountries);
  splitter->addWidget(grpMap);
  splitter->setSizes({193, 250});
  splitter->setStretchFactor(1, 1);

  mapMenu = new QMenu(this);
  mapMenu->addAction(QStringLiteral("zoom in"), this, [this] { zoomin1Click(); });
  mapMenu->addAction(QStringLiteral("zoom out"), this, [this] { zoomout1Click(); });
  mapMenu->addAction(QStringLiteral("fit to window"), this, [this] { fittowindow1Click(); });
  mapMenu->addSeparator();
  auto* group = new QActionGroup(this);
  projection0 = mapMenu->addAction(QStringLiteral("Cartesian projection"), this,
                                   [this] { projection0Click(); });
  projection1 = mapMenu->addAction(QStringLiteral("Globe"), this, [this] { projection1Click(); });
  for (QAction* a : {projection0, projection1}) {
    a->setCheckable(true);
    group->addAction(a);
  }
  // Matches the projection TGlobe starts with. setChecked does not raise the triggered signal, so
  // no handler runs here.
  projection0->setChecked(true);
  mapMenu->addSeparator();
  autozoom = mapMenu->addAction(QStringLiteral("Auto-zoom after projection change"));
  autozoom->setCheckable(true);
  autozoom->setChecked(true);
  Globe->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(Globe, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { mapMenu->popup(Globe->mapToGlobal(at)); });

  // The world layer, every country white.
  QFile file(QStringLiteral(":/langmap/worldmap.txt"));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the world map is missing");
  Globe->Layers.push_back(ReadWorldLayer(file.readAll(), QStringLiteral("worldmap")));
  Globe->SetAltitude(0);
  TMapLayer& world = Globe->Layers[0];
  // The presenter must exist before ResetBaseColours() is called, which writes to presenters[0].
  world.presenters.push_back(TPresenter{kBasePresenterId});
  for (TMapObject& object : world.objects) object.presenterId = kBasePresenterId;
  ResetBaseColours();
  Globe->SetAltitude(0);
}

void Tmapframe::ResetBaseColours() {
  TPresenter& base = Globe->Layers[0].presenters[0];
  base.breaks = {0};
  base.minColor = base.maxColor = Qt::white;
}

void Tmapframe::PrepareCountryLayer() {
  TMapLayer* layer = FindLayer(*Globe, QStringLiteral("polygoncountries"));
  if (layer) {
    // The layer is kept and only emptied, so the outlines of the last language go while its
    // presenter stays.
    layer->objects.clear();
  } else {
    TMapLayer countries;
    countries.name = QStringLiteral("polygoncountries");
    // The range runs from white at 0 to red at 2, so the value 1 that ShowLanguage passes comes
    // out halfway, as a light red; the titles are green.
    TPresenter p{kCountryPresenterId,
                 {0, 1, 2},
                 QColor(0xFF, 0xFF, 0xFF),
                 QColor(Qt::red),
                 QColor(0x00, 0x80, 0x00)};
    countries.presenters.push_back(p);
    Globe->Layers.push_back(std::move(countries));
    layer = &Globe->Layers.back();
  }
  layer->presenters.front().centreTitles = true;
  layer->enabled = false;
}

// Compares the world titles with the upper-cased name, so "France" finds "FRANCE"; the copy keeps
// the name as given, and the map prints that. The search goes on after a hit, so several outlines
// with one title are all coloured. False when none matches or PrepareCountryLayer() has not made
// the layer yet.
bool Tmapframe::HighlightCountry(const std::string& name, int32_t value) {
  const QString title = QString::fromUtf8(name);
  const QString key = UpperAscii(title);
  TMapLayer* countries = FindLayer(*Globe, QStringLiteral("polygoncountries"));
  if (!countries) return false;
  bool found = false;
  for (const TMapObject& object : Globe->Layers[0].objects) {
    if (object.title != key) continue;
    TMapObject copy = object;
    copy.value = value;
    copy.presenterId = kCountryPresenterId;
    copy.title = title;
    countries->objects.push_back(std::move(copy));
    found = true;
  }
  return found;
}

bool Tmapframe::ShowLanguage(const std::string& comobject, const std::string& comstring,
                             const std::string& sil) {
  if (sil.empty() || comobject.empty()) return false;
  try {
    AutoObject root = AutoObject::Create(comobject);
    if (!comstring.empty()) root.Put("stringdata", Utf8ToUtf16(comstring));
    const int32_t index = root.Get("GetIndex", Utf8ToUtf16(sil)).AsInt32();
    if (index == -1) return false;
    const AutoObject countries = root.Obj("Item", index).Obj("Wherespoken");
    const int32_t n = countries.Get("Count").AsInt32();
    if (n <= 0) return false;
    // Nothing is cleared until the country count is known to be above 0, so a failure before this
    // leaves list and layer as they were. One inside the loop leaves them partly filled, and the
    // caller then hides the view.
    lstCountries->clear();
    PrepareCountryLayer();
    for (int32_t j = 0; j < n; ++j) {
      const std::string name = Utf16ToUtf8(countries.Obj("Item", j).Get("Name").AsString());
      // The result is not needed: a country without an outline is still listed.
      HighlightCountry(name, 1);
      lstCountries->addItem(QString::fromUtf8(name));
    }
    Globe->update();
    Globe->SetAltitude(0);
    return true;
  } catch (const std::exception&) {
    // A std::exception from the automation calls counts as no map and is not passed on to the
    // broker.
    return false;
  }
}

// One step takes 90000 to 72000. The result does not drop to 0, which would mean fit to window: 1
// * 0.8 rounds back to 1.
void Tmapframe::zoomin1Click() {
  // From the fitted view the zoom starts at the altitude that fits.
  Globe->SetAltitude(static_cast<int32_t>(std::lround(Globe->EffectiveAltitude() * 0.8)));
}

void Tmapframe::zoomout1Click() {
  // Computed as a double, since 1.2 times a large altitude may not fit an int32_t; such a step is
  // ignored.
  const double next = std::round(static_cast<double>(Globe->EffectiveAltitude()) * 1.2);
  if (next < static_cast<double>(INT32_MAX)) Globe->SetAltitude(static_cast<int32_t>(next));
}

void Tmapframe::fittowindow1Click() { Globe->SetAltitude(0); }

// An altitude of 0 fits either projection, as the fitting value is worked out anew when it is
// needed. With auto-zoom off, a zoomed altitude is carried over unchanged.
void Tmapframe::projection0Click() {
  Globe->SetProjection(TProjection::Cartesian);
  if (autozoom->isChecked()) fittowindow1Click();
}

void Tmapframe::projection1Click() {
  Globe->SetProjection(TProjection::Spherical);
  if (autozoom->isChecked()) fittowindow1Click();
}

// The list shows names as the library gives them, so they are upper-cased again to match the world
// titles. A country without an outline leaves the view where it is; when several outlines match,
// the last one sets the centre. The zoom stays the same.
void Tmapframe::TntListBox1Click() {
  const QListWidgetItem* item = lstCountries->currentItem();
  if (!item) return;
  const QString key = UpperAscii(item->text());
  for (const TMapObject& object : Globe->Layers[0].objects)
    if (object.title == key) Globe->CentreOn(object);
}

TMediaFrame::TMediaFrame(QWidget* parent) : TMediaFrameBase(parent) {
  broker_.SenderName = "LanguageMap";
  broker_.TabCaption = u"&Map";
  broker_.Info = u"This plugin shows on a map where the language is spoken.";
  broker_.IconIndex = 4;
  broker_.OnLanguageChange = [this](void* sender, const std::string& comobject,
                                    const std::string& comstring, const std::u16string& sil,
                                    const std::u16string& verb,
                                    const std::u16string& friendlyname) {
    DoLanguageChange(sender, comobject, comstring, sil, verb, friendlyname);
  };
  resize(443, 277);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lblNoMap = new QLabel(QStringLiteral("No map available for this language."), this);
  lblNoMap->setObjectName(QStringLiteral("TntLabel1"));
  lblNoMap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNoMap->setContentsMargins(8, 8, 8, 8);
  mapView = new Tmapframe(this);
  mapView->setObjectName(QStringLiteral("mapframe1"));
  // Hidden until a language has been shown, so a new tab starts with the label.
  mapView->setVisible(false);
  layout->addWidget(lblNoMap);
  layout->addWidget(mapView, 1);
}

void TMediaFrame::DoLanguageChange(void*, const std::string& comobject,
                                   const std::string& comstring, const std::u16string& sil,
                                   const std::u16string&, const std::u16string&) {
  // The same code from another library (or another language file) is
  // another language.
  if (sil == sil_ && comobject == comobject_ && comstring == comstring_) return;
  // Stored before the attempt, so the same message is not tried again after a failure.
  sil_ = sil;
  comobject_ = comobject;
  comstring_ = comstring;
  const bool shown = mapView->ShowLanguage(comobject, comstring, Utf16ToUtf8(sil));
  mapView->setVisible(shown);
  lblNoMap->setVisible(!shown);
}

}  // namespace tamlor::langmap
