/*
 * Turns a chosen set of numeric variables into principal components, a display table and a score
 * for each observation. PairCorrelations supplies the correlations, PrincipalComponents puts them
 * in a symmetric matrix and takes its eigensystem, and the resulting Components feed both
 * ComponentsTable and ComponentScores. Variables and components count from index 1, slot 0 being
 * filler. The b-th loading belongs to the b-th entry of vid, so scores need the vid the components
 * were computed from, and the table needs its ticked names in that same order.
 */
#include "analyses/PrincipalComponents.h"

#include "data/ColumnWriter.h"
#include "model/CountedExtraction.h"
#include "model/DataModel.h"
#include "model/PairSource.h"
#include "numerics/Arrays.h"
#include "numerics/CountedPairs.h"
#include "numerics/CountedValues.h"
#include "numerics/Descriptive.h"
#include "numerics/MarkedCorrelations.h"
#include "numerics/StringRoutines.h"
#include "numerics/SymmetricEigen.h"

#include <cmath>
#include <span>

using Arrays::At;

namespace Multivariate {

namespace {

// A correlation and the observations it rests on (a whole number).
struct Correlated {
    double Observations = 0;
    // Used only when Observations is at least 2; it may be non-finite for a constant variable.
    double R = 0;
};

// Each pair's correlation over the rows both have, in the order (1, 2), (1, 3), ...: with
// counts, each row as its count of observations (a row counted 0 left out).
std::vector<Correlated> PairCorrelations(const DataModel& data, const std::vector<int>& vid)
{
    const int d = UBound(vid);
    std::vector<Correlated> all;
    if (!data.Counted()) {
        // Every pair at once, in one pass over the rows.
        const Extraction::PairSource source(data, vid);
        // The filler element at index 0 keeps marked[a] in step with variable a; subspan(1) drops
        // it again before the matrix is computed.
        std::vector<Numerics::MarkedValues> marked(1);
        for (int a = 1; a <= d; ++a) marked.push_back(source.Marked(a));
        for (const Numerics::PairCorrelation& p : Numerics::MarkedCorrelationMatrix(std::span(marked).subspan(1)))
            all.push_back({static_cast<double>(p.Pairs), p.R});
        return all;
    }
    // The order must match the branch above, because the caller reads the list with a running
    // index: for d = 3 it is (1, 2), (1, 3), (2, 3).
    for (int a = 1; a < d; ++a)
        for (int b = a + 1; b <= d; ++b) {
            const Extraction::CountedBi counted =
                Extraction::WithCounts(data, Extraction::NumericalBi(data, vid[At(a)], vid[At(b)], 0, 0, QString(), QString()));
            const double observations = Numerics::Total(Numerics::CountedValues{counted.Pairs.X, counted.Pairs.Counts});
            // With fewer than two observations the 0.0 is a placeholder: PrincipalComponents skips
            // such a pair by its count.
            all.push_back({observations, observations >= 2 ? Numerics::CountedCorrelation(counted.Pairs) : 0.0});
        }
    return all;
}

} // namespace

std::optional<Components> PrincipalComponents(const DataModel& data, const std::vector<int>& vid)
{
    const int d = UBound(vid);
    if (d < 2) return std::nullopt;
    Matrix correlation(d, d);
    for (int a = 1; a <= d; ++a) correlation.Cell(a, a) = 1.0;
    int pairs = 0;
    const std::vector<Correlated> all = PairCorrelations(data, vid);
    std::size_t next = 0;
    for (int a = 1; a < d; ++a) {
        for (int b = a + 1; b <= d; ++b) {
            // The index advances before the skip below, so a pair that is passed over still uses
            // up its entry and later pairs stay aligned.
            const Correlated& p = all[next++];
            if (p.Observations < 2) continue;
            // Counts pairs with enough observations even when their correlation is undefined, so
            // constant variables alone do not make the result empty.
            ++pairs;
            // A constant variable has no correlation: it counts as uncorrelated, as a pair
            // without two observations does.
            correlation.Cell(a, b) = correlation.Cell(b, a) = std::isfinite(p.R) ? p.R : 0.0;
        }
    }
    if (pairs == 0) return std::nullopt;

    Components components;
    components.Count = d;
    const Numerics::SymmetricEigenSystem eigen = Numerics::SymmetricEigen(correlation);
    components.Eigenvalues = eigen.Values;
    components.Percent.resize(At(d + 1));
    // The eigenvalues sum to d, the trace: with d = 4 an eigenvalue of 2.2 gives 55 percent. A
    // matrix of pairwise correlations need not be positive semidefinite, so a small negative share
    // is possible.
    for (int a = 1; a <= d; ++a) components.Percent[At(a)] = 100 * components.Eigenvalues[At(a)] / d;
    const Matrix& vectors = eigen.Vectors;
    components.Loading.Redim(d, d);
    // The eigenvectors stand in the columns of the matrix, while Loading keeps one component per
    // row, hence the swapped indices.
    for (int a = 1; a <= d; ++a)
        for (int b = 1; b <= d; ++b) components.Loading(a, b) = vectors.Cell(b, a);
    return components;
}

// Finds the reason by elimination, so it is meaningful only once PrincipalComponents has returned
// nothing. Too few names is tested before too few ticks, since ticking more could not help there.
NoComponents WhyNoComponents(const std::vector<QString>& names, const std::vector<bool>& ticked)
{
    int count = 0;
    for (int i = 1; i <= UBound(ticked) && i <= UBound(names); ++i)
        if (ticked[At(i)]) ++count;
    if (UBound(names) < 2) return NoComponents::FewVariables;
    if (count < 2) return NoComponents::FewTicked;
    return NoComponents::NoSharedObservations;
}

QString NoComponentsSentence(NoComponents why)
{
    switch (why) {
    case NoComponents::FewVariables: return QStringLiteral("Principal components need two or more continuous variables.");
    case NoComponents::FewTicked: return QStringLiteral("Tick two or more variables to find their principal components.");
    case NoComponents::NoSharedObservations: break;
    }
    return QStringLiteral("No two of the ticked variables have two observations in common.");
}

ReportTable ComponentsTable(const std::vector<QString>& names, const std::vector<bool>& ticked,
                            const std::optional<Components>& components)
{
    ReportTable table;
    table.AddRow(QStringLiteral("Component"));
    table.AddRow(QStringLiteral("Variability"));
    table.AddRow(components ? QString() : NoComponentsSentence(WhyNoComponents(names, ticked)));
    // Three rows are already in place, so variable i lands in row FirstVariableRow + i - 1. Names
    // beyond the end of ticked show as unticked.
    for (int i = 1; i <= UBound(names); ++i) {
        const int row = table.AddRow(names[At(i)]);
        table.CellCheck(row, 0, i <= UBound(ticked) && ticked[At(i)]);
    }
    if (!components) return table;

    const int d = components->Count;
    // One column for the names and one per component; for d = 2 the widths become "80,1*,1*".
    table.ColumnCount = d + 1;
    QString widths = QStringLiteral("80");
    for (int a = 1; a <= d; ++a) {
        table.Cell(0, a, QStringLiteral("PC") + QString::number(a));
        table.Cell(1, a, QString::fromStdString(StringRoutines::Format(components->Percent[At(a)], "0.0")) + u'%');
        widths += QStringLiteral(",1*");
    }
    table.ColumnWidths = widths;
    // b numbers the ticked variables only, as the loadings do. With variables 1 and 3 ticked,
    // variable 3 has b = 2 and is written to row 5. Stopping at d keeps b within the loadings if
    // there are more ticks than components.
    int b = 0;
    for (int i = 1; i <= UBound(names) && b < d; ++i) {
        if (i > UBound(ticked) || !ticked[At(i)]) continue;
        ++b;
        for (int a = 1; a <= d; ++a)
            table.Cell(FirstVariableRow + i - 1, a,
                       QString::fromStdString(StringRoutines::SigFigs(components->Loading(a, b), 3)));
    }
    return table;
}

std::vector<std::vector<double>> ComponentScores(const DataModel& data, const std::vector<int>& vid,
                                                 const Components& components)
{
    const int d = components.Count;
    const int n = data.Observations();
    // Starting from NaN lets each early exit and skipped row below mean "no score" without further
    // work.
    std::vector<std::vector<double>> columns(At(d + 1), std::vector<double>(At(n), std::nan("")));
    if (UBound(vid) < d) return columns;
    std::vector<double> mean(At(d + 1)), sd(At(d + 1));
    bool spread = true;
    for (int m = 1; m <= d; ++m) {
        // Each row as its count of observations (1 each without counts).
        const Numerics::CountedValues values = Extraction::CountedNumerical(data, vid[At(m)], QString()).Sample;
        mean[At(m)] = Numerics::CountedMean(values);
        sd[At(m)] = Numerics::Total(values) >= 2 ? Numerics::CountedStandardDeviation(values) : 0.0;
        // The negated test also catches a NaN deviation, which a plain comparison with zero would
        // let through.
        if (!(sd[At(m)] > 0) || !std::isfinite(mean[At(m)])) spread = false;
    }
    // Without a spread to divide by there is no standardised value: the cells stay empty.
    if (!spread) return columns;
    for (int i = 1; i <= n; ++i) {
        bool complete = true;
        // Stops at the first missing value; one gap leaves the row without a score on every
        // component.
        for (int m = 1; m <= d && complete; ++m) complete = data.Present()[At(vid[At(m)])][At(i)];
        if (!complete) continue;
        for (int l = 1; l <= d; ++l) {
            // Loadings 0.6 and 0.8 with standardised values 1 and -0.5 give 0.6 - 0.4 = 0.2.
            double score = 0.0;
            for (int m = 1; m <= d; ++m)
                score += components.Loading(l, m) * (data.Continuous()[At(vid[At(m)])][At(i)] - mean[At(m)]) / sd[At(m)];
            // Sheet rows count from 0 here but from 1 in the data, hence i - 1.
            columns[At(l)][At(i - 1)] = score;
        }
    }
    return columns;
}

std::vector<QString> ScoreTexts(const std::vector<double>& scores)
{
    std::vector<QString> texts(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (!std::isnan(scores[i])) texts[i] = ColumnWriter::CarriedText(scores[i]);
    return texts;
}

} // namespace Multivariate
