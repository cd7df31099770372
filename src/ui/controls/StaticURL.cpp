/*
 * Makes a label act as a hyperlink. The opening sets blue and underline, and enter and exit swap
 * purple and blue. A claimed press turns the text red. The release restores blue and, when it
 * falls inside the label, opens the address.
 */
#include "ui/controls/StaticURL.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/ErrorHandling.h"

namespace {

constexpr std::string_view kClass = "StaticURL";
constexpr Color kLinkBlue = Color::fromHex(0x0000FF);
constexpr Color kHoverPurple = Color::fromHex(0x800080);
constexpr Color kPressedRed = Color::fromHex(0xFF0000);

// Only web addresses go to the browser service: the label's text or URL must never start a
// program or open a local file.
void openWebAddress(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // StrictMode rejects loosely formed text. An address that is not http or https, or that has no
    // host, is dropped without notice.
    if (url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty()) {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace

StaticURL::StaticURL(QWidget* parent) : EventLabel(parent) {}

void StaticURL::Event_Opening() {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "Opening"), [&] {
        setTextColor(kLinkBlue);
        // font() returns a copy, so the underline takes effect only through setFont.
        QFont underlined = font();
        underlined.setUnderline(true);
        setFont(underlined);
        if (OpenStaticURL) {
            OpenStaticURL(*this);
        }
    });
}

void StaticURL::Event_MouseEnter() {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "MouseEnter"),
            [&] { setTextColor(kHoverPurple); });
}

void StaticURL::Event_MouseExit() {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "MouseExit"),
            [&] { setTextColor(kLinkBlue); });
}

bool StaticURL::Event_MouseDown(int64_t, int64_t) {
    return guarded(
        where::controlClassEvent(where::kCustomControl, kClass, "MouseDown"),
        [&] {
            setTextColor(kPressedRed);
            // Returning true claims the press, so EventLabel delivers the matching release here.
            return true;
        },
        false);
}

void StaticURL::Event_MouseUp(int64_t x, int64_t y) {
    guarded(where::controlClassEvent(where::kCustomControl, kClass, "MouseUp"), [&] {
        // A release on the label itself; the first column and row do not count.
        const bool click = 0 < x && x < width() && 0 < y && y < height();
        if (click) {
            openWebAddress(URL.empty() ? text().toStdString() : URL);
        }
        // Blue is restored after every release, inside or not, even while the pointer is still
        // over the label.
        setTextColor(kLinkBlue);
    });
}
