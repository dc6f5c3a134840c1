/*
 * Reads country outlines from text and paints them as a flat map or as a globe. Three values fix
 * the view, the projection, the altitude and the centre: the altitude gives the pixels per degree,
 * and with these Project turns degrees into widget pixels. The setters ask for a repaint
 * themselves, while a caller that changes Layers directly must call update(). Layers are painted
 * in their order, so a later one covers an earlier one.
 */
#include "plugins/map/globe.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace tamlor::langmap {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// Altitude units per degree seen from the centre to the window's edge.
constexpr double kUnitsPerDegree = 1000.0;

}  // namespace

// Only the first and last break count, and they must differ, as their distance is the divisor.
// With breaks 0, 1, 2 the value 1 gives t = 0.5, the colour halfway; values outside the range take
// the colour of the nearer end.
QColor TPresenter::ColorOf(int value) const {
  if (breaks.size() < 2) return minColor;
  const double lo = breaks.front(), hi = breaks.back();
  const double t = std::clamp((value - lo) / (hi - lo), 0.0, 1.0);
  return QColor::fromRgbF(minColor.redF() + (maxColor.redF() - minColor.redF()) * t,
                          minColor.greenF() + (maxColor.greenF() - minColor.greenF()) * t,
                          minColor.blueF() + (maxColor.blueF() - minColor.blueF()) * t);
}

TMapLayer ReadWorldLayer(const QByteArray& text, const QString& name) {
  TMapLayer layer;
  layer.name = name;
  int lineNo = 0;
  for (const QByteArray& raw : text.split('\n')) {
    // Counted before blank lines and remarks are skipped, so that an error names the line's real
    // place in the text.
    ++lineNo;
    const QByteArray line = raw.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QList<QByteArray> fields = line.split('\t');
    const auto bad = [&] {
      return std::runtime_error("world map, line " + std::to_string(lineNo) + ": not an outline");
    };
    if (fields.size() < 2 || fields[0].isEmpty()) throw bad();
    TMapObject object;
    object.title = QString::fromUtf8(fields[0]);
    for (qsizetype f = 1; f < fields.size(); ++f) {
      std::vector<QPointF> ring;
      for (const QByteArray& pair : fields[f].split(' ')) {
        const QList<QByteArray> xy = pair.split(',');
        bool okX = false, okY = false;
        if (xy.size() != 2) throw bad();
        const double lon = xy[0].toDouble(&okX), lat = xy[1].toDouble(&okY);
        if (!okX || !okY || std::abs(lon) > 180 || std::abs(lat) > 90) throw bad();
        ring.emplace_back(lon, lat);
      }
      if (ring.size() < 3) throw bad();
      object.rings.push_back(std::move(ring));
    }
    double minX = 180, maxX = -180, minY = 90, maxY = -90;
    for (const QPointF& p : object.rings.front()) {
      minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
      minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
    }
    // The smaller latitude becomes the rectangle's top, so top means south here; the centre is the
    // same either way.
    object.bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
    layer.objects.push_back(std::move(object));
  }
  return layer;
}

TGlobe::TGlobe(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  setMinimumSize(100, 80);
}

void TGlobe::SetProjection(TProjection p) {
  projection_ = p;
  update();
}

void TGlobe::SetAltitude(int32_t altitude) {
  altitude_ = std::max<int32_t>(altitude, 0);
  update();
}

int32_t TGlobe::FitAltitude() const {
  const double w = std::max(width(), 1), h = std::max(height(), 1);
  // Pixels per degree that show the whole earth: 360 by 180 degrees flat,
  // the globe's diameter (two radians of arc from its centre) round.
  const double ppd = projection_ == TProjection::Cartesian ? std::min(w / 360.0, h / 180.0)
                                                           : std::min(w, h) / 2.0 * kDegree;
  // The inverse of PixelsPerDegree(). A flat map of 720 by 360 pixels has ppd = 2 and gets the
  // altitude 1000 * 180 / 2 = 90000, which turns back into 2 pixels per degree.
  return static_cast<int32_t>(std::lround(kUnitsPerDegree * (h / 2.0) / ppd));
}

// The scale is tied to half the window's height, and halving the altitude doubles it. The divisor
// is not 0: the altitude in effect is either a positive one that was set or the fitting one, which
// is far above 0 in both projections.
double TGlobe::PixelsPerDegree() const {
  return (std::max(height(), 1) / 2.0) * kUnitsPerDegree / EffectiveAltitude();
}

void TGlobe::CentreOn(const TMapObject& object) {
  centre_ = object.bounds.center();
  update();
}

bool TGlobe::Project(QPointF lonLat, QPointF* out) const {
  const double ppd = PixelsPerDegree();
  const QPointF mid(width() / 2.0, height() / 2.0);
  if (projection_ == TProjection::Cartesian) {
    *out = mid + QPointF((lonLat.x() - centre_.x()) * ppd, -(lonLat.y() - centre_.y()) * ppd);
    return true;
  }
  const double r = ppd / kDegree;  // the globe's radius in pixels
  const double lat0 = centre_.y() * kDegree, lat = lonLat.y() * kDegree;
  const double dLon = (lonLat.x() - centre_.x()) * kDegree;
  // The cosine of the angle between the point and the centre: 1 at the centre, 0 on the rim, below
  // 0 on the far side.
  const double cosC =
      std::sin(lat0) * std::sin(lat) + std::cos(lat0) * std::cos(lat) * std::cos(dLon);
  double x = r * std::cos(lat) * std::sin(dLon);
  double y = r * (std::cos(lat0) * std::sin(lat) - std::sin(lat0) * std::cos(lat) * std::cos(dLon));
  if (cosC < 0) {
    // A hidden point is drawn on the rim, so that outlines across it close.
    const double len = std::hypot(x, y);
    if (len > 0) x *= r / len, y *= r / len;
  }
  *out = mid + QPointF(x, -y);
  return cosC >= 0;
}

void TGlobe::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double ppd = PixelsPerDegree();
  if (projection_ == TProjection::Cartesian) {
    QPointF a, b;
    Project(QPointF(-180, 90), &a);
    Project(QPointF(180, -90), &b);
    painter.fillRect(QRectF(a, b), SurfaceColor);
  } else {
    const double r = ppd / kDegree;
    painter.setPen(Qt::NoPen);
    painter.setBrush(SurfaceColor);
    painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), r, r);
  }
  const QPointF mid(width() / 2.0, height() / 2.0);
  if (projection_ == TProjection::Cartesian) {
    QPointF a, b;
    Project(QPointF(-180, 90), &a);
    Project(QPointF(180, -90), &b);
    // The shifted copies drawn below can reach beyond the map's edges; the clip cuts them off
    // there.
    painter.setClipRect(QRectF(a, b));
  }
  for (const TMapLayer& layer : Layers) {
    for (const TMapObject& object : layer.objects) {
      const TPresenter* presenter = nullptr;
      for (const TPresenter& p : layer.presenters)
        if (p.id == object.presenterId) presenter = &p;
      QPainterPath path;
      path.setFillRule(Qt::OddEvenFill);
      bool seen = false;
      for (const auto& ring : object.rings) {
        QPolygonF polygon;
        if (projection_ == TProjection::Cartesian) {
          // An outline across the date line is drawn unbroken (its
          // longitudes continued past 180) and again one turn to the left
          // and to the right; one that goes round a pole is closed over it.
          double lon = ring.front().x(), minLon = lon, maxLon = lon;
          for (const QPointF& p : ring) {
            // The step from the last point, taken the short way round. From 179 to -179 it is
            // -358, corrected to 2, so lon goes on to 181 instead of jumping back across the map.
            double d = p.x() - std::fmod(lon, 360.0);
            if (d > 180) d -= 360;
            if (d < -180) d += 360;
            lon += d;
            minLon = std::min(minLon, lon), maxLon = std::max(maxLon, lon);
            polygon << QPointF(lon, p.y());
          }
          // An outline round a pole ends about a full turn from its start, so its span tells it
          // apart. Two more points at the pole's latitude make an area of the open line; the first
          // point's hemisphere picks the pole.
          if (maxLon - minLon > 359) {
            const double pole = ring.front().y() < 0 ? -90 : 90;
            polygon << QPointF(polygon.back().x(), pole) << QPointF(polygon.front().x(), pole);
          }
          for (QPointF& p : polygon)
            p = mid + QPointF((p.x() - centre_.x()) * ppd, -(p.y() - centre_.y()) * ppd);
          // A part at longitude 181 shows at -179 in the copy for turn -1, at the other edge of
          // the map.
          for (int turn : {-1, 0, 1}) {
            path.addPolygon(polygon.translated(turn * 360 * ppd, 0));
            path.closeSubpath();
          }
          seen = true;
          continue;
        }
        for (const QPointF& p : ring) {
          QPointF q;
          // |= still calls Project for each point, as the polygon needs them all; one visible
          // point is enough for the object to be drawn.
          seen |= Project(p, &q);
          polygon << q;
        }
        path.addPolygon(polygon);
        path.closeSubpath();
      }
      if (!seen) continue;
      painter.setPen(QPen(Qt::gray, 0));
      painter.setBrush(presenter ? presenter->ColorOf(object.value) : QColor(Qt::white));
      painter.drawPath(path);
      if (presenter && presenter->titleColor.alpha() > 0) {
        QPointF at;
        // On the globe an outline may be partly visible while its middle is hidden; the title is
        // then left out.
        if (!Project(object.bounds.center(), &at)) continue;
        painter.setPen(presenter->titleColor);
        const QRectF box(at.x() - 100, at.y() - 10, 200, 20);
        painter.drawText(
            box, presenter->centreTitles ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
            object.title);
      }
    }
  }
}

}  // namespace tamlor::langmap
