#include "globe/globeoverlay.h"

#include "globe/globemarkers.h"

#include <algorithm>

namespace {

// The home is on the front while it is further from the rim than this.
constexpr double homeRimDepth = 0.02;
// The hover label is 220 px wide and sits 34 px above its place, or below it within 20 px of the top.
constexpr double labelHalfWidth = 110;
constexpr double labelOffset = 34;
constexpr double labelTopMargin = 20;

} // namespace

bool GlobeOverlay::updateHome(const SphereView &view, const QList<GlobePlace> &places, int selected)
{
    QPointF home;
    bool onFront = false;
    if (selected >= 0) {
        const ProjectedPoint p = view.project(places.at(selected).point);
        onFront = p.depth > homeRimDepth;
        home = onFront ? QPointF(p.x, p.y) : view.rimPoint(QPointF(p.x, p.y));
    }
    const bool hasHome = selected >= 0;
    if (hasHome == m_hasHome && home == m_homePoint && onFront == m_homeOnFront)
        return false;
    m_hasHome = hasHome;
    m_homePoint = home;
    m_homeOnFront = onFront;
    return true;
}

bool GlobeOverlay::updateLabel(const SphereView &view, const QList<GlobePlace> &places, int hovered, double width)
{
    bool shown = false;
    QPointF label;
    if (hovered >= 0) {
        const ProjectedPoint p = view.project(places.at(hovered).point);
        if (p.depth > GlobeMarkers::dotRimDepth) {
            const double x = std::clamp(p.x, labelHalfWidth, std::max(width - labelHalfWidth, labelHalfWidth));
            const double y = p.y - labelOffset < labelTopMargin ? p.y + labelOffset : p.y - labelOffset;
            label = QPointF(x, y);
            shown = true;
        }
    }
    // A hovered place on the far side keeps its texts but is not shown.
    const QString title = hovered >= 0 ? places.at(hovered).title : QString();
    const QString flag = hovered >= 0 ? places.at(hovered).flagName + QLatin1String(".png") : QString();
    if (shown == m_labelShown && label == m_labelPoint && title == m_title && flag == m_flag)
        return false;
    m_labelShown = shown;
    m_labelPoint = label;
    m_title = title;
    m_flag = flag;
    return true;
}
