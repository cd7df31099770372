#pragma once

#include <string>

#include "design/KayakInfo.h"
#include "design/OpenDesign.h"
#include "support/TestEnvironment.h"

// Fresh test services and modules: an empty design record and no message-window hooks.
class DesignTest : public ServicesTest {
  protected:
    static std::string dataFile(const std::string& name) {
        return std::string(PV_TEST_DATA_DIR) + "/" + name;
    }
    static nlohmann::ordered_json builtInDesign() {
        KayakInfo record;
        record.Fill_KD("", "", "");
        return record.KD;
    }
};
