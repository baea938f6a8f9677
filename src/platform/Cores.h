#pragma once
// The processor cores this process may run on: those the system lets it use (a process
// confined to some cores, by taskset or a container, counts only those), at least one.
// Work shared among more threads than that only takes turns on the same cores.
namespace Cores {

int Available();

} // namespace Cores
