// The seeded mutation driver: the fuzzing targets' main where libFuzzer is not available.
// It takes the flags of libFuzzer that make fuzz uses, so one runner serves both:
//   fuzz_<target> [-max_total_time=S] [-timeout=S] [-max_len=N] [-seed=N]
//                 [-artifact_prefix=DIR/] CORPUS_DIR_OR_FILE...
// With -max_total_time it mutates the seed inputs for that long; without it, it runs each
// given file once (to replay a finding). The inputs run in a child process: when it dies
// (a sanitizer report, a finding, any crash) or one input runs longer than the timeout, the
// input is saved as crash-<hash> or timeout-<hash> under the artifact prefix and a new
// child goes on. The last line gives the inputs tried and the findings, as
// "Done <inputs> runs in <seconds> second(s), <n> crashes or timeouts".
#include "FuzzSupport.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

struct Options {
    double seconds = 0;
    double timeout = 5;
    std::size_t maxLength = 4096;
    unsigned seed = 1;
    std::string artifactPrefix = "./";
    std::vector<std::string> inputs;
};

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* flag) -> const char* {
            const std::size_t n = std::strlen(flag);
            return a.compare(0, n, flag) == 0 ? a.c_str() + n : nullptr;
        };
        if (const char* v = value("-max_total_time=")) o.seconds = std::atof(v);
        else if (const char* v = value("-timeout=")) o.timeout = std::atof(v);
        else if (const char* v = value("-max_len=")) o.maxLength = static_cast<std::size_t>(std::atol(v));
        else if (const char* v = value("-seed=")) o.seed = static_cast<unsigned>(std::atol(v));
        else if (const char* v = value("-artifact_prefix=")) o.artifactPrefix = v;
        else if (a.front() != '-') o.inputs.push_back(a);
    }
    return o;
}

Bytes ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<Bytes> Seeds(const Options& o)
{
    std::vector<Bytes> seeds;
    for (const std::string& input : o.inputs) {
        if (std::filesystem::is_directory(input)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(input))
                if (entry.is_regular_file()) seeds.push_back(ReadFile(entry.path()));
        } else {
            seeds.push_back(ReadFile(input));
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

// Bytes that delimit, quote, sign or end something in the program's inputs.
constexpr char kSpecial[] = "\t\n\r ,;:\"{}*.-+0123456789eE#=^|?~!";

class Mutator {
public:
    Mutator(const std::vector<Bytes>& seeds, std::size_t maxLength, unsigned seed)
        : seeds_(seeds), maxLength_(maxLength), random_(seed) {}

    Bytes Next()
    {
        Bytes b = seeds_[Pick(seeds_.size())];
        const std::size_t steps = 1 + Pick(8);
        for (std::size_t s = 0; s < steps; ++s) Mutate(b);
        if (b.size() > maxLength_) b.resize(maxLength_);
        return b;
    }

private:
    std::size_t Pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::uint8_t Special() { return static_cast<std::uint8_t>(kSpecial[Pick(sizeof kSpecial - 1)]); }

    void Mutate(Bytes& b)
    {
        const std::size_t at = Pick(b.size() + 1);
        switch (Pick(7)) {
        case 0: // a random byte replaced, or inserted into an empty input
            if (b.empty()) b.push_back(static_cast<std::uint8_t>(Pick(256)));
            else b[Pick(b.size())] = static_cast<std::uint8_t>(Pick(256));
            break;
        case 1: // a byte of the syntax inserted
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), Special());
            break;
        case 2: // a byte of the syntax in place of another
            if (!b.empty()) b[Pick(b.size())] = Special();
            break;
        case 3: { // a stretch removed
            const std::size_t n = std::min(b.size() - std::min(at, b.size()), 1 + Pick(16));
            b.erase(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
            break;
        }
        case 4: { // a stretch repeated, up to many times (long lines, many blank lines)
            if (b.empty()) break;
            const std::size_t from = Pick(b.size());
            const std::size_t n = 1 + Pick(std::min<std::size_t>(32, b.size() - from));
            const Bytes piece(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(from + n));
            const std::size_t times = Pick(4) == 0 ? 1 + Pick(200) : 1;
            for (std::size_t t = 0; t < times && b.size() < maxLength_; ++t)
                b.insert(b.begin() + static_cast<std::ptrdiff_t>(std::min(at, b.size())), piece.begin(), piece.end());
            break;
        }
        case 5: { // a stretch of another seed spliced in
            const Bytes& other = seeds_[Pick(seeds_.size())];
            if (other.empty()) break;
            const std::size_t from = Pick(other.size());
            const std::size_t n = 1 + Pick(other.size() - from);
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                     other.begin() + static_cast<std::ptrdiff_t>(from + n));
            break;
        }
        default: // a bit flipped
            if (!b.empty()) b[Pick(b.size())] ^= static_cast<std::uint8_t>(1u << Pick(8));
            break;
        }
    }

    const std::vector<Bytes>& seeds_;
    std::size_t maxLength_;
    std::mt19937 random_;
};

// What the child shares with its parent: the input under way, when it began, and the count.
struct Shared {
    std::atomic<std::uint64_t> runs;
    std::atomic<std::int64_t> startedMs; // 0 while no input runs
    std::atomic<std::uint32_t> size;
    std::uint8_t data[1];
};

std::int64_t NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

void RunChild(Shared& shared, const std::vector<Bytes>& seeds, const Options& o, unsigned seed, int* argc, char*** argv)
{
    LLVMFuzzerInitialize(argc, argv);
    Mutator mutator(seeds, o.maxLength, seed);
    // The seeds themselves first, once.
    std::size_t next = seed == o.seed ? 0 : seeds.size();
    for (;;) {
        const Bytes input = next < seeds.size() ? seeds[next++] : mutator.Next();
        std::memcpy(shared.data, input.data(), std::min(input.size(), o.maxLength));
        shared.size = static_cast<std::uint32_t>(std::min(input.size(), o.maxLength));
        shared.startedMs = NowMs();
        LLVMFuzzerTestOneInput(shared.data, shared.size);
        shared.startedMs = 0;
        ++shared.runs;
    }
}

std::string SaveFinding(const Shared& shared, const Options& o, const char* kind)
{
    // FNV-1a of the input names it, so the same input is saved once.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint32_t i = 0; i < shared.size; ++i) h = (h ^ shared.data[i]) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    const std::string path = o.artifactPrefix + kind + "-" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(shared.data), shared.size);
    return path;
}

int Replay(const Options& o, int* argc, char*** argv)
{
    LLVMFuzzerInitialize(argc, argv);
    for (const std::string& input : o.inputs) {
        const Bytes b = ReadFile(input);
        std::fprintf(stderr, "Running: %s\n", input.c_str());
        LLVMFuzzerTestOneInput(b.data(), b.size());
    }
    std::fprintf(stderr, "Done %zu runs\n", o.inputs.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    if (o.seconds <= 0) return Replay(o, &argc, &argv);
    const std::vector<Bytes> seeds = Seeds(o);
    void* memory = mmap(nullptr, sizeof(Shared) + o.maxLength, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return 1;
    auto& shared = *new (memory) Shared{};

    const auto start = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::uint64_t runs = 0;
    int findings = 0;
    unsigned seed = o.seed;
    while (elapsed() < o.seconds) {
        shared.runs = 0;
        shared.startedMs = 0;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            RunChild(shared, seeds, o, seed, &argc, &argv);
            _exit(0);
        }
        int status = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (waitpid(child, &status, WNOHANG) == child) {
                ++findings;
                std::fprintf(stderr, "CRASH saved as %s\n", SaveFinding(shared, o, "crash").c_str());
                break;
            }
            const std::int64_t began = shared.startedMs;
            if (began != 0 && NowMs() - began > static_cast<std::int64_t>(o.timeout * 1000)) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ++findings;
                std::fprintf(stderr, "TIMEOUT (over %g s) saved as %s\n", o.timeout, SaveFinding(shared, o, "timeout").c_str());
                break;
            }
            if (elapsed() >= o.seconds) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                break;
            }
        }
        runs += shared.runs;
        ++seed;
    }
    std::fprintf(stderr, "Done %llu runs in %.0f second(s), %d crashes or timeouts\n",
                 static_cast<unsigned long long>(runs), elapsed(), findings);
    return findings > 0 ? 1 : 0;
}
