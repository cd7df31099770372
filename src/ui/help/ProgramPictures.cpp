/*
 * Serves the two program pictures through one cache each, loading them through a loader that can
 * be replaced. cachedPicture fills a cache only when the loader returns a non-null image, so a
 * failed load is tried again on the next call. SetResourceLoader swaps the loader and empties both
 * caches, so the next accessor call loads through the new loader. The built-in loader draws both
 * pictures from the same kayak tile at two sizes.
 */
#include "ui/help/ProgramPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

ProgramPictures::ResourceLoader& loader() {
    // Starts as the built-in loader; SetResourceLoader replaces it through this reference.
    static ProgramPictures::ResourceLoader current = ProgramPictures::LoadBuiltInResource;
    return current;
}

struct PictureCache {
    bool initialised = false;
    SharedPicture picture;
};

PictureCache& iconCache() {
    static PictureCache cache;
    return cache;
}

PictureCache& icon64Cache() {
    static PictureCache cache;
    return cache;
}

// A null image is never stored, so the cache stays empty and the next call asks the loader again.
SharedPicture cachedPicture(PictureCache& cache, std::string_view name) {
    if (!cache.initialised) {
        cache.initialised = true;
        cache.picture.reset();
    }
    if (!cache.picture) {
        QImage image = loader()(name);
        if (!image.isNull()) {
            cache.picture = std::make_shared<const QImage>(std::move(image));
        }
    }
    return cache.picture;
}

// A kayak seen from above with three of its cross-sections, on a sea-blue tile.
QImage drawKayakTile(int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawing uses a 64-unit grid scaled to the side, so side 128 gives the same picture at twice
    // the size.
    p.scale(side / 64.0, side / 64.0);

    QLinearGradient sea(0, 0, 0, 64);
    sea.setColorAt(0, QColor(0x3C, 0x8D, 0xC8));
    sea.setColorAt(1, QColor(0x1B, 0x4F, 0x7A));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    QPainterPath hull;
    hull.moveTo(8, 32);
    hull.cubicTo(20, 20, 44, 20, 56, 32);
    hull.cubicTo(44, 44, 20, 44, 8, 32);
    p.setBrush(QColor(0xF2, 0xC1, 0x6B));
    p.setPen(QPen(QColor(0x5A, 0x3A, 0x12), 1.5));
    p.drawPath(hull);

    p.setPen(QPen(QColor(0xFF, 0x93, 0x00), 1.5));
    for (double x : {22.0, 32.0, 42.0}) {
        // The middle cross-section (x 32) is drawn longer, 18 units against 14 for the outer ones.
        double half = x == 32.0 ? 9.0 : 7.0;
        p.drawLine(QPointF(x, 32 - half), QPointF(x, 32 + half));
    }
    return image;
}

}  // namespace

SharedPicture appIconVelmoraPrint() {
    return cachedPicture(iconCache(), "appIconVelmoraPrint");
}

SharedPicture Icon64() {
    return cachedPicture(icon64Cache(), "Icon64");
}

namespace ProgramPictures {

QImage LoadBuiltInResource(std::string_view name) {
    if (name == "appIconVelmoraPrint") {
        return drawKayakTile(128);
    }
    if (name == "Icon64") {
        return drawKayakTile(64);
    }
    return {};
}

void SetResourceLoader(ResourceLoader next) {
    // Emptying the caches after the swap means pictures loaded earlier are not served again.
    // Holders that already have the shared pointer keep their own copy.
    loader() = next ? std::move(next) : ResourceLoader(LoadBuiltInResource);
    iconCache() = {};
    icon64Cache() = {};
}

}  // namespace ProgramPictures
