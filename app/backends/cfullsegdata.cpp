/*
 * Reads segmentation regions from JSON, drops near-duplicates among them, and filters images by
 * per-pixel rules. The three filter methods all go through run(), which remembers the request,
 * tries installFragment() and render() on the GPU, and otherwise calls applyOnCpu(). The rules
 * exist twice, as shader text and as CPU pixel functions, so a change to one needs the same change
 * in the other. setUpGl() builds the OpenGL objects once, and they work only on the thread that
 * owns the context; a call from another thread takes the CPU path.
 */
#include "backends/cfullsegdata.h"

#include "gl/shared_gl_context.h"

#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShader>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace {

// Locations 0 and 1 must match the attribute pointers that setUpGl() records.
const char kVertexShader[] = R"(#version 330 core
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUV;
out vec2 UV;
void main()
{
    gl_Position = vec4(vertexPosition, 0.0, 1.0);
    UV = vertexUV;
}
)";

// Every fragment shader writes red and blue exchanged, so the RGBA read-back
// lands in a 32-bit ARGB image's BGRA byte order with true colours.
const char kFragmentHead[] = R"(#version 330 core
in vec2 UV;
out vec4 color;
uniform sampler2D textureSampler;
)";

QString number(double v)
{
    // The text always has a point as decimal separator, whatever the user's locale. A whole value
    // comes out as "1", an integer in GLSL, which is why the shader text wraps these numbers in
    // float(...).
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// The amounts are written into the source as constants, so a new slider value means a new compile
// and link. A step whose amount is zero is left out of the text. adjustPixel() repeats these steps
// in the same order.
QString adjustShader(const CFullSegData::Filter& f)
{
    QString body = QStringLiteral(
        "void main()\n{\n"
        "    vec4 c = texture(textureSampler, UV);\n"
        "    vec2 t = 1.0 / vec2(textureSize(textureSampler, 0));\n"
        "    vec3 result = c.rgb;\n");
    // The mean of the 3x3 block is blended in: 0 would keep the pixel, 1 gives the plain mean.
    if (f.soften > 0) {
        body += QStringLiteral(
            "    vec3 s = vec3(0.0);\n"
            "    for (int y = -1; y <= 1; ++y)\n"
            "        for (int x = -1; x <= 1; ++x)\n"
            "            s += texture(textureSampler, UV + vec2(x, y) * t).rgb;\n"
            "    s = s / 9.0;\n"
            "    result = mix(c.rgb, s, float(%1));\n").arg(number(f.soften));
    }
    // The weights 5 and four times -1 add up to 1, so a flat area keeps its colour and only edges
    // gain contrast. The blend starts from the source pixel c, so with both amounts positive the
    // sharpened value replaces the softened one.
    if (f.sharpen > 0) {
        body += QStringLiteral(
            "    vec3 h = 5.0 * c.rgb\n"
            "        - texture(textureSampler, UV + vec2(0, -1) * t).rgb\n"
            "        - texture(textureSampler, UV + vec2(-1, 0) * t).rgb\n"
            "        - texture(textureSampler, UV + vec2(1, 0) * t).rgb\n"
            "        - texture(textureSampler, UV + vec2(0, 1) * t).rgb;\n"
            "    result = mix(c.rgb, h, float(%1));\n").arg(number(f.sharpen));
    }
    if (f.brightness != 0)
        body += QStringLiteral("    result = clamp(result + float(%1), 0.0, 1.0);\n").arg(number(f.brightness));
    // Values spread around the middle grey 0.5. With contrast 0.5, a channel of 0.8 becomes 0.3 *
    // 1.5 + 0.5 = 0.95, and -1 turns everything to 0.5.
    if (f.contrast != 0)
        body += QStringLiteral("    result = clamp((result - 0.5) * (float(%1) + 1.0) + 0.5, 0.0, 1.0);\n")
                    .arg(number(f.contrast));
    body += QStringLiteral("    color = vec4(result.b, result.g, result.r, c.a);\n}\n");
    return QString::fromLatin1(kFragmentHead) + body;
}

QString colorizeShader(const QColor& colour)
{
    return QString::fromLatin1(kFragmentHead) + QStringLiteral(
        "void main()\n{\n"
        "    vec4 c = texture(textureSampler, UV);\n"
        "    vec4 o = c;\n"
        "    if (c.r == 0.0 && c.g == 0.0 && c.b == 0.0)\n"
        "        o = vec4(0.0);\n"
        "    else if (c.r == 1.0 && c.g == 1.0 && c.b == 1.0)\n"
        "        o = vec4(vec3(%1, %2, %3) / 255.0, 0.5);\n"
        "    color = vec4(o.b, o.g, o.r, o.a);\n}\n")
        .arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

// Only alpha changes: 0 for pure black, 1 for any other colour, whatever alpha the source had.
QString binarizeShader()
{
    return QString::fromLatin1(kFragmentHead) + QStringLiteral(
        "void main()\n{\n"
        "    vec4 c = texture(textureSampler, UV);\n"
        "    float a = (c.r == 0.0 && c.g == 0.0 && c.b == 0.0) ? 0.0 : 1.0;\n"
        "    color = vec4(c.b, c.g, c.r, a);\n}\n");
}

// None yields an empty source; run() returns before it could be compiled.
QString fragmentSource(const CFullSegData::Filter& f)
{
    switch (f.kind) {
    case CFullSegData::Filter::Adjust: return adjustShader(f);
    case CFullSegData::Filter::Colorize: return colorizeShader(f.colour);
    case CFullSegData::Filter::Binarize: return binarizeShader();
    case CFullSegData::Filter::None: break;
    }
    return QString();
}

// Exact float comparison is enough, since the values are stored copies and not recomputed. A
// mismatch costs no more than a recompile.
bool sameFilter(const CFullSegData::Filter& a, const CFullSegData::Filter& b)
{
    return a.kind == b.kind && a.soften == b.soften && a.sharpen == b.sharpen && a.brightness == b.brightness
           && a.contrast == b.contrast && a.colour == b.colour;
}

// ---- CPU rules, float like the shaders, rounded like the framebuffer ----

struct Rgb
{
    float r, g, b;
};

inline float unit(int v) { return float(v) / 255.0f; }
// Clamping comes first because sharpening can leave 0..1. For example 0.5 gives 127.5 and rounds
// to 128, while -0.2 gives 0.
inline int toByte(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
inline float mixf(float a, float b, float t) { return a * (1.0f - t) + b * t; }

// Coordinates outside the image take the nearest edge pixel, as GL_CLAMP_TO_EDGE does for the
// shaders. The image must have 32-bit QRgb pixels, which applyOnCpu() ensures by converting it.
Rgb texel(const QImage& img, int x, int y)
{
    x = std::clamp(x, 0, img.width() - 1);
    y = std::clamp(y, 0, img.height() - 1);
    const QRgb p = reinterpret_cast<const QRgb*>(img.constScanLine(y))[x];
    return {unit(qRed(p)), unit(qGreen(p)), unit(qBlue(p))};
}

// CPU twin of adjustShader(). Neighbours are read from src and never from the output, so the order
// in which pixels are processed does not matter.
QRgb adjustPixel(const QImage& src, int x, int y, const CFullSegData::Filter& f)
{
    const QRgb p = reinterpret_cast<const QRgb*>(src.constScanLine(y))[x];
    const Rgb c = texel(src, x, y);
    Rgb res = c;
    if (f.soften > 0) {
        Rgb s{0, 0, 0};
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Rgb n = texel(src, x + dx, y + dy);
                s.r += n.r; s.g += n.g; s.b += n.b;
            }
        res = {mixf(c.r, s.r / 9.0f, f.soften), mixf(c.g, s.g / 9.0f, f.soften), mixf(c.b, s.b / 9.0f, f.soften)};
    }
    if (f.sharpen > 0) {
        const Rgb u = texel(src, x, y - 1), l = texel(src, x - 1, y), r = texel(src, x + 1, y),
                  d = texel(src, x, y + 1);
        // In a flat area of 0.4 this is 5 * 0.4 - 4 * 0.4 = 0.4, so nothing changes. Next to an
        // edge it may fall below 0 or exceed 1; the value is not clamped until a later step.
        const Rgb h{5 * c.r - u.r - l.r - r.r - d.r, 5 * c.g - u.g - l.g - r.g - d.g, 5 * c.b - u.b - l.b - r.b - d.b};
        res = {mixf(c.r, h.r, f.sharpen), mixf(c.g, h.g, f.sharpen), mixf(c.b, h.b, f.sharpen)};
    }
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    // Brightness is clamped before contrast sees it, as in the shader. From 0.9 with brightness
    // 0.3 and contrast -0.5, the clamped 1.0 ends at 0.75; without the clamp, 1.2 would end at
    // 0.85.
    if (f.brightness != 0)
        res = {clamp01(res.r + f.brightness), clamp01(res.g + f.brightness), clamp01(res.b + f.brightness)};
    if (f.contrast != 0) {
        auto k = [&](float v) { return clamp01((v - 0.5f) * (f.contrast + 1.0f) + 0.5f); };
        res = {k(res.r), k(res.g), k(res.b)};
    }
    return qRgba(toByte(res.r), toByte(res.g), toByte(res.b), qAlpha(p));
}

// CPU twin of colorizeShader(). The source alpha plays no part in the tests, and 128 stands for
// the shader's 0.5.
QRgb colorizePixel(QRgb p, const QColor& colour)
{
    if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)
        return qRgba(0, 0, 0, 0);
    if (qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255)
        return qRgba(colour.red(), colour.green(), colour.blue(), 128);
    return p;
}

QRgb binarizePixel(QRgb p)
{
    if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)
        return qRgba(0, 0, 0, 0);
    return qRgba(qRed(p), qGreen(p), qBlue(p), 255);
}

// Missing or wrongly typed values become 0 or empty instead of rejecting the region. A number that
// is not whole, such as 12.5, also reads as 0 in the integer fields.
CFullSegData::RegionPtr regionFrom(const QJsonObject& o)
{
    auto r = CFullSegData::RegionPtr::create();
    r->region = o.value("region").toString();
    r->stability_score = o.value("stability_score").toDouble(0.0);
    r->area = o.value("area").toInt(0);
    for (const QJsonValue& v : o.value("bbox").toArray())
        r->bbox.append(v.toInt(0));
    r->index = o.value("index").toInt(0);
    return r;
}

} // namespace

QSharedPointer<QImage> imageFromBase64(const QString& text)
{
    // Characters outside the Base64 alphabet are skipped here, so bad text usually shows up as a
    // failed image load below.
    const QByteArray data = QByteArray::fromBase64(text.toLatin1());
    auto image = QSharedPointer<QImage>::create();
    if (data.isEmpty() || !image->loadFromData(data))
        return {};
    return image;
}

// A surface passed in stays the caller's property and must outlive this object. A failed load or
// OpenGL setup does not fail the construction: the region list stays empty, or filters run on the
// CPU.
CFullSegData::CFullSegData(const QString& jsonFile, QOffscreenSurface* surface, QObject* parent)
    : QObject(parent)
{
    if (!jsonFile.isEmpty()) {
        m_jsonFile = jsonFile;
        loadRegions();
    }
    setUpGl(surface);
}

CFullSegData::~CFullSegData()
{
    // OpenGL objects can be freed only while their context is current, which makeCurrent() refuses
    // on a foreign thread.
    if (m_context && makeCurrent()) {
        delete m_fbo;
        if (m_texture)
            m_context->functions()->glDeleteTextures(1, &m_texture);
        delete m_program; // deletes its shaders with it
        delete m_vao;
        delete m_vertexBuffer;
        delete m_indexBuffer;
        m_context->doneCurrent();
    } else {
        // The context is gone with its objects; only the wrappers are freed.
        delete m_fbo;
        delete m_program;
        delete m_vao;
        delete m_vertexBuffer;
        delete m_indexBuffer;
    }
    // The context goes before the surface it was made current on.
    delete m_context;
    if (m_ownsSurface) {
        m_surface->destroy();
        delete m_surface;
    }
}

// An empty argument reads the last named file again. Without any name the regions held so far are
// returned untouched; after that point the list is cleared, so every later failure returns an
// empty list and not stale regions.
QVector<CFullSegData::RegionPtr> CFullSegData::loadRegions(const QString& file)
{
    if (!file.isEmpty())
        m_jsonFile = file;
    if (m_jsonFile.isEmpty()) {
        qWarning() << "No file name specified";
        return m_regions;
    }
    m_regions.clear();
    QFile in(m_jsonFile);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "Could not open file:" << m_jsonFile;
        return m_regions;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    if (!doc.isObject()) {
        qWarning() << "JSON is not an Object";
        return m_regions;
    }
    const QJsonObject output = doc.object().value("output").toObject();
    // A missing "output", one of another type and an empty object all end here.
    if (output.isEmpty()) {
        qWarning() << "output is not an Object";
        return m_regions;
    }
    const QJsonArray info = output.value("regionInfo").toArray();
    m_regions.reserve(info.size());
    for (const QJsonValue& v : info)
        if (v.isObject())
            m_regions.append(regionFrom(v.toObject()));
    return m_regions;
}

// The result shares its Region objects with the loaded list. It is a snapshot: loadRegions() does
// not refresh it.
QVector<CFullSegData::RegionPtr> CFullSegData::uniqueRegions()
{
    m_unique = uniqueOf(m_regions);
    return m_unique;
}

// Each region is compared with those accepted so far, newest first, and the first duplicate found
// decides its fate. The input order therefore affects the result.
QVector<CFullSegData::RegionPtr> CFullSegData::uniqueOf(const QVector<RegionPtr>& regions)
{
    QVector<RegionPtr> unique;
    for (const RegionPtr& r : regions) {
        bool settled = false;
        for (int i = 0; i < unique.size(); ++i) {
            const RegionPtr& k = unique.at(i);
            const bool sameX = r->bbox.value(0) == k->bbox.value(0);
            const bool sameY = r->bbox.value(1) == k->bbox.value(1);
            // A shared left or top coordinate makes the areas count: a kept area of 95 against a
            // new 100 gives 0.95 and is a duplicate, 90 is not. A kept region larger than the new
            // one passes too. If both coordinates agree, the areas are ignored.
            const double ratio = (sameX || sameY) ? double(k->area) / double(r->area) : 0.0;
            if (!((sameX && sameY) || ratio > 0.94))
                continue;
            // On equal scores the region accepted earlier stays.
            if (k->stability_score >= r->stability_score) {
                settled = true;
            } else if (r->stability_score > k->stability_score) {
                // The better region takes over and moves to the front. Changing the list inside
                // the loop works because the break below ends it.
                unique.removeAt(i);
                unique.prepend(r);
                settled = true;
            } else {
                continue; // unordered scores (NaN): try the next one
            }
            break;
        }
        if (!settled)
            unique.prepend(r);
    }
    return unique;
}

// ---- OpenGL ----

void CFullSegData::setUpGl(QOffscreenSurface* surface)
{
    // Each early return in this function leaves m_glReady false, which sends run() to the CPU.
    // Objects made up to that point stay in the members for the destructor to free.
    if (!QGuiApplication::instance())
        return;
    if (!surface) {
        // Qt makes surfaces on the GUI thread only.
        if (QThread::currentThread() != QGuiApplication::instance()->thread())
            return;
        m_surface = new QOffscreenSurface();
        m_ownsSurface = true;
    } else {
        m_surface = surface;
    }

    shared_gl_context::ensureReady();
    m_context = new QOpenGLContext();
    if (!m_context->create())
        return;
    if (m_ownsSurface) {
        // The surface takes the format the context really got, so this has to follow the context's
        // create().
        m_surface->setFormat(m_context->format());
        m_surface->create();
    }
    if (!m_surface->isValid() || !m_context->makeCurrent(m_surface))
        return;

    // Only the vertex stage is linked here; installFragment() adds the fragment stage once a
    // filter is known.
    m_program = new QOpenGLShaderProgram();
    const bool built = m_program->addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader)
                       && m_program->link() && m_program->bind();
    if (!built) {
        m_context->doneCurrent();
        return;
    }

    // Four corners as x, y, u, v: 16 bytes per vertex, with the texture position at byte 8. v = 0
    // lies at the bottom, where both upload and read-back start, so the image is not flipped.
    static const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, 1, 1, 1, 1, -1, 1, 0, 1};
    static const quint32 indices[] = {0, 1, 2, 2, 3, 0};
    m_vao = new QOpenGLVertexArrayObject();
    m_vao->create();
    // The vertex array must be bound before the buffers and attributes are set up. It records
    // them, and render() then binds nothing else for its geometry.
    m_vao->bind();
    m_vertexBuffer = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
    m_vertexBuffer->create();
    m_vertexBuffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_vertexBuffer->bind();
    m_vertexBuffer->allocate(quad, sizeof(quad));
    m_indexBuffer = new QOpenGLBuffer(QOpenGLBuffer::IndexBuffer);
    m_indexBuffer->create();
    m_indexBuffer->setUsagePattern(QOpenGLBuffer::StaticDraw);
    m_indexBuffer->bind();
    m_indexBuffer->allocate(indices, sizeof(indices));
    QOpenGLFunctions* f = m_context->functions();
    f->glEnableVertexAttribArray(0);
    f->glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    f->glEnableVertexAttribArray(1);
    f->glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<const void*>(8));
    m_vao->release();
    f->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    m_program->release();
    m_context->doneCurrent();
    m_glReady = m_vao->isCreated();
}

// A context can be made current only on the thread it belongs to, so a call from elsewhere is
// turned down before Qt is asked.
bool CFullSegData::makeCurrent()
{
    if (!m_context || !m_surface || m_context->thread() != QThread::currentThread())
        return false;
    return m_context->makeCurrent(m_surface);
}

// Needs the context to be current. The new shader is compiled before the old one is removed, so a
// compile error leaves the program and m_installed as they were.
bool CFullSegData::installFragment(const Filter& filter)
{
    auto shader = std::make_unique<QOpenGLShader>(QOpenGLShader::Fragment);
    if (!shader->compileSourceCode(fragmentSource(filter)))
        return false;
    for (QOpenGLShader* old : m_program->shaders()) {
        if (old->shaderType() == QOpenGLShader::Fragment) {
            m_program->removeShader(old);
            delete old;
        }
    }
    QOpenGLShader* added = shader.release();
    // addShader() does not take ownership; the parent makes the program delete the shader.
    added->setParent(m_program);
    m_program->addShader(added);
    // Cleared before linking, so that after a failed link no later repeat takes the program for
    // usable.
    m_installed = Filter();
    if (!m_program->link())
        return false;
    m_installed = filter;
    return m_program->bind();
}

// Expects a current context and a linked program, and releases the context before returning. A
// null image reports failure.
QImage CFullSegData::render(const QImage& source)
{
    const int w = source.width();
    const int h = source.height();
    QOpenGLFunctions* f = m_context->functions();

    m_fbo = new QOpenGLFramebufferObject(w, h, QOpenGLFramebufferObject::CombinedDepthStencil);
    // This format has the bytes in R, G, B, A order on any machine, as the upload expects.
    // Four-byte pixels also leave no padding at the row ends.
    const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
    QImage out;
    if (m_fbo->isValid() && m_fbo->bind()) {
        f->glGenTextures(1, &m_texture);
        f->glActiveTexture(GL_TEXTURE0);
        f->glBindTexture(GL_TEXTURE_2D, m_texture);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.constBits());
        // Without a non-mipmap filter the texture would be incomplete, as it has just one level.
        // Nearest sampling at equal size also delivers exact texel values, which the black and
        // white tests need.
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_program->bind();
        m_program->setUniformValue("textureSampler", 0);

        f->glViewport(0, 0, w, h);
        f->glClearColor(0, 0, 0, 0);
        f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        m_vao->bind();
        f->glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
        m_vao->release();

        out = QImage(w, h, QImage::Format_ARGB32);
        f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
        f->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.bits());
        // An error discards the picture, and run() then computes it on the CPU.
        if (f->glGetError() != GL_NO_ERROR)
            out = QImage();
        m_fbo->release();
        f->glBindTexture(GL_TEXTURE_2D, 0);
        f->glDeleteTextures(1, &m_texture);
        // Zero tells the destructor there is no texture left to delete.
        m_texture = 0;
        m_program->release();
    }
    // Must come before doneCurrent(), as the framebuffer is an OpenGL object too.
    delete m_fbo;
    m_fbo = nullptr;
    m_context->doneCurrent();
    return out;
}

// A null requested repeats the last filter asked for. The request is stored before rendering, so
// it can be repeated even if it ran on the CPU.
QImage CFullSegData::run(const QImage& source, const Filter* requested)
{
    m_lastOnGpu = false;
    if (source.isNull())
        return QImage();
    if (requested)
        m_lastRequested = *requested;
    const Filter filter = m_lastRequested;
    if (filter.kind == Filter::None)
        return QImage(); // nothing to repeat yet

    const bool fits = source.width() <= m_maxTextureSize && source.height() <= m_maxTextureSize;
    if (m_glReady && fits && makeCurrent()) {
        // The installed program is reused just for a repeat, and only if it still holds that
        // filter; after a failed install it may not. A request with its own values always installs
        // anew.
        const bool ready = (!requested && sameFilter(m_installed, filter)) || installFragment(filter);
        if (ready) {
            const QImage out = render(source);
            m_lastOnGpu = !out.isNull();
            if (m_lastOnGpu)
                return out;
        } else {
            // render() releases the context itself; here it was never called.
            m_context->doneCurrent();
        }
    }
    return applyOnCpu(source, filter);
}

QImage CFullSegData::adjustImage(const QImage& source, float soften, float sharpen, float brightness, float contrast)
{
    Filter f;
    f.kind = Filter::Adjust;
    f.soften = soften;
    f.sharpen = sharpen;
    f.brightness = brightness;
    f.contrast = contrast;
    return run(source, &f);
}

// Without a colour this repeats the last filter of whatever kind, even an adjustment made through
// adjustImage().
QImage CFullSegData::colorizeMask(const QImage& mask, const QColor* colour)
{
    if (!colour)
        return run(mask, nullptr);
    Filter f;
    f.kind = Filter::Colorize;
    f.colour = *colour;
    return run(mask, &f);
}

// Here colour matters only as null or not null: null repeats the last filter, anything else
// binarizes.
QImage CFullSegData::binarizeAlpha(const QImage& source, const QColor* colour)
{
    if (!colour)
        return run(source, nullptr);
    Filter f;
    f.kind = Filter::Binarize;
    return run(source, &f);
}

QImage CFullSegData::applyOnCpu(const QImage& source, const Filter& filter)
{
    if (source.isNull() || filter.kind == Filter::None)
        return QImage();
    // One known format lets the pixel functions read QRgb directly, and premultiplied colours are
    // undone by the conversion.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            switch (filter.kind) {
            case Filter::Adjust: line[x] = adjustPixel(src, x, y, filter); break;
            case Filter::Colorize: line[x] = colorizePixel(in[x], filter.colour); break;
            case Filter::Binarize: line[x] = binarizePixel(in[x]); break;
            case Filter::None: break;
            }
        }
    }
    return out;
}
