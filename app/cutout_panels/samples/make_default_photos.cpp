// Paints the background panel's sixteen sample photos into <folder>/<i>.jpg:
// 0-4 studio backdrops, 5-9 wood, 10-12 plants, 13-15 light and shadow.
// Run at build time; the pictures are ours and deterministic.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <cstdio>

namespace {

// The painters take their proportions from this size, but stripes, leaves and grain use fixed
// pixel lengths that would not scale with it.
constexpr int kWidth = 1200;
constexpr int kHeight = 800;

void studio(QPainter& p, int i)
{
    static const QColor tops[] = {QColor("#F4F1EC"), QColor("#E3EEF8"), QColor("#F6E6E1"), QColor("#E8F3EA"),
                                  QColor("#ECE8F6")};
    const QColor top = tops[i % 5];
    QLinearGradient wall(0, 0, 0, kHeight);
    wall.setColorAt(0, top.lighter(104));
    // Two stops this close make a nearly sharp edge: the wall turns into the floor between y = 496
    // and 504.
    wall.setColorAt(0.62, top);
    wall.setColorAt(0.63, top.darker(108));
    wall.setColorAt(1, top.darker(118));
    p.fillRect(0, 0, kWidth, kHeight, wall);
    // A podium in the middle of the floor.
    const QRectF podium(kWidth * 0.32, kHeight * 0.58, kWidth * 0.36, kHeight * 0.1);
    p.setPen(Qt::NoPen);
    p.setBrush(top.darker(112));
    // The body starts at the ellipse's centre line, y = 504, and is drawn first, so the lighter
    // ellipse covers its upper edge and the two read as a cylinder.
    p.drawRect(QRectF(podium.left(), podium.center().y(), podium.width(), kHeight * 0.16));
    p.setBrush(top.lighter(102));
    p.drawEllipse(podium);
}

void wood(QPainter& p, int i)
{
    static const QColor bases[] = {QColor("#B07A4A"), QColor("#8A5A36"), QColor("#C9A27A"), QColor("#6E4529"),
                                   QColor("#D8B58C")};
    const QColor base = bases[i % 5];
    p.fillRect(0, 0, kWidth, kHeight, base);
    // A fixed seed for each picture makes every run paint the same one. Adding or moving a random
    // call changes all that is drawn after it.
    QRandomGenerator random(quint32(100 + i));
    // Gives 5 to 7 planks: sample 5 has 5 + 2 = 7, each about 114 pixels high, and sample 6 has 5
    // of 160.
    const int planks = 5 + i % 3;
    const double plankHeight = double(kHeight) / planks;
    for (int k = 0; k < planks; ++k) {
        const double top = k * plankHeight;
        p.fillRect(QRectF(0, top, kWidth, plankHeight), base.darker(100 + random.bounded(14)));
        for (int line = 0; line < 14; ++line) {
            QPainterPath grain;
            // Each line starts anywhere in the plank and swings 4 pixels up and down. The wave
            // lengthens from about 440 pixels for the first line to about 1175 for the last, and k
            // shifts it from plank to plank.
            const double y = top + random.bounded(plankHeight);
            grain.moveTo(0, y);
            for (int x = 0; x <= kWidth; x += 60)
                grain.lineTo(x, y + 4 * qSin(x / (70.0 + line * 9) + k));
            p.setPen(QPen(base.darker(125 + random.bounded(30)), 1 + random.bounded(2)));
            p.setBrush(Qt::NoBrush);
            p.drawPath(grain);
        }
        // The seam comes after the plank's fill and grain so that neither covers it.
        p.setPen(QPen(base.darker(190), 3));
        p.drawLine(QPointF(0, top), QPointF(kWidth, top));
    }
}

void plants(QPainter& p, int i)
{
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(i == 11 ? "#F3F7EC" : "#EAF4EE"));
    sky.setColorAt(1, QColor(i == 12 ? "#D5E8D0" : "#DCEBDF"));
    p.fillRect(0, 0, kWidth, kHeight, sky);
    QRandomGenerator random(quint32(200 + i));
    p.setPen(Qt::NoPen);
    for (int leaf = 0; leaf < 46; ++leaf) {
        // Roots lie 20 pixels below the picture, so the leaf bases are cut off by its edge.
        const QPointF root(random.bounded(kWidth), kHeight + 20);
        const double length = 220 + random.bounded(360);
        // With y pointing down, -90 is straight up; the spread runs from -130 to -51 degrees.
        const double angle = -90 + random.bounded(80) - 40;
        p.save();
        p.translate(root);
        p.rotate(angle);
        QColor green = QColor::fromHsv(95 + random.bounded(45), 120 + random.bounded(100), 90 + random.bounded(110));
        p.setBrush(green);
        QPainterPath shape;
        shape.moveTo(0, 0);
        // A quadratic curve reaches half the height of its control point, so each side bulges by
        // 8% of the length: a leaf 400 long is 64 wide.
        shape.quadTo(length * 0.5, -length * 0.16, length, 0);
        shape.quadTo(length * 0.5, length * 0.16, 0, 0);
        p.drawPath(shape);
        p.restore();
    }
}

void shadows(QPainter& p, int i)
{
    const QColor wall = QColor(i == 13 ? "#F2EEE8" : (i == 14 ? "#EEF1F4" : "#F5F0F0"));
    p.fillRect(0, 0, kWidth, kHeight, wall);
    // Centred at (840, 200) with a radius of 960. The lower left corner is about 1032 away, so it
    // gets the full dark end.
    QRadialGradient light(kWidth * 0.7, kHeight * 0.25, kWidth * 0.8);
    light.setColorAt(0, QColor(255, 255, 255, 160));
    light.setColorAt(1, QColor(0, 0, 0, 40));
    p.fillRect(0, 0, kWidth, kHeight, light);
    // Soft window-blind stripes falling across the wall.
    p.save();
    // Tilts the stripes by -18, -24 and -30 degrees for samples 13, 14 and 15.
    p.rotate(-18 - 6 * (i - 13));
    for (int k = -6; k < 14; ++k) {
        QLinearGradient stripe(0, k * 110, 0, k * 110 + 60);
        stripe.setColorAt(0, QColor(0, 0, 0, 0));
        stripe.setColorAt(0.5, QColor(60, 50, 40, 46));
        stripe.setColorAt(1, QColor(0, 0, 0, 0));
        // Stripes are 60 high and 110 apart, leaving gaps of 50. They start one width to the left
        // and run for three, so the rotation does not bring their ends into view.
        p.fillRect(QRectF(-kWidth, k * 110, kWidth * 3, 60), stripe);
    }
    p.restore();
}

QImage paintSample(int i)
{
    // The new image holds undefined pixels; each painter begins by filling the whole area.
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (i <= 4)
        studio(p, i);
    else if (i <= 9)
        wood(p, i);
    else if (i <= 12)
        plants(p, i);
    else
        shadows(p, i);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exit code 2 means wrong usage, 1 a folder or picture that could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder))
        return 1;
    for (int i = 0; i < 16; ++i) {
        // Stops at the first failure; samples already saved stay in the folder.
        if (!paintSample(i).save(QStringLiteral("%1/%2.jpg").arg(folder).arg(i), "JPG", 85)) {
            std::fprintf(stderr, "cannot write sample %d\n", i);
            return 1;
        }
    }
    return 0;
}
