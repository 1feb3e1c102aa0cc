// Entry of the window tests: one QApplication on the offscreen platform.

#include <QApplication>
#include <gtest/gtest.h>

#include "platform/Fonts.hpp"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    orvo::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
