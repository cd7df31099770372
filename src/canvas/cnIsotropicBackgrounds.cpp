#include "canvas/cnIsotropic.h"
#include "platform/core/Checked.h"
#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/RectShape.h"

std::shared_ptr<Object2D> cnIsotropic::newBackgroundRect(Color color, double opacity) const {
    auto rect = std::make_shared<RectShape>();
    const int64_t w = width();
    const int64_t h = height();
    rect->FillOpacity = opacity;
    rect->FillColor = color;
    rect->Width = static_cast<double>(w);
    rect->Height = static_cast<double>(h);
    rect->X = static_cast<double>(w / 2);
    rect->Y = static_cast<double>(h / 2);
    rect->BorderWidth = 0;
    return rect;
}

void cnIsotropic::ColorBackground(Color color, double opacity) {
    guarded(where::classMethod("cnIsotropic", "ColorBackground"), [&] {
        Group2D& layer = checked::deref(g2D_Draw);
        auto fresh = newBackgroundRect(color, opacity);
        // One background at a time: a new call (every resize brings one) takes over the
        // earlier rectangle where it stands, so the layer does not grow and the shapes drawn
        // over the background stay over it.
        if (auto previous = backgroundRect_.lock()) {
            for (int64_t i = 0; i < layer.Count(); ++i) {
                if (layer.Item(i) == previous) {
                    static_cast<RectShape&>(*previous) = static_cast<RectShape&>(*fresh);
                    return;
                }
            }
        }
        layer.Add(fresh);
        backgroundRect_ = fresh;
    });
}

namespace {

constexpr Location at(std::string_view method) {
    return where::controlClassMethod(where::kCustomControl, "cnIsotropic", method);
}

}  // namespace

// These cover what g2D_Draw holds so far, so each adds a rectangle of its own over it.
void cnIsotropic::WhiteBackground(double fillOpacity) {
    guarded(at("WhiteBackground"),
            [&] { checked::deref(g2D_Draw).Add(newBackgroundRect(Colors::White, fillOpacity)); });
}

void cnIsotropic::LightGrayBackground(double fillOpacity) {
    guarded(at("LightGrayBackground"), [&] {
        checked::deref(g2D_Draw).Add(newBackgroundRect(Color(250, 250, 250), fillOpacity));
    });
}
