/*
 * Sets up and tears down the test services around each test, and reads back what the code under
 * test wrote to disk. SetUp installs a fresh TestServices rooted in the temporary home folder and
 * keeps the services it replaced, so that TearDown can put them back. Module state is reset on
 * both sides only when the fixture asked for it.
 */
#include "support/TestEnvironment.h"

#include <QDir>
#include <fstream>
#include <sstream>

#include "platform/core/ModuleState.h"

void ServicesTest::SetUp() {
    auto fresh = std::make_unique<TestServices>();
    fresh->homeFolder = home_.path().toStdString();
    // The raw pointer is taken before ownership moves into installServices, so svc() reaches
    // services that the installed holder owns.
    services_ = fresh.get();
    previous_ = installServices(std::move(fresh));
    if (resetModules_) {
        ModuleState::ResetAll();
    }
}

void ServicesTest::TearDown() {
    if (resetModules_) {
        ModuleState::ResetAll();
    }
    installServices(std::move(previous_));
}

std::string ServicesTest::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return "<missing>";
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> ServicesTest::listFolder(const std::string& path) {
    std::vector<std::string> names;
    for (const QString& n : QDir(QString::fromStdString(path))
                                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        names.push_back(n.toStdString());
    }
    return names;
}
