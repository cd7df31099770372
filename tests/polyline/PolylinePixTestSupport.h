/*
 * Extends the polyline test fixture for PolylinePix. It builds a PolylinePix whose node array is
 * set to the given nodes, checks failure reports attributed to PolylinePix, and clears every
 * recorded notice and the beep count between steps.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "polyline/PolylinePix.h"
#include "polyline/PolylineTestSupport.h"

// Tests of the pixel polyline: fresh test services, and failures named "PolylinePix.<method>".
class PixTest : public PolylineTest {
  protected:
    static PolylinePix pix(const std::vector<Point>& nodes) {
        PolylinePix p;
        *p.apNuck = nodes;
        return p;
    }
    bool reportedPixFailure(const std::string& method) {
        return reportedFailureOf("PolylinePix", method);
    }
    void clearNotices() {
        svc().messages.clear();
        svc().logLines.clear();
        svc().errorReports.clear();
        svc().beeps = 0;
    }
};
