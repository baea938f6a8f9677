#include "model/ObservationList.h"

#include "platform/LargePages.h"
#include "platform/Platform.h"

namespace {

// SplitMix64: a generator of one 64-bit word of state whose every output is a full mix of it,
// a few instructions a draw, so a million objects are made in a few milliseconds.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    // Uniform on [-1, 1), from the 53 high bits of the next output.
    double Symmetric()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-52 - 1.0;
    }

private:
    std::uint64_t state_;
};

} // namespace

void ObservationList::Reset(int count)
{
    count_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    seeded_ = false;
    items_ = std::make_shared<std::vector<ObservationClass>>();
}

ObservationList ObservationList::Handed() const
{
    // The seed is drawn once, by the first copy handed: every drawing until the objects come
    // back made makes the same ones, and the platform's generator gives one draw whatever
    // the number of drawings started meanwhile.
    if (!Made() && !seeded_) {
        seed_ = Platform::RndSeed();
        seeded_ = true;
    }
    return *this;
}

void ObservationList::Make() const
{
    if (Made()) return;
    SplitMix random(seeded_ ? seed_ : Platform::RndSeed());
    auto items = std::make_shared<std::vector<ObservationClass>>(1, ObservationClass());
    LargePages::Reserve(*items, count_ + 1);
    // Position and velocity uniform on [-1, 1), drawn in field order, observation by observation.
    for (std::size_t j = 1; j <= count_; ++j) {
        ObservationClass o;
        o.PositionX = random.Symmetric();
        o.PositionY = random.Symmetric();
        o.VelocityX = random.Symmetric();
        o.VelocityY = random.Symmetric();
        items->push_back(o);
    }
    items_ = std::move(items);
}
