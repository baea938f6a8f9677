#pragma once
// Puts the body of the generator's printed statistical table on the clipboard as plain text.
#include <string_view>

namespace StatisticalTables {
// The table the key names; the empty text for any other key.
void MakeTable(std::string_view key);
void MakeTable(); // the default table
} // namespace StatisticalTables
