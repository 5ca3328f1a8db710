#include "globe/globepainter.h"

#include "globe/animatedvalue.h"
#include "globe/globedata.h"
#include "globe/markerart.h"
#include "globe/pointrun.h"

#include <QEasingCurve>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The halo glows out to 1.14 radii, solid to 0.86 of that; the body is lit from the upper left.
constexpr double haloReach = 1.14;
constexpr double haloSolidShare = 0.86;
constexpr double lightOffsetX = -0.35;
constexpr double lightOffsetY = -0.4;
constexpr double lightReach = 1.5;

// From this zoom the fine land (rows of 0.5 degree, pi / 360 apart) replaces the coarse (180/64
// degrees, pi / 64 apart); a dot's radius is a share of the row pitch with a cap, so that dots never touch.
constexpr double fineLandZoom = 2.2;
constexpr double finePitch = 0.008726646259971648;
constexpr double coarsePitch = 0.04908738521234052;
constexpr double fineDotCap = 2.2;
constexpr double coarseDotCap = 3;
constexpr double dotShareOfPitch = 0.32;
// Dots darken and grow towards the disc's centre: alpha 0.42 depth + base, radius (0.4 depth + 0.6) x max.
constexpr double dotDepthAlpha = 0.42;
constexpr double lightDotAlpha = 0.16;
constexpr double darkDotAlpha = 0.18;
constexpr double dotDepthGrowth = 0.4;
constexpr double dotBaseSize = 0.6;
// Dots this close to the rim vanish into it; those further than this beyond the item are not drawn.
constexpr double landRimDepth = 0.02;
constexpr double offItemMargin = 4;

// The borders fade in from zoom 1.8 to 2.6 up to alpha 0.35, 0.8 px wide; the raster path keeps
// segments that reach within 2 device pixels of the canvas.
constexpr double bordersFrom = 1.8;
constexpr double bordersFadeSpan = 0.8;
constexpr double borderAlpha = 0.35;
constexpr double borderWidth = 0.8;
constexpr double borderSlack = 2;

// A place dot is a faint halo and a core, both larger while hovered, brighter towards the centre.
constexpr double placeRimDepth = 0.05;
constexpr double placeHaloRadius = 7;
constexpr double hoveredPlaceHaloRadius = 9;
constexpr double placeCoreRadius = 3.5;
constexpr double hoveredPlaceCoreRadius = 4.5;
constexpr double placeHaloAlpha = 0.22;
constexpr double hoveredPlaceHaloAlpha = 0.4;
constexpr double placeDepthBrightness = 0.65;
constexpr double placeBaseBrightness = 0.35;

// Markers appear from zoom 1.05 over a quarter of a zoom step; a hovered one grows by a quarter
// over 0.12 s; a tour pin and the selected marker's return pop in over 0.3 s.
constexpr double markersFromZoom = 1.05;
constexpr double markerFadePerZoom = 4;
constexpr double markerSize = 22;
constexpr double selectedMarkerSize = 30;
// A marker on the rim reaches beyond it by at most the selected marker's 30 px grown by a quarter
// on hover, with its shadow's margin, under 29 px; and a pixel of antialiasing.
constexpr double markerReach = 32;
constexpr double hoverGrowth = 0.25;
constexpr double hoverSeconds = 0.12;
constexpr double popInSeconds = 0.3;
// Markers below this opacity or scale would not show.
constexpr double faintestMarker = 0.003;
constexpr double smallestMarker = 0.01;
// The selected marker fades in over the outer eighth of the visible hemisphere, from 0.2.
constexpr double selectedDepthFade = 8;
constexpr double selectedLeastOpacity = 0.2;

// Declutter: a marker shows from depth 0.15, fully from 0.35, and yields within 28 px (fading
// over 8 px more) to every marker chosen before it.
constexpr double markerRimDepth = 0.15;
constexpr double markerDepthFade = 0.2;
constexpr double markerSpacing = 28;
constexpr double markerSpacingFade = 8;

// Below the globe's area everything fades over 90 px to a trace of 31/255.
constexpr double bottomFadeSpan = 90;
constexpr int bottomTraceAlpha = 31;

// The heart badge: 0.44 of the marker wide (the path is 20 units), at its upper right, with a
// shadow half a pixel below it.
constexpr double heartShare = 0.44;
constexpr double heartPathWidth = 20;
constexpr double heartOffsetX = 0.5;
constexpr double heartOffsetY = -0.48;
constexpr double heartCentreX = 10;
constexpr double heartCentreY = 9;
constexpr double heartShadowDrop = 0.5;
constexpr double heartPen = 1.6;
const QColor markerShade(0, 0, 0, 77);

// The flag artwork has a transparent margin of 22 px in 256, cut away before the circle; markers
// larger than 24 px get a wider ring and a wider shadow.
constexpr double flagMargin = 22.0 / 256;
constexpr double largeMarker = 24;
constexpr double largeRing = 2;
constexpr double smallRing = 1.5;
constexpr double largeShadowSpread = 3;
constexpr double smallShadowSpread = 2;
constexpr double blurShareOfSpread = 0.5;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

int roundedPixels(double size, double dpr)
{
    return std::max(1, int(std::lround(size * dpr)));
}

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(clamp01(alpha)));
    return color;
}

double markerFade(double zoom)
{
    return clamp01((zoom - markersFromZoom) * markerFadePerZoom);
}

// A place dot as both paths draw it: a halo and a core around one point of the item.
struct PlaceDot
{
    QPointF at;
    double haloRadius;
    double haloAlpha;
    double coreRadius;
    double coreAlpha;
};

// Calls draw for each place in front of the rim that no marker stands on.
template<typename Draw>
void forEachPlaceDot(const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked, Draw draw)
{
    const QList<GlobePlace> &places = frame.places;
    for (int i = 0; i < places.size(); ++i) {
        if (marked.contains(i))
            continue;
        const ProjectedPoint p = view.project(places.at(i).point);
        if (p.depth <= placeRimDepth)
            continue;
        const bool hovered = !frame.hoveredAddress.isEmpty() && places.at(i).address == frame.hoveredAddress;
        const double b = placeDepthBrightness * p.depth + placeBaseBrightness;
        draw(PlaceDot { QPointF(p.x, p.y), hovered ? hoveredPlaceHaloRadius : placeHaloRadius,
            (hovered ? hoveredPlaceHaloAlpha : placeHaloAlpha) * b, hovered ? hoveredPlaceCoreRadius : placeCoreRadius,
            b });
    }
}

// A table's runs of neighbouring points, tested against the view before their points are projected.
constexpr size_t dotsPerRun = 64;
constexpr size_t pointsPerBorderRun = 32;

const std::vector<PointRun> &landRuns(bool fine)
{
    // Each in its own branch: the fine table, some fifty thousand dots, is read only once the
    // globe is zoomed in far enough to draw it.
    if (fine) {
        static const std::vector<PointRun> detailed = splitIntoRuns(fineLandDots(), dotsPerRun, false);
        return detailed;
    }
    static const std::vector<PointRun> coarse = splitIntoRuns(landDots(), dotsPerRun, false);
    return coarse;
}

const std::vector<std::vector<PointRun>> &borderRuns()
{
    static const std::vector<std::vector<PointRun>> runs = [] {
        std::vector<std::vector<PointRun>> lines;
        for (const std::vector<SpherePoint> &line : borderLines())
            lines.push_back(splitIntoRuns(line, pointsPerBorderRun, true));
        return lines;
    }();
    return runs;
}

bool canRaster(QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    return device && device->devType() == QInternal::Image && painter->deviceTransform().type() <= QTransform::TxScale;
}

} // namespace

void GlobePainter::setPalette(const GlobePalette &palette)
{
    m_palette = palette;
    // Both the ring and the missing-flag disc take their colours from the theme, like the sphere.
    m_flagCache.clear();
    m_groundStale = true;
}

void GlobePainter::paint(QPainter *painter, const SphereView &view, const GlobeFrame &frame)
{
    if (frame.places.isEmpty())
        return;
    const double t = frame.now;
    const double zoom = frame.zoom;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // On an image everything up to the fade goes into the canvas and reaches the painter in one copy;
    // the haze is part of the canvas's ground, and the dots take the colours it gives them.
    const bool raster = canRaster(painter);

    if (raster) {
        const QImage &ground = groundLayer(painter, view);
        m_canvas.beginFrame(ground, m_groundArea);
        const QTransform transform = painter->deviceTransform();
        m_canvas.setHaze(transform.map(view.centre), view.scale * transform.m11(), m_palette.haze);
    } else {
        drawSphere(painter, view);
    }
    paintLand(painter, view, frame, raster);

    const QList<GlobePlace> &places = frame.places;
    const int selected = frame.selected;
    QList<GlobeMarker> markers;
    if (frame.touring) {
        for (int i = 0; i < places.size(); ++i) {
            if (i == selected || !frame.pinnedPlaces.contains(places.at(i).address))
                continue;
            const ProjectedPoint p = view.project(places.at(i).point);
            if (p.depth > 0)
                markers.append({ i, QPointF(p.x, p.y), p.depth, 1 });
        }
    } else {
        markers = chooseMarkers(places, selected, view, zoom);
    }
    QSet<int> marked;
    for (const GlobeMarker &marker : markers)
        marked.insert(marker.index);
    if (selected >= 0)
        marked.insert(selected);
    if (raster) {
        rasterPlaceDots(painter->deviceTransform(), view, frame, marked);
    } else {
        paintPlaceDots(painter, view, frame, marked);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_palette.haze);
        painter->drawEllipse(view.centre, view.scale, view.scale);
    }

    const double h = easeOutCurve().valueForProgress(clamp01((t - frame.hoverChangeTime) / hoverSeconds));
    const double grow = 1 + hoverGrowth * h;
    const double shrink = 1 + hoverGrowth - hoverGrowth * h;
    const auto hoverScale = [&](const QString &address) {
        if (!address.isEmpty() && address == frame.hoveredAddress)
            return grow;
        if (!address.isEmpty() && address == frame.previousHoveredAddress)
            return shrink;
        return 1.0;
    };

    const double fade = markerFade(zoom);
    QPainter canvasPainter;
    for (const GlobeMarker &marker : markers) {
        const GlobePlace &place = places.at(marker.index);
        double opacity = frame.touring ? frame.tourFade : fade * marker.opacity;
        double scale = hoverScale(place.address);
        if (frame.touring) {
            const double pinned = frame.pinnedPlaces.value(place.address);
            const double pin = easeOutCurve().valueForProgress(clamp01((t - pinned) / popInSeconds));
            opacity *= pin;
            scale *= pin;
        }
        if (opacity <= faintestMarker || scale <= smallestMarker)
            continue;
        if (!raster) {
            drawMarker(painter, place, marker.position, markerSize, opacity, scale, frame.devicePixelRatio);
            continue;
        }
        if (!canvasPainter.isActive()) {
            canvasPainter.begin(&m_canvas.image());
            canvasPainter.setRenderHints(painter->renderHints());
            canvasPainter.setTransform(painter->deviceTransform());
        }
        drawMarker(&canvasPainter, place, marker.position, markerSize, opacity, scale, frame.devicePixelRatio);
        m_canvas.addDirty(
            markerBounds(canvasPainter.transform(), marker.position, markerSize, scale, frame.devicePixelRatio));
    }
    if (canvasPainter.isActive())
        canvasPainter.end();

    if (raster) {
        fadeCanvas(painter->deviceTransform(), view, frame);
        m_canvas.endFrame(painter);
    } else {
        paintBottomFade(painter, view, frame);
    }

    // The selected marker is drawn after the fade and so never fades with it.
    if (selected >= 0 && !frame.selectedMarkerHidden) {
        const GlobePlace &place = places.at(selected);
        const ProjectedPoint p = view.project(place.point);
        if (p.depth > 0) {
            double opacity = std::min(selectedDepthFade * p.depth + selectedLeastOpacity, 1.0);
            const double appeared = frame.selectedMarkerAppearTime;
            if (appeared >= 0)
                opacity *= easeOutCurve().valueForProgress(clamp01((t - appeared) / popInSeconds));
            drawMarker(painter, place, QPointF(p.x, p.y), selectedMarkerSize, opacity, hoverScale(place.address),
                frame.devicePixelRatio);
        }
    }
}

bool GlobePainter::fadesBelowArea(const SphereView &view, const GlobeFrame &frame)
{
    return frame.areaHeight < view.scale * haloReach + view.centre.y() && frame.areaHeight < frame.size.height();
}

double GlobePainter::bottomFadeAlpha(double y, const GlobeFrame &frame)
{
    // The stops of the fade's gradient over the item's height; t is clamped to it as a gradient pads.
    const double H = std::max(frame.size.height(), 1.0);
    const double area = frame.areaHeight;
    const double stops[][2] = { { 0, 255 }, { std::min(area / H, 1.0), 255 },
        { std::min((area + bottomFadeSpan) / H, 1.0), bottomTraceAlpha }, { 1, bottomTraceAlpha } };
    const double t = clamp01(y / std::max(frame.size.height(), 1e-9));
    for (size_t i = 1; i < std::size(stops); ++i) {
        if (t > stops[i][0])
            continue;
        const double span = stops[i][0] - stops[i - 1][0];
        const double share = span > 0 ? (t - stops[i - 1][0]) / span : 1;
        return stops[i - 1][1] + (stops[i][1] - stops[i - 1][1]) * share;
    }
    return bottomTraceAlpha;
}

void GlobePainter::paintBottomFade(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const
{
    if (!fadesBelowArea(view, frame))
        return;
    const double itemHeight = frame.size.height();
    const double area = frame.areaHeight;
    const double H = std::max(itemHeight, 1.0);
    QLinearGradient gradient(0, 0, 0, itemHeight);
    gradient.setColorAt(0, QColor(0, 0, 0, 255));
    gradient.setColorAt(std::min(area / H, 1.0), QColor(0, 0, 0, 255));
    gradient.setColorAt(std::min((area + bottomFadeSpan) / H, 1.0), QColor(0, 0, 0, bottomTraceAlpha));
    gradient.setColorAt(1, QColor(0, 0, 0, bottomTraceAlpha));
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // Above the area the gradient is opaque and leaves every pixel as it is.
    const double top = std::max(0.0, std::floor(area));
    painter->fillRect(QRectF(0, top, frame.size.width(), itemHeight - top), gradient);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void GlobePainter::fadeCanvas(const QTransform &transform, const SphereView &view, const GlobeFrame &frame)
{
    if (!fadesBelowArea(view, frame))
        return;
    // One alpha per device row, at the row's centre, from the area down to where the trace stays.
    const double s = transform.m22();
    const int top = std::max(0, int(std::floor(transform.map(QPointF(0, std::floor(frame.areaHeight))).y())));
    const int bottom = int(std::ceil(transform.map(QPointF(0, frame.areaHeight + bottomFadeSpan)).y()));
    m_fadeAlphas.clear();
    for (int y = top; y <= std::max(top, bottom); ++y)
        m_fadeAlphas.push_back(int(bottomFadeAlpha((y + 0.5 - transform.dy()) / s, frame) + 0.5));
    m_canvas.fadeRows(top, m_fadeAlphas);
}

const QImage &GlobePainter::groundLayer(QPainter *painter, const SphereView &view)
{
    // The gradients and the haze cost a few passes over most of the image; while only the view
    // turns (a drag, a fling, a hop at one zoom) they stay the same, so they are drawn once and copied.
    const QPaintDevice *device = painter->device();
    const QTransform transform = painter->deviceTransform();
    const QSize size(device->width(), device->height());
    if (m_groundStale || m_ground.size() != size || m_groundTransform != transform || m_groundScale != view.scale
        || m_groundCentre != view.centre) {
        if (m_ground.size() != size)
            m_ground = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_ground.fill(Qt::transparent);
        QPainter ground(&m_ground);
        ground.setRenderHint(QPainter::Antialiasing);
        ground.setTransform(transform);
        drawSphere(&ground, view);
        ground.setPen(Qt::NoPen);
        ground.setBrush(m_palette.haze);
        ground.drawEllipse(view.centre, view.scale, view.scale);
        ground.end();
        // The halo's box and the antialiased pixels around it.
        const double halo = haloReach * view.scale + 2;
        m_groundArea
            = transform.mapRect(QRectF(view.centre - QPointF(halo, halo), QSizeF(2 * halo, 2 * halo))).toAlignedRect()
            & m_ground.rect();
        m_groundTransform = transform;
        m_groundScale = view.scale;
        m_groundCentre = view.centre;
        m_groundStale = false;
    }
    return m_ground;
}

void GlobePainter::drawSphere(QPainter *painter, const SphereView &view) const
{
    const double r = view.scale;
    const QPointF c = view.centre;
    painter->setPen(Qt::NoPen);

    QRadialGradient glow(c, haloReach * r);
    glow.setColorAt(0, m_palette.halo);
    glow.setColorAt(haloSolidShare, m_palette.halo);
    glow.setColorAt(1, withAlpha(m_palette.halo, 0));
    painter->setBrush(glow);
    painter->drawEllipse(c, haloReach * r, haloReach * r);

    QRadialGradient body(QPointF(c.x() + lightOffsetX * r, c.y() + lightOffsetY * r), lightReach * r);
    body.setColorAt(0, m_palette.sphereLight);
    body.setColorAt(1, m_palette.sphereShade);
    painter->setBrush(body);
    painter->drawEllipse(c, r, r);

    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(m_palette.rim, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawEllipse(c, r, r);
}

double GlobePainter::reachAt(double scale)
{
    return std::max(haloReach * scale, scale + markerReach);
}

double GlobePainter::borderAlphaAt(double zoom)
{
    return zoom >= bordersFrom ? std::min((zoom - bordersFrom) / bordersFadeSpan, 1.0) * borderAlpha : 0;
}

void GlobePainter::paintLand(QPainter *painter, const SphereView &view, const GlobeFrame &frame, bool raster)
{
    const bool fine = frame.zoom >= fineLandZoom;
    const SphereDots &dots = fine ? fineLandDots() : landDots();
    const double spacing = view.scale * (fine ? finePitch : coarsePitch);
    const double maxRadius = std::min(fine ? fineDotCap : coarseDotCap, dotShareOfPitch * spacing);
    const QColor land = m_palette.land;
    const double baseAlpha = m_palette.dark ? darkDotAlpha : lightDotAlpha;
    const double bordersAlpha = borderAlphaAt(frame.zoom);
    const QRectF bounds
        = QRectF(QPointF(0, 0), frame.size).adjusted(-offItemMargin, -offItemMargin, offItemMargin, offItemMargin);

    if (!raster) {
        painter->setPen(Qt::NoPen);
        for (const SpherePoint &dot : dots) {
            const ProjectedPoint p = view.project(dot);
            if (p.depth <= landRimDepth || !bounds.contains(p.x, p.y))
                continue;
            const double radius = (dotDepthGrowth * p.depth + dotBaseSize) * maxRadius;
            painter->setBrush(withAlpha(land, dotDepthAlpha * p.depth + baseAlpha));
            painter->drawEllipse(QPointF(p.x, p.y), radius, radius);
        }
        if (bordersAlpha > 0) {
            QPainterPath path;
            for (const std::vector<SpherePoint> &line : borderLines()) {
                bool previousVisible = false;
                for (const SpherePoint &point : line) {
                    const ProjectedPoint p = view.project(point);
                    if (p.depth <= 0) {
                        previousVisible = false;
                        continue;
                    }
                    if (previousVisible)
                        path.lineTo(p.x, p.y);
                    else
                        path.moveTo(p.x, p.y);
                    previousVisible = true;
                }
            }
            painter->setBrush(Qt::NoBrush);
            painter->setPen(
                QPen(withAlpha(land, bordersAlpha), borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(path);
        }
        return;
    }

    const QPaintDevice *device = painter->device();
    const QTransform transform = painter->deviceTransform();
    const QSize size(device->width(), device->height());
    const double s = transform.m11();
    // The device transform is a scale and a shift; QRectF::contains and QTransform::map are calls.
    const double shiftX = transform.dx();
    const double shiftY = transform.dy();
    const auto toDevice = [&](const ProjectedPoint &p) { return QPointF(p.x * s + shiftX, p.y * s + shiftY); };
    const double boundsLeft = bounds.left();
    const double boundsRight = bounds.right();
    const double boundsTop = bounds.top();
    const double boundsBottom = bounds.bottom();
    m_dots.clear();
    for (const PointRun &run : landRuns(fine)) {
        if (!run.mayShow(view, bounds, landRimDepth))
            continue;
        for (size_t i = run.begin; i < run.end; ++i) {
            const ProjectedPoint p = view.project(dots[i]);
            if (p.depth <= landRimDepth || p.x < boundsLeft || p.x > boundsRight || p.y < boundsTop
                || p.y > boundsBottom)
                continue;
            const double radius = (dotDepthGrowth * p.depth + dotBaseSize) * maxRadius;
            m_dots.push_back({ toDevice(p), radius * s, dotDepthAlpha * p.depth + baseAlpha });
        }
    }
    m_segments.clear();
    if (bordersAlpha > 0) {
        const QRectF edges
            = QRectF(0, 0, size.width(), size.height()).adjusted(-borderSlack, -borderSlack, borderSlack, borderSlack);
        const QRectF edgesInView = transform.inverted().mapRect(edges);
        const BorderLines &lines = borderLines();
        const std::vector<std::vector<PointRun>> &runs = borderRuns();
        for (size_t l = 0; l < lines.size(); ++l) {
            // A run starts where the one before it ended, so that skipping it loses no segment that shows.
            for (const PointRun &run : runs[l]) {
                if (!run.mayShow(view, edgesInView, 0))
                    continue;
                // Points closer than a device pixel to the last one kept merge into the segment that
                // passes them; the last before a break and the run's last are always kept.
                bool previousVisible = false;
                QPointF previous;
                std::optional<QPointF> merged;
                const auto addSegment = [&](const QPointF &to) {
                    if (edges.contains(previous) || edges.contains(to))
                        m_segments.push_back({ previous, to });
                    previous = to;
                    merged.reset();
                };
                for (size_t i = run.begin; i < run.end; ++i) {
                    const ProjectedPoint p = view.project(lines[l][i]);
                    if (p.depth <= 0) {
                        if (merged)
                            addSegment(*merged);
                        previousVisible = false;
                        continue;
                    }
                    const QPointF q = toDevice(p);
                    if (!previousVisible) {
                        previous = q;
                        previousVisible = true;
                        continue;
                    }
                    const QPointF step = q - previous;
                    if (i + 1 < run.end && QPointF::dotProduct(step, step) < 1)
                        merged = q;
                    else
                        addSegment(q);
                }
            }
        }
    }
    m_canvas.drawLand(m_dots, m_segments, borderWidth / 2 * s, land, bordersAlpha);
}

void GlobePainter::paintPlaceDots(
    QPainter *painter, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked) const
{
    painter->setPen(Qt::NoPen);
    forEachPlaceDot(view, frame, marked, [&](const PlaceDot &dot) {
        painter->setBrush(withAlpha(m_palette.place, dot.haloAlpha));
        painter->drawEllipse(dot.at, dot.haloRadius, dot.haloRadius);
        painter->setBrush(withAlpha(m_palette.place, dot.coreAlpha));
        painter->drawEllipse(dot.at, dot.coreRadius, dot.coreRadius);
    });
}

void GlobePainter::rasterPlaceDots(
    const QTransform &transform, const SphereView &view, const GlobeFrame &frame, const QSet<int> &marked)
{
    const QColor color = m_palette.place;
    const double s = transform.m11();
    forEachPlaceDot(view, frame, marked, [&](const PlaceDot &dot) {
        const QPointF at = transform.map(dot.at);
        m_canvas.blendDot(at, dot.haloRadius * s, color, clamp01(dot.haloAlpha));
        m_canvas.blendDot(at, dot.coreRadius * s, color, clamp01(dot.coreAlpha));
    });
}

QRect GlobePainter::markerBounds(
    const QTransform &transform, const QPointF &position, double size, double scale, double devicePixelRatio)
{
    // The shadow sprite is the largest part; the heart and the antialiased edges stay within a pixel of it.
    const QImage shadow = shadowImage(size, devicePixelRatio);
    const double w = shadow.width() / devicePixelRatio * scale / 2 + 1;
    const double h = shadow.height() / devicePixelRatio * scale / 2 + 2;
    return transform.mapRect(QRectF(position.x() - w, position.y() - h, 2 * w, 2 * h)).toAlignedRect();
}

QList<GlobeMarker> GlobePainter::chooseMarkers(
    const QList<GlobePlace> &places, int selected, const SphereView &view, double zoom)
{
    QList<GlobeMarker> result;
    if (markerFade(zoom) <= 0)
        return result;

    struct Occupied
    {
        QPointF point;
        double weight;
    };
    std::vector<Occupied> occupied;
    if (selected >= 0) {
        const ProjectedPoint p = view.project(places.at(selected).point);
        const double w = clamp01(p.depth / markerRimDepth);
        if (w > 0)
            occupied.push_back({ QPointF(p.x, p.y), w });
    }

    // Favourites first, then the United Kingdom, whose marker would otherwise yield to its
    // neighbours', then everything else, each in list order.
    std::vector<int> candidates;
    for (int group = 0; group < 3; ++group) {
        for (int i = 0; i < places.size(); ++i) {
            const GlobePlace &place = places.at(i);
            const int of = place.favourite ? 0 : place.flagName == QLatin1String("United_Kingdom") ? 1 : 2;
            if (of == group)
                candidates.push_back(i);
        }
    }
    for (int i : candidates) {
        if (i == selected)
            continue;
        const ProjectedPoint p = view.project(places.at(i).point);
        const QPointF at(p.x, p.y);
        double o = clamp01((p.depth - markerRimDepth) / markerDepthFade);
        for (const Occupied &other : occupied) {
            if (o <= 0)
                break;
            const double distance = std::hypot(at.x() - other.point.x(), at.y() - other.point.y());
            const double f = clamp01((distance - markerSpacing) / markerSpacingFade);
            o = std::min(o, std::max(f, 1 - other.weight));
        }
        if (o > 0) {
            occupied.push_back({ at, o });
            result.append({ i, at, p.depth, o });
        }
    }
    return result;
}

void GlobePainter::drawMarker(QPainter *painter, const GlobePlace &place, const QPointF &position, double size,
    double opacity, double scale, double devicePixelRatio)
{
    const double dpr = devicePixelRatio;
    painter->save();
    painter->setOpacity(opacity);
    painter->translate(position);
    painter->scale(scale, scale);

    // The shadow one pixel below the flag. The shadow's margin is transparent, so its rectangle needs
    // no antialiasing, which would split each of its rows into three spans; the flag's ring reaches
    // the edge of its image and keeps it.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QImage shadow = shadowImage(size, dpr);
    const double w = shadow.width() / dpr;
    const double h = shadow.height() / dpr;
    painter->drawImage(QRectF(-w / 2, 1 - h / 2, w, h), shadow);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawImage(QRectF(-size / 2, -size / 2, size, size), flagImage(place.flagName, size, dpr));

    if (place.favourite) {
        const double l = size * heartShare / heartPathWidth;
        painter->translate(size * heartOffsetX - heartCentreX * l, size * heartOffsetY - heartCentreY * l);
        painter->scale(l, l);
        painter->setBrush(markerShade);
        painter->setPen(QPen(markerShade, heartPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath().translated(0, heartShadowDrop / l));
        painter->setBrush(m_palette.heart);
        painter->setPen(QPen(m_palette.heart, heartPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(heartPath());
    }
    painter->restore();
}

QImage GlobePainter::flagImage(const QString &flagName, double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = flagName + QLatin1Char('|') + QString::number(px);
    const auto cached = m_flagCache.constFind(key);
    if (cached != m_flagCache.cend())
        return *cached;

    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);

    // The flag name comes from the server list; a ":" path only reaches the built-in resources.
    const QImage source(QStringLiteral(":/images/countryFlags/%1.png").arg(flagName));
    if (source.isNull()) {
        painter.setBrush(m_palette.missingFlag);
    } else {
        const int inset = int(std::lround(source.width() * flagMargin));
        const QImage disc = source.copy(source.rect().adjusted(inset, inset, -inset, -inset))
                                .scaled(px, px, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        painter.setBrush(QBrush(disc));
    }
    painter.drawEllipse(QRectF(0, 0, px, px));

    const double rim = (size > largeMarker ? largeRing : smallRing) * devicePixelRatio;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_palette.flagRim, rim, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QRectF(rim / 2, rim / 2, px - rim, px - rim));
    painter.end();

    image.setDevicePixelRatio(1);
    m_flagCache.insert(key, image);
    return image;
}

QImage GlobePainter::shadowImage(double size, double devicePixelRatio)
{
    const int px = roundedPixels(size, devicePixelRatio);
    const QString key = QString::number(px);
    const auto cached = m_shadowCache.constFind(key);
    if (cached != m_shadowCache.cend())
        return *cached;

    const double spread = size > largeMarker ? largeShadowSpread : smallShadowSpread;
    const int pad = int(std::ceil(2 * spread * devicePixelRatio)) + 1;
    const int side = px + 2 * pad;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(markerShade);
        painter.drawEllipse(QRectF(pad, pad, px, px));
    }
    blurAlpha(image, std::max(1, int(std::lround(spread * devicePixelRatio * blurShareOfSpread))));
    m_shadowCache.insert(key, image);
    return image;
}
