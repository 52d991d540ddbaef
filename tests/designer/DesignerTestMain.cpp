// One application object for the whole run, as in the program: the locale's
// separators, the C library's numbers in the C locale, and the Russian texts
// under a Russian locale. Listing the tests needs no display.

#include <clocale>

#include <gtest/gtest.h>

#include <QApplication>

#include "designer/Translations.h"
#include "settings/LocaleFormatSettings.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    korvane::LoadFormatSettings();
    QApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    korvane::designer::InstallTranslations(application);
    return RUN_ALL_TESTS();
}
