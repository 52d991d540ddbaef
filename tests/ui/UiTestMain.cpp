// One application object for the whole run, as in the program. Listing the
// tests needs no display, so none is made for that.

#include <gtest/gtest.h>

#include "app/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    korvane::TApplication application(argc, argv);
    application.SetTitle("Korvane");
    return RUN_ALL_TESTS();
}
