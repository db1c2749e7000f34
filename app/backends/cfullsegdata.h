#ifndef CFULLSEGDATA_H
#define CFULLSEGDATA_H

#include <QColor>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVector>

#include <memory>

class QOffscreenSurface;
class QOpenGLBuffer;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

// Decodes a region's mask text (Base64 of an encoded image); null when the
// text is not Base64 of an image.
QSharedPointer<QImage> imageFromBase64(const QString& text);

// Reads the regions file of a full segmentation and reduces it to regions
// without near-duplicates; renders images through small fragment shaders on
// an offscreen OpenGL context. Where no context or shader can be had, the
// same per-pixel rules run on the CPU, so a filter never silently does nothing.
class CFullSegData : public QObject
{
    Q_OBJECT
public:
    struct Region
    {
        QString region;
        int area = 0;
        double stability_score = 0.0;
        QVector<int> bbox;
        int index = 0;
    };
    using RegionPtr = QSharedPointer<Region>;

    // A filter built on a worker thread cannot make its own surface (Qt wants
    // surfaces made on the GUI thread); hand it one made there beforehand.
    explicit CFullSegData(const QString& jsonFile = QString(), QOffscreenSurface* surface = nullptr,
                          QObject* parent = nullptr);
    ~CFullSegData() override;

    QVector<RegionPtr> loadRegions(const QString& file = QString());
    QVector<RegionPtr> uniqueRegions();
    // What the last uniqueRegions() gave, in the same order.
    QVector<RegionPtr> lastUniqueRegions() const { return m_unique; }
    // The duplicate rule on its own: the accepted regions, last accepted first.
    static QVector<RegionPtr> uniqueOf(const QVector<RegionPtr>& regions);

    QImage adjustImage(const QImage& source, float soften, float sharpen, float brightness, float contrast);
    QImage colorizeMask(const QImage& mask, const QColor* colour);
    QImage binarizeAlpha(const QImage& source, const QColor* colour);

    // True when renders run on the GPU.
    bool hasGpu() const { return m_glReady; }
    // True when the last render ran on the GPU rather than the CPU rules.
    bool lastRenderOnGpu() const { return m_lastOnGpu; }

    // The fragment rule installed last; a render without a colour reuses it.
    struct Filter
    {
        enum Kind { None, Adjust, Colorize, Binarize };
        Kind kind = None;
        float soften = 0, sharpen = 0, brightness = 0, contrast = 0;
        QColor colour;
    };
    // The same rules on the CPU (also the fallback without OpenGL).
    static QImage applyOnCpu(const QImage& source, const Filter& filter);

private:
    void setUpGl(QOffscreenSurface* surface);
    bool makeCurrent();
    bool installFragment(const Filter& filter);
    QImage render(const QImage& source);
    QImage run(const QImage& source, const Filter* requested);

    QString m_jsonFile;
    QVector<RegionPtr> m_regions;
    QVector<RegionPtr> m_unique;

    QOpenGLContext* m_context = nullptr;
    QOffscreenSurface* m_surface = nullptr;
    bool m_ownsSurface = false;
    QOpenGLShaderProgram* m_program = nullptr;
    QOpenGLFramebufferObject* m_fbo = nullptr;
    unsigned int m_texture = 0;
    QOpenGLVertexArrayObject* m_vao = nullptr;
    QOpenGLBuffer* m_vertexBuffer = nullptr;
    QOpenGLBuffer* m_indexBuffer = nullptr;
    bool m_glReady = false;
    bool m_lastOnGpu = false;
    int m_maxTextureSize = 0;

    Filter m_installed;        // what the GPU program holds
    Filter m_lastRequested;    // what a render without a colour repeats
};

#endif // CFULLSEGDATA_H
