#pragma once
// The table of facts about named cases (function, case, value), with the material from which
// rules are conjectured: the value classes of each collected function, the five-band
// partitions of numeric ones, the subset and function conjectures and the predicted facts.
#include "numerics/StringVector.h"
#include "numerics/StringVectors.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Clustering;

namespace Assistant {

class Term;

// One function, or a composition of functions, as its value for each case of AllNames.
struct FunctionValues {
    StringVector Values;
    std::string Name;
};

class DataRules {
public:
    // All arrays are used from index 1; element 0 exists and is ignored. Functions, Names and
    // Values run parallel over every function; Categorical, Clusters and Subsets describe only
    // the functions that collection from the data windows created (the first ones).
    std::vector<std::string> Functions = std::vector<std::string>(1);
    std::vector<StringVector> Values = std::vector<StringVector>(1);
    std::vector<StringVector> Names = std::vector<StringVector>(1);
    std::vector<std::shared_ptr<StringVectors>> Subsets = std::vector<std::shared_ptr<StringVectors>>(1);
    std::optional<StringVector> SConjectures;
    std::vector<bool> Categorical = std::vector<bool>(1);
    std::vector<std::shared_ptr<Clustering>> Clusters = std::vector<std::shared_ptr<Clustering>>(1);
    int Support = 0;
    std::optional<StringVector> FConjectures;
    std::optional<StringVector> AllNames;
    std::vector<FunctionValues> FValues = std::vector<FunctionValues>(1);
    std::optional<StringVector> Predictions;

    // The value of the term's function (all words but the last) for the case named by its
    // last word, from the facts alone; "" when there is none. The term has two or more words.
    std::string Reduce(const Term& term) const;
    // Makes the facts of this table copies of the other's; nothing else changes.
    void Copy(const DataRules& other);
    void SubsetConjectures();
    // Every item of a equals some item of b.
    static bool SubsetQ(const StringVector& a, const StringVector& b);
    // The value that a subset conjecture, or failing them a prediction, gives the term.
    std::string ConjectureReduce(const Term& term) const;
    std::string StringReduce(std::string_view f, std::string_view x) const;
    // Stores the fact "f X = v".
    void AddFromString(std::string_view text);
    // The band word k (1 to 5) of function f.
    static std::string Category(std::string_view f, int k);
    int FunctionID(std::string_view f) const;
    std::string DidoreviString() const;
    // One line per fact, "f X = v", each ended by CR.
    std::string ToString() const;
    void FunctionConjectures();
    void ComposeFunctions(int depth);
    int NameID(std::string_view x) const;
    StringVector Compose(std::string_view f, const StringVector& v) const;
    static int ValueSupport(const StringVector& a, const StringVector& b);
    void FunctionPredictions(const FunctionValues& f, const FunctionValues& g);

    int NumberOfFunctions() const;
    // The number of functions that have value classes (those collected from data windows).
    int CollectedFunctions() const;
};

} // namespace Assistant
