#pragma once
// The terms of a regression model over one data window's variables: the constant, numeric
// variables, indicators of single levels ("Sex:Male"), squares and two-factor interactions.
// Each term is a product of one or two factors; a factor is a variable index (categorical
// or numeric), a categorical flag and the level code it indicates (0 for none).
#include "numerics/BooleanVector.h"
#include "numerics/IntegerVector.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class DataModel;

class ModelClass {
public:
    std::vector<int> Index{0};
    std::vector<IntegerVector> Variable{IntegerVector()};
    int Interactions = 0;
    int Mains = 0;
    std::vector<BooleanVector> Categorical{BooleanVector()};
    int Variables = 0;
    std::vector<IntegerVector> Code{IntegerVector()};

    // The terms by name, each name looked up among data's variables.
    void AddSingle(const DataModel& data, const QString& name, bool categorical);
    void AddIndex(int number);
    void AddInteraction(const DataModel& data, const QString& name1, const QString& name2, bool categorical1,
                        bool categorical2);
    void AddSquare(const DataModel& data, const QString& name, bool categorical);
    // Resolves a term name among data's variables: "Constant" gives 0; a numeric name its numeric index; a
    // categorical name its categorical index, and after a ":" the level whose label equals
    // the rest (code keeps its value when none does). A name that is no variable gives 0.
    static void GetID(const DataModel& data, const QString& name, bool categorical, int& id, int& code);
};

class Matrix;

namespace ModelTerms {

class DesignData;

// The model of the ticked rows of a term list (row texts in order, row 0 "Constant"): a
// text with "*" is the product of the names before and after it, one with "^" the square
// of the name before it, row 0 the constant, any other text a single term; each name is
// categorical when the data treat it (up to its ":") as categorical.
ModelClass FromTerms(const DataModel& data, const std::vector<QString>& rows, const std::vector<bool>& ticked);

// A model's design data: the matrix, with one row per term and one column per observation
// used (none when no observation is used), and the observation of each column. It reads
// as the matrix it holds.
struct Design {
    std::unique_ptr<Matrix> Terms;
    std::vector<int> Cases{0}; // Cases(c): the observation of column c, from index 1
    explicit operator bool() const { return Terms != nullptr; }
    const Matrix& operator*() const { return *Terms; }
    const Matrix* operator->() const { return Terms.get(); }
};

// The design data of a model: the observations inside the slice whose response passes
// responseOkay(j) and on which every factor naming a variable has a value (a categorical
// one a level), in turn. Read from data's own arrays, or from those a DesignData holds
// (which must be those of model's variables); once stop holds true, the work ends within a
// block of observations and gives no design.
Design DesignMatrix(const ModelClass& model, const DataModel& data, const std::function<bool(int j)>& responseOkay);
Design DesignMatrix(const ModelClass& model, const DesignData& data, const std::function<bool(int j)>& responseOkay,
                    const std::atomic<bool>* stop = nullptr);

} // namespace ModelTerms
