#pragma once
// The alternative hypothesis of a test, in the order of the "Not equal", "Greater than",
// "Less than" popups; an unknown choice is read as Less.
namespace Inference {

enum class Alternative { NotEqual, Greater, Less };

} // namespace Inference
