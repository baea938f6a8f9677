#pragma once
// The facts about named cases that one data set gives the assistant: every variable but the
// name becomes a function from case names to values (a categorical variable's cell texts, a
// numeric variable's band word from five-mean clustering), appended to a fact table.
#include <functional>
#include <string>

class DataModel;
class QString;

namespace Assistant {
class DataRules;
}

namespace FactCollection {

// Appends the data set's functions to the fact table and writes its log lines ("Collected
// data from " and, without a categorical variable "Name", "No names in ", each followed by
// the title).
void CollectData(Assistant::DataRules& facts, const DataModel& data, const QString& title,
                 const std::function<void(const std::string&)>& log);

} // namespace FactCollection
