#pragma once

#include <QPainter>

#include "platform/core/ErrorHandling.h"
#include "platform/core/shapes/Group2D.h"

// Each drawing step of a printed page builds one new group of shapes and draws it once, at its
// end, onto the page at (0, 0): a failure while the group is built leaves the page without any
// shape of that step and is reported with the step's location.
namespace PP {

template <class BuildGroup>
void DrawOnPage(QPainter& surface, const Location& where, BuildGroup&& build) {
    guarded(where, [&] {
        const Group2DPtr group = build();
        group->paint(surface);
    });
}

}  // namespace PP
