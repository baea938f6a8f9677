#pragma once
// How many bytes at a time the scans of a text's bytes (TextSurvey, ByteFinder) take: 32
// where the processor has AVX2, as most that run the program do, though it is built for
// plain x86-64, whose vector instructions take 16; else 16 (else one, off x86).

namespace ScanWidth {

// Whether the scans take 32 bytes at a time: the processor has AVX2 and no Narrow lives.
bool Wide();

// While one lives, the scans take 16 bytes at a time even where 32 would do, so that one
// machine can check both.
class Narrow {
public:
    Narrow();
    ~Narrow();
    Narrow(const Narrow&) = delete;
    Narrow& operator=(const Narrow&) = delete;
};

} // namespace ScanWidth
