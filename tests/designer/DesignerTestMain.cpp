// One application object for the whole run, as in the program: the locale's
// separators, the C library's numbers in the C locale, and the Russian texts
// under a Russian locale. Listing the tests needs no display.

#include <clocale>

#include <gtest/gtest.h>

#include <QApplication>

#include "designer/Translations.h"
#include "settings/LocaleFormatSettings.h"

#include "../support/AddressSanitizer.h"

#if KORVANE_ADDRESS_SANITIZER
// In the sanitizer build, as tests/designer/lsan.supp says: the leak checker
// follows Qt's own frames, which keep no frame pointers, so that Qt Charts'
// own leaks can be named.
extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Charts.so\n";
}
#endif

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
