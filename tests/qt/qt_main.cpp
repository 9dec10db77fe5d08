/*
 * Creates the one QApplication that widgets need before the tests run; a platform already named in
 * the environment is kept.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "accessibility.h"

// Real widgets without a display.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    velmar::qt::InstallAccessibility();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
