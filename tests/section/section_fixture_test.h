#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "hull/outline/XSM.h"
#include "hull/underwater/HUWV.h"
#include "hull/underwater/UWXS.h"
#include "platform/core/ModuleState.h"
#include "section/SectionBuilder.h"
#include "section/SectionDiagnostics.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

// The built-in 5000 mm design ("Enter" 229, "Leave" 4966) after the start-up road: hull curves,
// the solved underwater table with smoothed exit angles. The road runs once per test suite, on
// modules reset before it and again after the suite; every test starts from the built-in design
// record, empty part holders and diagnostics off, and may change design values that the hull
// curves and the underwater solver do not read (deck and side type and shape values).
class SectionTest : public ServicesTest {
  protected:
    SectionTest() : ServicesTest(false) {}

    static constexpr int64_t kLength = 5000;
    static constexpr int64_t kEnter = 229;
    static constexpr int64_t kLeave = 4966;

    static void SetUpTestSuite() {
        auto previous = installServices(std::make_unique<TestServices>());
        ModuleState::ResetAll();
        App::Kavra.Fill_KD("", "", "");
        ControlPointDefaults::AddMissing(App::Kavra.KD);
        Pyl::Initialize();
        Hy::FillAll();
        UWXS::SolveAllStations();
        builtInDesign() = App::Kavra.KD;
        installServices(std::move(previous));
    }

    static void TearDownTestSuite() { ModuleState::ResetAll(); }

    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra.KD = builtInDesign();
        XSM::Reset();
        SectionDiagnostics::SetEnabled(false);
    }

    void TearDown() override {
        XSM::Reset();
        SectionDiagnostics::SetEnabled(false);
        App::Kavra.KD = builtInDesign();
        ServicesTest::TearDown();
    }

    static void Set(const std::string& key, const nlohmann::ordered_json& value) {
        App::Kavra.KD[key] = value;
    }

    static int64_t Count(const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    }

    static bool Finite(const std::vector<Point>& nodes) {
        return std::all_of(nodes.begin(), nodes.end(),
                           [](const Point& p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
    }

    static double Hull(const std::vector<int64_t>& table, int64_t station) {
        return static_cast<double>(table[static_cast<std::size_t>(station)]) / 100.0;
    }

    // Changes one value of the shared start-up state for the length of a test.
    template <class T>
    class Patch {
      public:
        Patch(T& target, T value) : target_(target), saved_(target) { target_ = value; }
        ~Patch() { target_ = saved_; }
        Patch(const Patch&) = delete;
        Patch& operator=(const Patch&) = delete;

      private:
        T& target_;
        T saved_;
    };

    static int64_t& TableEntry(std::vector<int64_t>& table, int64_t station) {
        return table[static_cast<std::size_t>(station)];
    }

    static const nlohmann::ordered_json& BuiltInDesign() { return builtInDesign(); }

  private:
    static nlohmann::ordered_json& builtInDesign() {
        static nlohmann::ordered_json kd;
        return kd;
    }
};
