#pragma once
// What the statistics window's popups choose, read once at the start of every refresh. The
// variables are the columns their popup items keep (not their headings, which may differ
// only in letter case or repeat); the By popup's first item stands for no By variable and
// the proportions popup's items for the total, the variable and the By variable by their
// places, so that a variable named "None" or "Total" is still the variable the user chose.
namespace Stats {

// The enumerations list their popups' items in order.
enum class Show { Count, Proportion, Odds };
// Where proportions and odds are taken: in the whole table, within each level of the
// variable (the rows) or within each level of the By variable (the columns). Nothing: the
// popup has no selection, and no proportion is shown.
enum class Within { Total, Variable, By, Nothing };
enum class Method { Covariance, Pearson, Spearman, Repeatability };

struct Choice {
    int Variable = 0;  // the variable's column (its index in the data window's Variable)
    bool NoBy = true;  // the By popup reads "None"
    int By = 0;        // the By variable's column when there is one
    Show ShowAs = Show::Count;
    Within WithinAs = Within::Total;
    Method Measure = Method::Pearson;
};

} // namespace Stats
