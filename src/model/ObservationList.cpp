#include "model/ObservationList.h"

#include "platform/LargePages.h"

void ObservationList::Reset(int count)
{
    count_ = count > 0 ? static_cast<std::size_t>(count) : 0;
    items_ = std::make_shared<std::vector<ObservationClass>>();
}

void ObservationList::Make() const
{
    if (Made()) return;
    auto items = std::make_shared<std::vector<ObservationClass>>(1, ObservationClass());
    LargePages::Reserve(*items, count_ + 1);
    for (std::size_t j = 1; j <= count_; ++j) items->push_back(ObservationClass::Constructor());
    items_ = std::move(items);
}
