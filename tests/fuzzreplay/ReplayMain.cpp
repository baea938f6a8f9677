// The replay driver: each fuzzing target's entry function run once on every file given, as
// make test replays the findings under tests/fuzz/findings. A finding that is back aborts
// with its message (FUZZ_FINDINGS is never set here); a crash or a sanitizer report ends the
// run as it would in the fuzzer.
#include "FuzzSupport.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE...\n", argv[0]);
        return 2;
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (LLVMFuzzerTestOneInput(bytes.data(), bytes.size()) < 0) {
            // The target refuses inputs over its size bound: a finding it never sees is not
            // replayed, and says so.
            std::fprintf(stderr, "%s (%zu bytes) is over the target's input bound\n", argv[i], bytes.size());
            return 1;
        }
        std::printf("replayed %s (%zu bytes)\n", argv[i], bytes.size());
    }
    return 0;
}
