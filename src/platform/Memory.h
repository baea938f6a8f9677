#pragma once
// How much memory the program can still have: what the system has available for new work
// (MemAvailable of /proc/meminfo), and no more than the process's address-space limit
// (RLIMIT_AS) leaves beside what it already maps. A file is refused before it is read when
// its model would need more (model/OpeningCost.h).
#include "platform/Seam.h"

#include <cstdint>

namespace Platform {

class MemorySource {
public:
    virtual ~MemorySource() = default;
    // The bytes available; negative when the system does not tell.
    virtual std::int64_t AvailableBytes() = 0;
    static MemorySource& Default(); // the system's figures, as above
};

std::int64_t AvailableMemory();

// A fixed figure, for tests; installed for its own lifetime.
class FixedMemory final : public MemorySource {
public:
    explicit FixedMemory(std::int64_t bytes) : Bytes(bytes), install_(this) {}
    std::int64_t AvailableBytes() override { return Bytes; }
    std::int64_t Bytes;

private:
    ScopedInstall<MemorySource> install_;
};

} // namespace Platform
