#include "app/OpeningBeside.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

ForeignRead::SheetChoice OpeningBeside::OnThreadOf(QObject& context, ForeignRead::SheetChoice choose)
{
    if (!choose) return {};
    return [target = &context, choose = std::move(choose)](const QStringList& names) -> std::optional<int> {
        if (QThread::currentThread() == target->thread()) return choose(names);
        // The window thread never waits for a reading, so it answers; should context go
        // first, its pending call is let go and the reading goes on with no sheet chosen.
        std::optional<int> chosen;
        QMetaObject::invokeMethod(
            target, [&] { chosen = choose(names); }, Qt::BlockingQueuedConnection);
        return chosen;
    };
}
