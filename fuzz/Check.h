#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a reader that must hold for every input; a failure aborts, so the fuzzer keeps
// the input as a finding and the corpus replay fails.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
