#pragma once
// A timed step lasts until the work it began beside its windows has ended and shown (a large
// picture rendering beside its canvas among it), the window thread waiting in its event loop
// meanwhile, as the user waits for what the step shows.
#include "beside/BesideWork.h"

#include <QCoreApplication>

namespace Bench {

inline void UntilBesideEnded()
{
    while (BesideWork::Pending() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace Bench
