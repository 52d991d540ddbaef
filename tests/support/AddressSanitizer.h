#pragma once

// KORVANE_ADDRESS_SANITIZER is 1 in a build under AddressSanitizer, which
// g++ announces with __SANITIZE_ADDRESS__ and clang++ through __has_feature,
// and 0 otherwise: tests that are slower there, or that set its options,
// ask one name.

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_ADDRESS_SANITIZER 1
#endif
#endif

#ifndef KORVANE_ADDRESS_SANITIZER
#define KORVANE_ADDRESS_SANITIZER 0
#endif
