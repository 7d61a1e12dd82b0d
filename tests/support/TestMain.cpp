#include <gtest/gtest.h>

#ifdef TAVELIUM_TEST_QT
#include <QApplication>
#include <cstdlib>
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef TAVELIUM_TEST_QT
    // The build lists the tests of each program; listing needs no application,
    // whose start would warn about the session's runtime folder on a machine
    // without a login session.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // Window tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
