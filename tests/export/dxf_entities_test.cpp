// DXF texts made of 3DFACE entities only, and their ENTITIES frame.
#include <gtest/gtest.h>

#include <string>

#include "export/stations/DXF.h"
#include "support/TestEnvironment.h"

namespace {

using DXFEntitiesTest = ServicesTest;

TEST_F(DXFEntitiesTest, WrapFramesEntityTextAsOneSection) {
    const DXF dxf;
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final(""), "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    const std::string entity = "0\n3DFACE\n8\n1\n";
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final(entity + entity),
              "0\nSECTION\n2\nENTITIES\n" + entity + entity + "0\nENDSEC\n0\nEOF\n");
    // Taken as it stands, without a test: a text without a final line end stays so.
    EXPECT_EQ(dxf.Wrap3DFacesDXF_Final("999"), "0\nSECTION\n2\nENTITIES\n9990\nENDSEC\n0\nEOF\n");
    EXPECT_TRUE(svc().errorReports.empty());
}

}  // namespace
