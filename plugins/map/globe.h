// The map control of the language-map tab: layers of titled country outlines
// drawn in a flat (Cartesian) or a spherical projection, with the altitude
// as zoom (smaller is closer, 0 fits the window) and a centre to look at.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace tamlor::langmap {

// One outline: its rings in degrees (longitude, latitude), the first the
// outline, further ones holes.
struct TMapObject {
  QString title;
  std::vector<std::vector<QPointF>> rings;
  QRectF bounds;  // of the first ring
  int value = 0;
  int presenterId = 0;
};

// How a layer's objects are drawn: the object's value picks a colour on the
// range from minColor (first break) to maxColor (last break).
struct TPresenter {
  int id = 0;
  std::vector<double> breaks{0};
  QColor minColor = Qt::white, maxColor = Qt::white;
  QColor titleColor = Qt::transparent;  // transparent: no titles
  bool centreTitles = false;
  QColor ColorOf(int value) const;
};

struct TMapLayer {
  QString name;
  std::vector<TMapObject> objects;
  std::vector<TPresenter> presenters;
  bool enabled = true;  // answers clicks; drawn either way
};

// Reads the outline file (data/map/worldmap.txt): "TITLE<TAB>ring<TAB>ring"
// per line, a ring "lon,lat lon,lat ...". Throws std::runtime_error naming the
// line for a line that does not read.
TMapLayer ReadWorldLayer(const QByteArray& text, const QString& name);

enum class TProjection { Cartesian, Spherical };

class TGlobe : public QWidget {
 public:
  explicit TGlobe(QWidget* parent = nullptr);

  std::vector<TMapLayer> Layers;
  QColor SurfaceColor{0xDE, 0xEB, 0xFA};

  TProjection Projection() const { return projection_; }
  void SetProjection(TProjection p);
  // 0 fits the window.
  int32_t Altitude() const { return altitude_; }
  void SetAltitude(int32_t altitude);
  // The altitude at which the whole earth fits the window.
  int32_t FitAltitude() const;
  // The altitude in effect: FitAltitude() for 0.
  int32_t EffectiveAltitude() const { return altitude_ > 0 ? altitude_ : FitAltitude(); }
  QPointF Centre() const { return centre_; }
  void CentreOn(const TMapObject& object);

  // Where a point in degrees lands on the widget; false when it is hidden
  // (the far side of the globe).
  bool Project(QPointF lonLat, QPointF* out) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double PixelsPerDegree() const;

  TProjection projection_ = TProjection::Cartesian;
  int32_t altitude_ = 0;
  QPointF centre_{0, 0};
};

}  // namespace tamlor::langmap
