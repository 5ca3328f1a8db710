#include "globe/globepainter.h"

#include "globe/globedata.h"
#include "globe/globemarkers.h"
#include "globe/pointrun.h"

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
constexpr double hoveredPlaceHaloRadius = 9;
constexpr double placeCoreRadius = 3.5;
constexpr double hoveredPlaceCoreRadius = 4.5;
constexpr double placeHaloAlpha = 0.22;
constexpr double hoveredPlaceHaloAlpha = 0.4;
constexpr double placeDepthBrightness = 0.65;
constexpr double placeBaseBrightness = 0.35;

// Below the globe's area everything fades over 90 px to a trace of 31/255.
constexpr double bottomFadeSpan = 90;
constexpr int bottomTraceAlpha = 31;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(float(clamp01(alpha)));
    return color;
}

// The land as a frame draws it: the table for its zoom and the dots' largest radius and base alpha.
struct LandLayer
{
    bool fine;
    const SphereDots &dots;
    double maxRadius;
    double baseAlpha;
    QRectF bounds; // the item with a margin; dots beyond it are not drawn
};

LandLayer landLayerAt(const SphereView &view, const GlobeFrame &frame, bool dark)
{
    const bool fine = frame.zoom >= fineLandZoom;
    const double spacing = view.scale * (fine ? finePitch : coarsePitch);
    return LandLayer { fine, fine ? fineLandDots() : landDots(),
        std::min(fine ? fineDotCap : coarseDotCap, dotShareOfPitch * spacing), dark ? darkDotAlpha : lightDotAlpha,
        QRectF(QPointF(0, 0), frame.size).adjusted(-offItemMargin, -offItemMargin, offItemMargin, offItemMargin) };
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
        if (p.depth <= GlobeMarkers::dotRimDepth)
            continue;
        const bool hovered = !frame.hoveredAddress.isEmpty() && places.at(i).address == frame.hoveredAddress;
        const double b = placeDepthBrightness * p.depth + placeBaseBrightness;
        draw(PlaceDot { QPointF(p.x, p.y), hovered ? hoveredPlaceHaloRadius : GlobeMarkers::dotHaloRadius,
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
    m_markers.setPalette(palette);
    m_groundStale = true;
}

void GlobePainter::paint(QPainter *painter, const SphereView &view, const GlobeFrame &frame)
{
    if (frame.places.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);

    const QList<GlobeMarker> markers = GlobeMarkers::forFrame(view, frame);
    // Places with a marker show no dot.
    QSet<int> marked;
    for (const GlobeMarker &marker : markers)
        marked.insert(marker.index);
    if (frame.selected >= 0)
        marked.insert(frame.selected);

    if (canRaster(painter))
        paintRaster(painter, view, frame, markers, marked);
    else
        paintVector(painter, view, frame, markers, marked);

    // The selected marker is drawn after the fade and so never fades with it.
    if (const std::optional<GlobeMarker> selected = GlobeMarkers::selectedForFrame(view, frame))
        m_markers.draw(painter, frame.places.at(selected->index), selected->position, GlobeMarkers::selectedSize,
            selected->opacity, selected->scale, frame.devicePixelRatio);
}

void GlobePainter::paintRaster(QPainter *painter, const SphereView &view, const GlobeFrame &frame,
    const QList<GlobeMarker> &markers, const QSet<int> &marked)
{
    // Everything up to the fade goes into the canvas and reaches the painter in one copy; the haze
    // is part of the canvas's ground, and the dots take the colours it gives them.
    const QTransform transform = painter->deviceTransform();
    const QImage &ground = groundLayer(painter, view);
    m_canvas.beginFrame(ground, m_groundArea);
    m_canvas.setHaze(transform.map(view.centre), view.scale * transform.m11(), m_palette.haze);
    const QSize deviceSize(painter->device()->width(), painter->device()->height());
    rasterLand(transform, deviceSize, view, frame);
    rasterPlaceDots(transform, view, frame, marked);
    rasterMarkers(painter, frame, markers);
    // The fade below the area is applied as the canvas reaches the painter.
    const int fadeTop = fadeAlphas(transform, view, frame);
    m_canvas.endFrame(painter, fadeTop, m_fadeAlphas);
}

void GlobePainter::paintVector(QPainter *painter, const SphereView &view, const GlobeFrame &frame,
    const QList<GlobeMarker> &markers, const QSet<int> &marked)
{
    drawSphere(painter, view);
    vectorLandDots(painter, view, frame);
    vectorBorders(painter, view, frame);
    vectorPlaceDots(painter, view, frame, marked);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_palette.haze);
    painter->drawEllipse(view.centre, view.scale, view.scale);
    for (const GlobeMarker &marker : markers) {
        if (!GlobeMarkers::invisible(marker))
            m_markers.draw(painter, frame.places.at(marker.index), marker.position, GlobeMarkers::size, marker.opacity,
                marker.scale, frame.devicePixelRatio);
    }
    paintBottomFade(painter, view, frame);
}

void GlobePainter::rasterMarkers(QPainter *painter, const GlobeFrame &frame, const QList<GlobeMarker> &markers)
{
    QPainter canvasPainter;
    for (const GlobeMarker &marker : markers) {
        if (GlobeMarkers::invisible(marker))
            continue;
        if (!canvasPainter.isActive()) {
            canvasPainter.begin(&m_canvas.paintDevice());
            canvasPainter.setRenderHints(painter->renderHints());
            canvasPainter.setTransform(painter->deviceTransform());
        }
        m_canvas.claim(m_markers.bounds(
            canvasPainter.transform(), marker.position, GlobeMarkers::size, marker.scale, frame.devicePixelRatio));
        m_markers.draw(&canvasPainter, frame.places.at(marker.index), marker.position, GlobeMarkers::size,
            marker.opacity, marker.scale, frame.devicePixelRatio);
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

int GlobePainter::fadeAlphas(const QTransform &transform, const SphereView &view, const GlobeFrame &frame)
{
    m_fadeAlphas.clear();
    if (!fadesBelowArea(view, frame))
        return 0;
    // One alpha per device row, at the row's centre, from the area down to where the trace stays.
    const double s = transform.m22();
    const int top = std::max(0, int(std::floor(transform.map(QPointF(0, std::floor(frame.areaHeight))).y())));
    const int bottom = int(std::ceil(transform.map(QPointF(0, frame.areaHeight + bottomFadeSpan)).y()));
    for (int y = top; y <= std::max(top, bottom); ++y)
        m_fadeAlphas.push_back(int(bottomFadeAlpha((y + 0.5 - transform.dy()) / s, frame) + 0.5));
    return top;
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
    return std::max(haloReach * scale, scale + GlobeMarkers::reach);
}

double GlobePainter::borderAlphaAt(double zoom)
{
    return zoom >= bordersFrom ? std::min((zoom - bordersFrom) / bordersFadeSpan, 1.0) * borderAlpha : 0;
}

void GlobePainter::vectorLandDots(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const
{
    const LandLayer land = landLayerAt(view, frame, m_palette.dark);
    painter->setPen(Qt::NoPen);
    for (const SpherePoint &dot : land.dots) {
        const ProjectedPoint p = view.project(dot);
        if (p.depth <= landRimDepth || !land.bounds.contains(p.x, p.y))
            continue;
        const double radius = (dotDepthGrowth * p.depth + dotBaseSize) * land.maxRadius;
        painter->setBrush(withAlpha(m_palette.land, dotDepthAlpha * p.depth + land.baseAlpha));
        painter->drawEllipse(QPointF(p.x, p.y), radius, radius);
    }
}

void GlobePainter::vectorBorders(QPainter *painter, const SphereView &view, const GlobeFrame &frame) const
{
    const double bordersAlpha = borderAlphaAt(frame.zoom);
    if (bordersAlpha <= 0)
        return;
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
        QPen(withAlpha(m_palette.land, bordersAlpha), borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
}

void GlobePainter::rasterLand(
    const QTransform &transform, const QSize &deviceSize, const SphereView &view, const GlobeFrame &frame)
{
    const double bordersAlpha = borderAlphaAt(frame.zoom);
    rasterLandDots(transform, view, frame);
    m_segments.clear();
    if (bordersAlpha > 0)
        rasterBorders(transform, deviceSize, view);
    m_canvas.drawLand(m_dots, m_segments, borderWidth / 2 * transform.m11(), m_palette.land, bordersAlpha);
}

void GlobePainter::rasterLandDots(const QTransform &transform, const SphereView &view, const GlobeFrame &frame)
{
    const LandLayer land = landLayerAt(view, frame, m_palette.dark);
    // The device transform is a scale and a shift; QRectF::contains and QTransform::map are calls.
    const double s = transform.m11();
    const double shiftX = transform.dx();
    const double shiftY = transform.dy();
    const double boundsLeft = land.bounds.left();
    const double boundsRight = land.bounds.right();
    const double boundsTop = land.bounds.top();
    const double boundsBottom = land.bounds.bottom();
    m_dots.clear();
    for (const PointRun &run : landRuns(land.fine)) {
        if (!run.mayShow(view, land.bounds, landRimDepth))
            continue;
        for (size_t i = run.begin; i < run.end; ++i) {
            const ProjectedPoint p = view.project(land.dots[i]);
            if (p.depth <= landRimDepth || p.x < boundsLeft || p.x > boundsRight || p.y < boundsTop
                || p.y > boundsBottom)
                continue;
            const double radius = (dotDepthGrowth * p.depth + dotBaseSize) * land.maxRadius;
            m_dots.push_back(
                { QPointF(p.x * s + shiftX, p.y * s + shiftY), radius * s, dotDepthAlpha * p.depth + land.baseAlpha });
        }
    }
}

void GlobePainter::rasterBorders(const QTransform &transform, const QSize &deviceSize, const SphereView &view)
{
    const double s = transform.m11();
    const double shiftX = transform.dx();
    const double shiftY = transform.dy();
    const QRectF edges = QRectF(0, 0, deviceSize.width(), deviceSize.height())
                             .adjusted(-borderSlack, -borderSlack, borderSlack, borderSlack);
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
                const QPointF q(p.x * s + shiftX, p.y * s + shiftY);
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

void GlobePainter::vectorPlaceDots(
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
