#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "support/TestServices.h"

// A fixture that installs fresh TestServices whose home folder (and so Desktop, Documents …)
// is a new temporary folder, and restores the previous services afterwards. Every module's
// process-wide state is put back to its program-start state before and after each test; a
// fixture whose tests share state built once for their suite passes false and resets around
// the suite instead.
class ServicesTest : public ::testing::Test {
  protected:
    explicit ServicesTest(bool resetModulesAroundEachTest = true)
        : resetModules_(resetModulesAroundEachTest) {}

    void SetUp() override;
    void TearDown() override;

    TestServices& svc() { return *services_; }
    std::string desktop() const { return home_.path().toStdString() + "/Desktop"; }
    std::string home() const { return home_.path().toStdString(); }
    // The whole content of a file, or "<missing>" when it cannot be read.
    static std::string readFile(const std::string& path);
    // Names of the files in a folder, sorted.
    static std::vector<std::string> listFolder(const std::string& path);

  private:
    QTemporaryDir home_;
    TestServices* services_ = nullptr;
    bool resetModules_ = true;
    std::unique_ptr<Services> previous_;
};
