// Arrays shared copy on write with a computation beside the window: while the other holder
// keeps its share, a write goes to a copy and the share keeps its values; once it has let go
// on its own thread, the write is made in place, ordered after every read it made (the order
// the thread sanitizer build checks: make tsan).
#include "model/CopyOnWrite.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(CopyOnWrite, AWriteCopiesWhileSharedAndWritesInPlaceOnceAReaderBesideLetGo)
{
    auto values = std::make_shared<std::vector<int>>(1000, 7);
    const std::shared_ptr<const std::vector<int>> kept = values;
    Unshared(values)[0] = -1;
    EXPECT_NE(values.get(), kept.get());
    EXPECT_EQ((*kept)[0], 7);
    EXPECT_EQ((*values)[0], -1);

    for (int round = 0; round < 100; ++round) {
        values = std::make_shared<std::vector<int>>(1000, round);
        const std::vector<int>* before = values.get();
        long long read = 0;
        std::thread reader([share = std::shared_ptr<const std::vector<int>>(values), &read]() mutable {
            for (const int v : *share) read += v;
            share.reset();
        });
        while (values.use_count() > 1) std::this_thread::yield();
        Unshared(values)[0] = -1;
        EXPECT_EQ(values.get(), before) << "copied once alone";
        reader.join();
        EXPECT_EQ(read, 1000LL * round);
    }
}

} // namespace
