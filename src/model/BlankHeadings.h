#pragma once
// The name a column without a heading takes: "X" and its column's number ("X2"), and where a
// heading holds that name already (compared without regard to case, as the variable popups
// find them) the first free suffix ".1", ".2", ... ("X2.1"); the other headings keep their
// own, wherever they stand.
#include <QString>

#include <cstddef>
#include <vector>

namespace BlankHeadings {

// Names every empty heading from index from on.
void Name(std::vector<QString>& headings, std::size_t from);

} // namespace BlankHeadings
