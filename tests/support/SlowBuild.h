#pragma once
// Time limits of the tests are set for the normal build. Under the address
// sanitizer every memory access is checked and the program runs two to three
// times slower, so a limit is widened by this factor there.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr double kSlowBuildFactor = 3.0;
#else
inline constexpr double kSlowBuildFactor = 1.0;
#endif
