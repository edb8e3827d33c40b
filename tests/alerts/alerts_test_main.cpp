// The alert tests run with an application object: the dispatcher reports
// through queued signals and the desktop channel talks over D-Bus.
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
