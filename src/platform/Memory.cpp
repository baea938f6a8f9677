#include "platform/Memory.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace Platform {

namespace {

// The figure of a "Name:   1234 kB" line of a /proc file, in bytes; negative when the file
// or the line is missing. The files are a few dozen lines; at most 256 are read.
std::int64_t KilobytesLine(const char* path, const char* name)
{
    std::FILE* file = std::fopen(path, "re");
    if (!file) return -1;
    const std::size_t length = std::strlen(name);
    char line[256];
    std::int64_t bytes = -1;
    for (int read = 0; read < 256 && std::fgets(line, sizeof line, file); ++read) {
        if (std::strncmp(line, name, length) != 0 || line[length] != ':') continue;
        long long kilobytes = 0;
        if (std::sscanf(line + length + 1, "%lld", &kilobytes) == 1 && kilobytes >= 0) bytes = kilobytes * 1024;
        break;
    }
    std::fclose(file);
    return bytes;
}

class SystemMemory final : public MemorySource {
public:
    std::int64_t AvailableBytes() override
    {
        std::int64_t available = KilobytesLine("/proc/meminfo", "MemAvailable");
        // Under an address-space limit, what the process maps already counts against it.
        rlimit limit{};
        if (::getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
            limit.rlim_cur <= static_cast<rlim_t>(INT64_MAX)) {
            const std::int64_t mapped = KilobytesLine("/proc/self/status", "VmSize");
            const auto cap = static_cast<std::int64_t>(limit.rlim_cur);
            const std::int64_t left = mapped >= 0 && mapped < cap ? cap - mapped : 0;
            if (available < 0 || left < available) available = left;
        }
        return available;
    }
};

} // namespace

MemorySource& MemorySource::Default()
{
    static SystemMemory s;
    return s;
}

std::int64_t AvailableMemory() { return Seam<MemorySource>::Current().AvailableBytes(); }

} // namespace Platform
