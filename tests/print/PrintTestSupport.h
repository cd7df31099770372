#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/shapes/Shapes.h"
#include "print/PP.h"
#include "support/TestEnvironment.h"

// Every print-module test starts and ends with the module state of a fresh start.
class PrintModuleTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        PP::Reset();
    }
    void TearDown() override {
        PP::Reset();
        ServicesTest::TearDown();
    }

    // A station's values on paper (mm), which also bound the section.
    static void SetStation(double deck, double hull, double seamHalfWidth, double seamHt = 0) {
        PP::currentDeckHt = deck;
        PP::currentHullHt = hull;
        PP::currentSeamHalfWidth = seamHalfWidth;
        PP::currentSeamHt = seamHt;
        PP::extentTop = deck;
        PP::extentBottom = hull;
        PP::extentHalfWidth = seamHalfWidth;
    }

    // The members of a group as one kind of shape.
    template <class Kind>
    static std::vector<std::shared_ptr<Kind>> Members(const Group2D& group) {
        std::vector<std::shared_ptr<Kind>> members;
        for (int64_t i = 0; i < group.Count(); ++i) {
            members.push_back(shapeAs<Kind>(group.Item(i)));
        }
        return members;
    }

    // How many log lines end with the text.
    int64_t LogLinesEndingWith(const std::string& ending) {
        int64_t count = 0;
        for (const std::string& line : svc().logLines) {
            count += line.ends_with(ending) ? 1 : 0;
        }
        return count;
    }
};
