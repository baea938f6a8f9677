#include "platform/VectorState.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <cpuid.h>
#include <immintrin.h>
#define TAVRIN_X86_VECTOR_STATE 1
#endif

namespace VectorState {

#ifdef TAVRIN_X86_VECTOR_STATE

namespace {

bool HasAvx()
{
    static const bool avx = __builtin_cpu_supports("avx");
    return avx;
}

// CPUID leaf 0xD, sub-leaf 1, EAX bit 2: XGETBV reads the in-use bitmap with ECX = 1.
bool CanReadInUse()
{
    static const bool can = [] {
        unsigned a = 0, b = 0, c = 0, d = 0;
        return HasAvx() && __get_cpuid_count(0xD, 1, &a, &b, &c, &d) != 0 && (a & (1u << 2)) != 0;
    }();
    return can;
}

__attribute__((target("avx"))) void ZeroUpper()
{
    _mm256_zeroupper();
}

} // namespace

void ClearUpperHalves()
{
    if (HasAvx()) ZeroUpper();
}

std::optional<bool> UpperHalvesInUse()
{
    if (!CanReadInUse()) return std::nullopt;
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(1));
    // Bit 2: the upper 128 bits of YMM0-15; bit 6: the upper 256 bits of ZMM0-15.
    return (low & ((1u << 2) | (1u << 6))) != 0;
}

#else

void ClearUpperHalves() {}

std::optional<bool> UpperHalvesInUse() { return std::nullopt; }

#endif

} // namespace VectorState
