#pragma once

#include <string>

#include "support/TestEnvironment.h"

// The debug data list from empty. The fixed clock gives the entry stamp 250307_090504_123 and the
// file stamp 250307_090504Aa_.
class DataListTest : public ServicesTest {
  protected:
    static std::string entry(const std::string& label, const std::string& value) {
        return "250307_090504_123\t" + label + "\t" + value + "\n";
    }
};
