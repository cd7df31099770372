#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "design/OpenDesign.h"
#include "support/TestEnvironment.h"

// A fixture whose design record holds the built-in sample design; tests change its values
// freely, and the next test starts from the sample again.
class ExportDesignTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra = KayakInfo();
        App::Kavra.Fill_KD("", "", "");
    }
    void TearDown() override {
        App::Kavra = KayakInfo();
        ServicesTest::TearDown();
    }
    static void Set(const std::string& key, const nlohmann::ordered_json& value) {
        App::Kavra.KD[key] = value;
    }
    // The limits that the checks of a strip between bulkheads read: "Length" 5000, "MaxSeamWth"
    // 600 (601 is the widest point), "Draft" 150 and the deck height 400 (401 the highest).
    static void SetStripLimits() {
        Set("Length", 5000);
        Set("MaxSeamWth", 600);
        Set("Draft", 150);
        App::Kavra.approxMaxDeckHt = 400;
    }
};
