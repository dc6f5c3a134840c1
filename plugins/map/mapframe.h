// The language-map tab: the countries where the selected language is spoken,
// as the core library that serves the language names them, listed and
// coloured on a world map.
#pragma once

#include <QWidget>
#include <string>

#include "plugins/framework/media_form.h"
#include "plugins/map/globe.h"

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QSplitter;

namespace tamlor::langmap {

inline constexpr int kBasePresenterId = 98;
inline constexpr int kPointPresenterId = 97;
inline constexpr int kCountryPresenterId = 96;

class Tmapframe : public QWidget {
 public:
  // Builds the map from the shipped outlines.
  explicit Tmapframe(QWidget* owner = nullptr);

  // Fills the list and colours the countries of the language `sil` of the
  // core library `comobject` (a ProgID; comstring, when not empty, goes to
  // its stringdata). True when the language names at least one country;
  // every failure answers false.
  bool ShowLanguage(const std::string& comobject, const std::string& comstring,
                    const std::string& sil);
  void ResetBaseColours();
  void PrepareCountryLayer();
  // Copies every outline titled `name` (upper-cased, ASCII letters) into the
  // country layer with the value; true when one matched.
  bool HighlightCountry(const std::string& name, int32_t value);

  void zoomin1Click();
  void zoomout1Click();
  void fittowindow1Click();
  void projection0Click();
  void projection1Click();
  void TntListBox1Click();

  QGroupBox* grpCountries = nullptr;
  QListWidget* lstCountries = nullptr;
  QSplitter* splitter = nullptr;
  QGroupBox* grpMap = nullptr;
  TGlobe* Globe = nullptr;
  QMenu* mapMenu = nullptr;
  QAction* projection0 = nullptr;
  QAction* projection1 = nullptr;
  QAction* autozoom = nullptr;
};

class TMediaFrame : public TMediaFrameBase {
 public:
  explicit TMediaFrame(QWidget* parent);

  void DoLanguageChange(void* sender, const std::string& comobject, const std::string& comstring,
                        const std::u16string& sil, const std::u16string& verb,
                        const std::u16string& friendlyname);

  QLabel* lblNoMap = nullptr;
  Tmapframe* mapView = nullptr;

 private:
  std::u16string sil_ = u"nolanguage";
  std::string comobject_, comstring_;
};

}  // namespace tamlor::langmap
