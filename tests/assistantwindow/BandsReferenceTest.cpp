// The five bands of a numeric variable against R's Lloyd k-means with five passes from the
// same starting means (tests/fixtures/assistantwindow/bands.R wrote bands.txt): ties, an
// organ pipe, values on a large offset and unsorted values.
#include "assistant/DataRules.h"
#include "assistant/window/FactCollection.h"
#include "data/DataWindow.h"
#include "numerics/Clustering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One record of the fixture. Here means counts from 0, whereas the fitted means it is compared
// with start at 1.
struct Shape {
    std::string name;
    std::vector<std::string> values;
    std::vector<double> means;
    std::vector<int> bands;
};

// Splits at white space and stops at the first item that does not read as a T, so a malformed
// number shortens the list without an error.
template <class T>
std::vector<T> Items(const std::string& line)
{
    std::istringstream in(line);
    std::vector<T> items;
    for (T item; in >> item;) items.push_back(item);
    return items;
}

std::vector<Shape> Shapes()
{
    std::ifstream file(TAVRIN_FIXTURES "/assistantwindow/bands.txt");
    std::vector<Shape> shapes;
    // A record is four lines; one cut short at the end of the file is dropped.
    for (std::string name, values, means, bands;
         std::getline(file, name) && std::getline(file, values) && std::getline(file, means) && std::getline(file, bands);)
        shapes.push_back({name, Items<std::string>(values), Items<double>(means), Items<int>(bands)});
    return shapes;
}

TEST(BandsReference, TheBandsOfANumericVariableAreThoseOfR)
{
    const std::vector<Shape> shapes = Shapes();
    // A fixture that cannot be opened gives no shapes, and the loop below would then pass without
    // checking anything.
    ASSERT_EQ(shapes.size(), 4u);
    for (const Shape& shape : shapes) {
        QString text = QStringLiteral("Name\tx\n");
        // Every row gets a name, C1 onwards, since a row without one enters no facts and would
        // shift the values against the bands.
        for (std::size_t i = 0; i < shape.values.size(); ++i)
            text += QStringLiteral("C%1\t%2\n").arg(i + 1).arg(QString::fromStdString(shape.values[i]));
        DataWindow data;
        data.ImportData(text);
        Assistant::DataRules facts;
        FactCollection::CollectData(facts, data.Model(), QStringLiteral("Shape"), [](const std::string&) {});
        ASSERT_EQ(facts.NumberOfFunctions(), 1) << shape.name;
        const std::vector<double>& means = facts.Clusters[1]->Means;
        // Slot 0 is unused, hence six entries for five bands.
        ASSERT_EQ(means.size(), 6u) << shape.name;
        // The tolerance is relative: a mean of 1000000 may differ by 8e-9, and a mean of 0 must
        // match exactly.
        for (std::size_t m = 1; m <= 5; ++m)
            EXPECT_NEAR(means[m], shape.means[m - 1], 1e-15 * std::abs(shape.means[m - 1]) * 8) << shape.name << " band " << m;
        const StringVector& values = facts.Values[1];
        ASSERT_EQ(values.Number(), static_cast<int>(shape.bands.size())) << shape.name;
        for (std::size_t i = 0; i < shape.bands.size(); ++i)
            EXPECT_EQ(values.Name[i + 1], Assistant::DataRules::Category("x", shape.bands[i])) << shape.name << " case " << i + 1;
    }
}

} // namespace
