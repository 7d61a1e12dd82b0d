#include <gtest/gtest.h>

#ifdef TAVELIUM_TEST_QT
#include <QApplication>
#include <cstdlib>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TAVELIUM_TEST_QT
    // Window tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
