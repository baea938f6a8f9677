#pragma once
// The description of a function of the fact table (a variable collected from a data
// window): its number of observations, the bands of a numeric one and the subset
// conjectures that predict it.
#include <string>
#include <string_view>
#include <vector>

namespace Assistant {
class Equations;
}

namespace Description {

// Empty for an entity word; "I don't know anything about X." for a name that is no
// function; otherwise one line for the count, one for the bands of a numeric function
// collected from a data window, and one for each subset conjecture about it.
std::string TellMeAbout(const Assistant::Equations& beliefs, std::string_view name);

// The position (from 1) of the element of the list (used from 1, at least one) nearest to
// x, the first of equally near ones.
int Category(const std::vector<double>& values, double x);

} // namespace Description
