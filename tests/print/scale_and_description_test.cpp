// The ten print scales, the scaled hull length the print group shows, and the description that
// heads every printed page.

#include "PrintTestSupport.h"
#include "print/ScaleSteps.h"
#include "print/StationDescription.h"

namespace {

using ScaleTest = PrintModuleTest;

TEST_F(ScaleTest, StepsNamesAndFactors) {
    struct Row {
        int64_t step;
        std::string label;
        double factor;
    };
    // Steps 1 to 10 run from 1/16 to lifesize; steps outside that range, 0 and 11 here, fall back
    // to Lifesize with factor 1. Factors are compared exactly, so 1/6 and 2/3 must equal these
    // doubles.
    const std::vector<Row> rows = {
        {1, "1/16 Size", 0.0625}, {2, "1/10 Size", 0.1},
        {3, "1/8 Size", 0.125},   {4, "1/6 Size", 0.16666666666666666},
        {5, "1/5 Size", 0.2},     {6, "1/4 Size", 0.25},
        {7, "1/2 Size", 0.5},     {8, "2/3 Size", 0.6666666666666666},
        {9, "3/4 Size", 0.75},    {10, "Lifesize", 1},
        {0, "Lifesize", 1},       {11, "Lifesize", 1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PP::ScaleLabel(r.step), r.label) << r.step;
        EXPECT_EQ(PP::ScaleFactor(r.step), r.factor) << r.step;
    }
}

TEST_F(ScaleTest, ScaledLengthLabel) {
    struct Row {
        int64_t length, step;
        std::string label;
    };
    // ScaledLength multiplies by the step's factor and the label shows centimetres with at most
    // two decimals and no trailing zeros: 5200 mm at 1/6 is 866.67 mm, shown as 86.67 cm.
    const std::vector<Row> rows = {
        {5200, 1, "Length: 32.5 cm"},    // 325 mm, whole
        {5200, 4, "Length: 86.67 cm"},   // 866.67 mm
        {5200, 8, "Length: 346.67 cm"},  // (2 x 5200) / 3
        {5200, 9, "Length: 390 cm"},     // 3900 mm, whole
        {5200, 10, "Length: 520 cm"},   {5203, 10, "Length: 520.3 cm"},
        {5000, 1, "Length: 31.25 cm"},  // 312.5 mm is not whole
        {4999, 2, "Length: 49.99 cm"},  {4999, 5, "Length: 99.98 cm"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PP::LengthLabel(PP::ScaledLength(r.length, r.step)), r.label)
            << r.length << " step " << r.step;
    }
}

TEST_F(ScaleTest, StationDescriptionLines) {
    // A fixed clock makes the Printed line repeatable: month/day/two-digit year, then hours and
    // minutes without seconds.
    svc().clock = {2025, 3, 7, 9, 5, 4, 0};
    struct Row {
        int64_t station;
        double scale;
        std::string label;
        std::string position;
    };
    // Stations are in millimetres and shown in centimetres; at scale 1 no scaled part follows,
    // otherwise it has one decimal: 123.4 / 6 = 20.57 gives 20.6.
    const std::vector<Row> rows = {
        {2500, 1, "Lifesize", "Position(cm): 250"},
        {1234, 1, "Lifesize", "Position(cm): 123.4"},
        {1234, 0.5, "1/2 Size", "Position(cm): 123.4 (Scaled [1/2 Size]: 61.7)"},
        {1234, 0.16666666666666666, "1/6 Size", "Position(cm): 123.4 (Scaled [1/6 Size]: 20.6)"},
        // "#.#" shows no digit before the point for a value under 1.
        {100, 0.0625, "1/16 Size", "Position(cm): 10 (Scaled [1/16 Size]: .6)"},
    };
    for (const Row& r : rows) {
        const std::string text = PP::StationDescription("TessikX", r.station, r.scale, r.label);
        EXPECT_EQ(text, "Name: TessikX\nPrinted: 03/07/25  09:05\n" + r.position);
    }
    // PageDescription adds a Grid line below whatever heading it is given.
    EXPECT_EQ(PP::PageDescription("Name: A", "B2"), "Name: A\nGrid: B2");
}

}  // namespace
