/*
 * Reads a fixture into rows of whitespace-separated words, which the tests pick by position and
 * convert themselves.
 */
#include "DemoWindowHarness.h"

#include <fstream>
#include <sstream>

namespace DemosTest {

std::vector<std::vector<std::string>> FixtureLines(const char* name)
{
    std::ifstream file(std::string(TAVRIN_FIXTURES) + "/demos/" + name);
    // A missing file fails the test but does not stop it: the caller gets no rows.
    EXPECT_TRUE(file.good()) << name;
    std::vector<std::vector<std::string>> lines;
    std::string line;
    while (std::getline(file, line)) {
        // Only a '#' in the first column marks a comment.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string word; words >> word;) fields.push_back(word);
        lines.push_back(std::move(fields));
    }
    return lines;
}

} // namespace DemosTest
