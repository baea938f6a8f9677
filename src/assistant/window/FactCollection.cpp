/*
 * Turns the variables of one data set into functions of the fact table, keyed by the names of the
 * rows. CollectData first reads the row names, without which nothing can be collected, then passes
 * them to a collector for each categorical variable and after those for each numeric one. Both
 * collectors build a list of names, a matching list of values and a list of names for each level
 * or band, and hand them to AddFunction, which does the appending. The data set's lists are used
 * from 1, so their size is one more than their count.
 */
#include "assistant/window/FactCollection.h"

#include "assistant/DataRules.h"
#include "model/DataModel.h"
#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Clustering.h"

#include <QString>

#include <memory>

using Arrays::At;

namespace FactCollection {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// Each level gets a list object of its own, so that the collectors can append through the pointer
// and a level without rows keeps an empty list.
std::shared_ptr<StringVectors> EmptySubsets(int n)
{
    auto subsets = std::make_shared<StringVectors>(n);
    for (int m = 1; m <= n; ++m) subsets->Vector[static_cast<std::size_t>(m)] = std::make_shared<StringVector>();
    return subsets;
}

void AddFunction(Assistant::DataRules& facts, const std::string& name, bool categorical, StringVector names,
                 StringVector values, std::shared_ptr<StringVectors> subsets, std::shared_ptr<Clustering> bands)
{
    // The six lists run in parallel: a function's number is its position in each of them, so all
    // must grow here by exactly one entry, a null one where a categorical variable has no bands.
    facts.Functions.push_back(name);
    facts.Categorical.push_back(categorical);
    facts.Names.push_back(std::move(names));
    facts.Values.push_back(std::move(values));
    facts.Subsets.push_back(std::move(subsets));
    facts.Clusters.push_back(std::move(bands));
}

// A categorical variable: its cell texts as values and its levels as subsets. A row outside
// the slice has no level code, so it joins the subset of its level found by its label.
void CollectCategorical(Assistant::DataRules& facts, const DataModel& data, int i, const std::vector<std::string>& rowNames)
{
    const int levels = data.Groups()[At(i)];
    auto subsets = EmptySubsets(levels);
    for (int m = 1; m <= levels; ++m) subsets->Name[At(m)] = Utf8(data.Group()[At(i)].Name[At(m)]);
    StringVector names, values;
    for (int j = 1; j <= data.Observations(); ++j) {
        const QString& cell = data.Categorical()[At(i)][At(j)];
        const std::string& name = rowNames[At(j)];
        // Names and values grow together, so that an entry of one belongs to the same entry of the
        // other; a row lacking either is left out of both.
        if (cell.isEmpty() || name.empty()) continue;
        names.Name.push_back(name);
        values.Name.push_back(Utf8(cell));
        int level = data.Code()[At(i)][At(j)];
        if (level < 1 || level > levels) level = data.GroupID(i, cell);
        // A cell whose level is still not found stays in names and values but joins no subset.
        if (level >= 1) subsets->Vector[At(level)]->Name.push_back(name);
    }
    AddFunction(facts, Utf8(data.CategoricalVariable()[At(i)].toLower()), true, std::move(names), std::move(values),
                std::move(subsets), nullptr);
}

// A numeric variable: five bands fitted on its present values inside the slice, every named
// row with a value banded by them. Without a value in the slice there are no bands, and the
// variable gives no function.
void CollectNumeric(Assistant::DataRules& facts, const DataModel& data, int i, const std::vector<std::string>& rowNames,
                    Numerics::Doubles& working)
{
    working = Extraction::Numerical(data, i, QString()).Values;
    // Position 0 holds no value, so a size of 1 means there is nothing to fit.
    if (working.size() < 2) return;
    auto bands = std::make_shared<Clustering>(Numerics::KMeans(working, 5));
    const std::string f = Utf8(data.ContinuousVariable()[At(i)].toLower());
    auto subsets = EmptySubsets(5);
    for (int m = 1; m <= 5; ++m) subsets->Name[At(m)] = Assistant::DataRules::Category(f, m);
    StringVector names, values;
    for (int j = 1; j <= data.Observations(); ++j) {
        const std::string& name = rowNames[At(j)];
        if (!data.Present()[At(i)][At(j)] || name.empty()) continue;
        // The bands were fitted on the slice but also place rows outside it. A row in band 2 gets
        // Category(f, 2) as its value and joins subset 2, which bears that same text as its name.
        const int band = bands->Category(data.Continuous()[At(i)][At(j)]);
        names.Name.push_back(name);
        values.Name.push_back(Assistant::DataRules::Category(f, band));
        subsets->Vector[At(band)]->Name.push_back(name);
    }
    AddFunction(facts, f, false, std::move(names), std::move(values), std::move(subsets), std::move(bands));
}

} // namespace

void CollectData(Assistant::DataRules& facts, const DataModel& data, const QString& title,
                 const std::function<void(const std::string&)>& log)
{
    log("Collected data from " + Utf8(title));
    const int nameVariable = data.CategoricalID(QStringLiteral("Name"));
    if (nameVariable == 0) {
        log("No names in " + Utf8(title));
        return;
    }
    std::vector<std::string> rowNames(At(data.Observations()) + 1);
    for (int j = 1; j <= data.Observations(); ++j) rowNames[At(j)] = Utf8(data.Categorical()[At(nameVariable)][At(j)]);

    const int categorical = static_cast<int>(data.CategoricalVariable().size()) - 1;
    for (int i = 1; i <= categorical; ++i) {
        // The name variable is the key of the other functions and not a function itself; it gives
        // the list of all names instead.
        if (data.CategoricalVariable()[At(i)].toLower() == u"name") {
            StringVector all;
            for (int j = 1; j <= data.Observations(); ++j)
                if (!rowNames[At(j)].empty()) all.Name.push_back(rowNames[At(j)]);
            facts.AllNames = std::move(all);
            continue;
        }
        CollectCategorical(facts, data, i, rowNames);
    }
    Numerics::Doubles working;
    const int numeric = static_cast<int>(data.ContinuousVariable().size()) - 1;
    for (int i = 1; i <= numeric; ++i) CollectNumeric(facts, data, i, rowNames, working);
}

} // namespace FactCollection
