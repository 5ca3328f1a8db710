/*
 * Rounds a Qt Quick window's corners in two ways at once. The window's mask comes from shape() and
 * is reset whenever the radius or the window's size changes. Where the scene graph is RHI-based,
 * the item also draws a geometry node over the four corner squares. Its blend uses a source factor
 * of zero and a destination factor of source alpha, so whatever lies beneath is multiplied by the
 * fragment shader's alpha. itemChange passes each new window to followWindow, which rewires the
 * size signals, and setRadius updates both the mask and the node.
 */
#include "ui/windowcorners.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGMaterial>
#include <QSGMaterialShader>
#include <QSGRendererInterface>
#include <cmath>
#include <cstring>

namespace {

// Multiplies what lies under it by the coverage of the rounded outline: fully kept inside the curve,
// cleared outside, in between on the curve's pixels.
class CornerMaterial : public QSGMaterial
{
public:
    // Blending is needed because the corners are cut through the blend state. RequiresFullMatrix
    // is set because the shader reads the combined matrix written by updateUniformData.
    CornerMaterial() { setFlag(Blending | RequiresFullMatrix); }

    QSGMaterialType *type() const override
    {
        // One static type is shared by every CornerMaterial, so all corner materials count as the
        // same type and share one shader.
        static QSGMaterialType type;
        return &type;
    }
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode) const override;
    // Returns 0 only when both the size and the radius match; only then may the renderer treat two
    // corner materials as equal.
    int compare(const QSGMaterial *other) const override
    {
        const auto *corners = static_cast<const CornerMaterial *>(other);
        if (size != corners->size)
            return size.width() < corners->size.width() ? -1 : 1;
        return radius == corners->radius ? 0 : (radius < corners->radius ? -1 : 1);
    }

    // The item's size in item pixels, written by updatePaintNode on every update.
    QSizeF size;
    float radius = 0;
};

class CornerShader : public QSGMaterialShader
{
public:
    CornerShader()
    {
        // Both stages are loaded as prebuilt .qsb packages from the resources.
        setShaderFileName(VertexStage, QStringLiteral(":/ui/shaders/windowcorners.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/ui/shaders/windowcorners.frag.qsb"));
        // Without this flag updateGraphicsPipelineState is never called, and the default blending
        // would draw the shader's colour instead of cutting.
        setFlag(UpdatesGraphicsPipelineState);
    }

    // The matrix, 16 floats, takes bytes 0 to 63. The size follows as a vec2 at offset 64 and the
    // radius as a float at 72. Returning true makes the renderer upload the buffer each time.
    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *) override
    {
        // std140: the matrix, then the size and the radius.
        QByteArray *buffer = state.uniformData();
        const QMatrix4x4 matrix = state.combinedMatrix();
        std::memcpy(buffer->data(), matrix.constData(), 64);
        const auto *corners = static_cast<CornerMaterial *>(newMaterial);
        const float values[3] = { float(corners->size.width()), float(corners->size.height()), corners->radius };
        std::memcpy(buffer->data() + 64, values, sizeof values);
        return true;
    }

    bool updateGraphicsPipelineState(RenderState &, GraphicsPipelineState *state, QSGMaterial *, QSGMaterial *) override
    {
        // The result is destination times source alpha, and the source colour is dropped. Alpha 1
        // keeps a pixel, alpha 0 clears it, and values in between fade it.
        state->blendEnable = true;
        state->srcColor = GraphicsPipelineState::Zero;
        state->dstColor = GraphicsPipelineState::SrcAlpha;
        return true;
    }
};

QSGMaterialShader *CornerMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new CornerShader;
}

} // namespace

WindowCorners::WindowCorners(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without ItemHasContents the scene graph never calls updatePaintNode.
    setFlag(ItemHasContents);
}

void WindowCorners::setRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_radius))
        return;
    m_radius = radius;
    // The mask changes at once; update() only schedules updatePaintNode for the next frame.
    updateWindowShape();
    update();
    emit radiusChanged();
}

QRegion WindowCorners::shape(const QSize &size, qreal radius)
{
    // rows is the number of pixel rows at the top, and the same at the bottom, that the corners
    // cut into. With no radius, or a window too small for two corners, the whole rectangle is
    // kept.
    const int rows = int(std::ceil(radius));
    if (rows <= 0 || size.width() < 2 * rows || size.height() < 2 * rows)
        return QRegion(QRect(QPoint(0, 0), size));
    // This is the full-width band between the top and bottom corner rows.
    QRegion region(0, rows, size.width(), size.height() - 2 * rows);
    for (int row = 0; row < rows; ++row) {
        // The row's edge nearest the centre of the corner's circle decides where the curve enters it.
        const qreal rise = radius - (row + 1);
        // Flooring keeps every pixel the curve enters. For radius 4, row 0 has rise 3 and sqrt(16
        // − 9) ≈ 2.65, so the inset is floor(1.35) = 1; rows 1 to 3 have inset 0.
        const int inset = int(std::floor(radius - std::sqrt(std::max<qreal>(0, radius * radius - rise * rise))));
        const int width = size.width() - 2 * inset;
        region += QRect(inset, row, width, 1);
        // Each span is mirrored to the bottom, and the symmetric inset also mirrors it left to
        // right.
        region += QRect(inset, size.height() - 1 - row, width, 1);
    }
    return region;
}

void WindowCorners::itemChange(ItemChange change, const ItemChangeData &value)
{
    // value.window is the window the item now lies in; it is null when the item leaves its scene.
    if (change == ItemSceneChange)
        followWindow(value.window);
    QQuickItem::itemChange(change, value);
}

void WindowCorners::followWindow(QQuickWindow *window)
{
    // The old window's size signals are dropped. Because m_window is a QPointer, a destroyed
    // window reads as null here.
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (!window)
        return;
    connect(window, &QWindow::widthChanged, this, &WindowCorners::updateWindowShape);
    connect(window, &QWindow::heightChanged, this, &WindowCorners::updateWindowShape);
    updateWindowShape();
}

void WindowCorners::updateWindowShape()
{
    if (m_window)
        m_window->setMask(shape(m_window->size(), m_radius));
}

QSGNode *WindowCorners::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // The software renderer runs no shaders: there the window's shape alone cuts the corners.
    const bool shaders = window() && QSGRendererInterface::isApiRhiBased(window()->rendererInterface()->graphicsApi());
    const float radius = float(m_radius);
    // These are the same limits as shape()'s fallback. Deleting oldNode and returning null takes
    // the node out of the scene.
    if (!shaders || radius <= 0 || width() < 2 * radius || height() < 2 * radius) {
        delete oldNode;
        return nullptr;
    }

    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        // The node has 24 vertices: four corners, two triangles each, three vertices per triangle.
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 24);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // With both ownership flags set, the node deletes its geometry and material along with
        // itself.
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new CornerMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // Two triangles over each corner's square.
    const float w = float(width());
    const float h = float(height());
    // These are the top-left points of each radius-sized square. For 200×100 with radius 8 they
    // are (0,0), (192,0), (0,92) and (192,92).
    const QPointF origins[4] = { { 0, 0 }, { w - radius, 0 }, { 0, h - radius }, { w - radius, h - radius } };
    QSGGeometry::Point2D *vertex = node->geometry()->vertexDataAsPoint2D();
    for (const QPointF &origin : origins) {
        const float left = float(origin.x());
        const float top = float(origin.y());
        const float right = left + radius;
        const float bottom = top + radius;
        const float corners[6][2]
            = { { left, top }, { right, top }, { left, bottom }, { right, top }, { right, bottom }, { left, bottom } };
        for (const auto &corner : corners)
            (vertex++)->set(corner[0], corner[1]);
    }
    auto *material = static_cast<CornerMaterial *>(node->material());
    material->size = size();
    material->radius = radius;
    // Both vertices and uniforms change with the size, so the node is marked dirty for geometry
    // and material on every call.
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}
