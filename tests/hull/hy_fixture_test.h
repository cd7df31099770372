#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "design/ControlPointDefaults.h"
#include "design/OpenDesign.h"
#include "hull/curves/Hy.h"
#include "hull/curves/Pyl.h"
#include "support/TestEnvironment.h"

// The built-in 5000 mm design with the hull-profile control points a loaded design receives, on
// empty hull tables and polylines.
class HullTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra.Fill_KD("", "", "");
        ControlPointDefaults::AddMissing(App::Kavra.KD);
    }

    static void Set(const std::string& key, const nlohmann::ordered_json& value) {
        App::Kavra.KD[key] = value;
    }
    static void Erase(const std::string& key) { App::Kavra.KD.erase(key); }

    int64_t Count(const std::vector<std::string>& lines, const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    }
};
