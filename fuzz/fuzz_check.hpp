#pragma once
// Shared by the fuzz harnesses: the input as text, and a check that stops the
// run when a loader breaks one of its promises.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvo::fuzz {

inline std::string text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Aborts with the broken promise, so the fuzzer keeps the input.
inline void require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "promessa violata: %s\n", promise);
        std::abort();
    }
}

}  // namespace orvo::fuzz
