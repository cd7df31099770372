#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "polyline/PolylineG.h"
#include "support/TestEnvironment.h"

// Polyline tests run with fresh test services: messages, log lines and error reports are
// recorded, and the Desktop is a temporary folder.
class PolylineTest : public ServicesTest {
  protected:
    static PolylineG make(std::initializer_list<Point> nodes) {
        PolylineG p;
        p.apNuck->assign(nodes);
        return p;
    }
    static PolylineG make(const std::vector<Point>& nodes) {
        PolylineG p;
        *p.apNuck = nodes;
        return p;
    }
    // True when an error report names the operation and the log says so.
    bool reportedFailure(const std::string& method) {
        return reportedFailureOf("PolylineG", method);
    }
    // Reported: shown in a report, or logged as one when an earlier failure of the same
    // computation was shown; and its "Exception - " line written.
    bool reportedFailureOf(const std::string& owner, const std::string& method) {
        const std::string head = owner + "." + method;
        bool reported = false;
        for (const auto& r : svc().errorReports) {
            reported = reported || r.find(head) != std::string::npos;
        }
        bool logged = false;
        for (const auto& l : svc().logLines) {
            logged = logged || l == "Exception - " + head;
            reported = reported || l.find(" in " + head + "\n") != std::string::npos;
        }
        return reported && logged;
    }
    // The only report since the last check: a refused request of the polyline's operation, an
    // invalid argument whose message holds `message`. Clears the reports and log.
    void expectRefused(const std::string& method, const std::string& message) {
        ASSERT_EQ(svc().errorReports.size(), 1u) << method;
        EXPECT_NE(svc().errorReports[0].find("InvalidArgumentException"), std::string::npos);
        EXPECT_NE(svc().errorReports[0].find(message), std::string::npos) << svc().errorReports[0];
        EXPECT_TRUE(reportedFailure(method));
        svc().errorReports.clear();
        svc().logLines.clear();
    }
};

inline void expectNodes(const std::vector<Point>& actual, const std::vector<Point>& expected,
                        double tolerance = 1e-12) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, tolerance) << "node " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, tolerance) << "node " << i;
    }
}

inline std::vector<Point> xs(std::initializer_list<double> values) {
    std::vector<Point> v;
    for (double x : values) {
        v.push_back(Point{x, 0.0});
    }
    return v;
}
