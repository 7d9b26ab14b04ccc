// Every test program runs offscreen (unless a display is asked for) on a fresh, temporary ZOV_HOME.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "test_support.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("ZOV_HOME", home.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
