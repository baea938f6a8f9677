/*
 * Makes the two results without data: a refusal with its reason, and a stop.
 */
#include "formats/ForeignRead.h"

namespace ForeignRead {

Result Refused(const QString& reason)
{
    Result table;
    table.Refusal = reason;
    return table;
}

Result Stopped()
{
    Result table;
    table.Stopped = true;
    return table;
}

} // namespace ForeignRead
