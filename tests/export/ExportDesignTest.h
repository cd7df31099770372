#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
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
};
