#pragma once

#include <string>

#include "app/App.h"
#include "design/KayakInfo.h"
#include "support/TestEnvironment.h"

// Fresh test services, an empty design record and no message-window hooks.
class DesignTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        App::Kavra = KayakInfo();
        App::showTimed = nullptr;
        App::showAboutBox = nullptr;
        KayakInfo::showTimed = nullptr;
    }
    void TearDown() override {
        App::Kavra = KayakInfo();
        App::showTimed = nullptr;
        App::showAboutBox = nullptr;
        KayakInfo::showTimed = nullptr;
        ServicesTest::TearDown();
    }

    static std::string dataFile(const std::string& name) {
        return std::string(PV_TEST_DATA_DIR) + "/" + name;
    }
    static nlohmann::ordered_json builtInDesign() {
        KayakInfo record;
        record.Fill_KD("", "", "");
        return record.KD;
    }
};
