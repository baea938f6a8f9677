// The logistic fit, its report and its intervals on real data, held against R's glm
// (tests/fixtures/analyses/logistic/make-logistic-reference.R): mtcars with the response
// am == "auto", on terms built as the window builds them.
#include "analyses/LogisticFit.h"
#include "common/DataWindowAccess.h"
#include "analyses/LogisticIntervals.h"
#include "analyses/ReportNumbers.h"
#include "analyses/ModelTermList.h"
#include "model/ModelFactors.h"
#include "numerics/Arrays.h"
#include "numerics/Matrix.h"

#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using Arrays::At;

namespace {

using AnalysesTest::Shown;

const char* const kReference = "logistic/logistic-reference.txt";
const char* const kShown = "logistic/logistic-shown.txt";

double R(const std::string& key) { return AnalysesTest::Frozen(kReference, key); }
// R's value under the key as the report must write it, by the display rule of its cell
// (written beside the reference file by its R script, never by the program's formatters).
QString Text(const std::string& key, Shown rule = Shown::Sig4, const char* file = kShown)
{
    return AnalysesTest::FrozenText(file, key, rule);
}

// One fit of a response (am unless named; its first level the success) on the ticked rows
// of a terms list, with the data it was made from.
struct Fitted {
    std::unique_ptr<DataWindow> data;
    QString response;
    ModelTermList terms;
    std::vector<int> rows{0}; // the list row of each term, from index 1
    ModelTerms::Design design;
    std::vector<double> y{0.0};
    Logistic::FitReport report;

    explicit Fitted(const char* file = "logistic/mtcars-logistic.txt", const char* responseName = "am")
        : data(AnalysesTest::DataFromFixture(file)), response(QString::fromLatin1(responseName))
    {
        terms.Build(data->Model(), data->Model().VariableID(response));
    }

    int Row(const char* text) const
    {
        const int r = terms.Find(QString::fromLatin1(text));
        EXPECT_GE(r, 0) << text;
        return r;
    }

    void Fit(const std::vector<int>& ticked, const std::optional<Logistic::PreviousFit>& previous = {})
    {
        std::vector<FactorTerm> model{{0, {}}};
        std::vector<QString> names{QStringLiteral("Constant")};
        for (int r : ticked) {
            model.push_back({r, terms.Row(r).Factors});
            names.push_back(terms.Row(r).Text);
        }
        for (const FactorTerm& term : model) rows.push_back(term.Row);
        const int g = data->Model().CategoricalID(response);
        design = ModelTerms::DesignMatrix(*ModelTerms::FromFactors(data->Model(), model), data->Model(), [](int) { return true; });
        ASSERT_TRUE(design);
        for (int i = 1; i <= design->Columns; ++i) y.push_back(data->Model().Code()[At(g)][At(design.Cases[At(i)])] == 1 ? 1.0 : 0.0);
        report = Logistic::Fit(*design, y, names, true, previous, Key());
    }

    Logistic::FitKey Key() const
    {
        Logistic::FitKey key{1, 1, {design.Cases.begin() + 1, design.Cases.end()}, {}};
        for (int t = 1; t <= UBound(rows); ++t) key.Terms.push_back(terms.Row(rows[At(t)]).Text);
        return key;
    }

    std::vector<double> Values() const
    {
        std::vector<double> x{0.0};
        for (int t = 1; t <= UBound(rows); ++t) x.push_back(terms.Row(rows[At(t)]).Number);
        return x;
    }

    QStringList Lines() const { return report.Text.split(u'\n', Qt::SkipEmptyParts); }
};

// Relative agreement with a frozen value, to the precision the QR fit keeps.
void ExpectClose(double value, double reference, double relative, const std::string& what)
{
    EXPECT_NEAR(value, reference, relative * std::max(std::abs(reference), 1e-300)) << what;
}

void ExpectTermsMatch(const Fitted& fit, const std::string& key, double relative, const char* file = kReference,
                      const char* shown = kShown)
{
    const auto R = [file](const std::string& k) { return AnalysesTest::Frozen(file, k); };
    const auto T = [shown](const std::string& k, Shown rule = Shown::Sig4) { return Text(k, rule, shown); };
    ASSERT_EQ(fit.report.Result, Logistic::Outcome::Fitted) << key << ": " << fit.report.Text.toStdString();
    for (int k = 1; k <= fit.design->Rows; ++k) {
        const std::string t = std::to_string(k);
        if (fit.report.Solution.IsAliased(k)) {
            // Left out of the fit where R gives NA: the row names the term and nothing else.
            EXPECT_EQ(R(key + ".aliased" + t), 1) << key << t;
            for (int c = 1; c <= 4; ++c) EXPECT_EQ(fit.report.Wald.Text(k - 1, c), "") << key << t;
            continue;
        }
        ExpectClose(fit.report.Solution.Estimate.Element[At(k)], R(key + ".b" + t), relative, key + " estimate " + t);
        ExpectClose(std::sqrt(fit.report.Solution.Covariance.Cell(k, k)), R(key + ".se" + t), relative, key + " SE " + t);
        // The printed cells read as R's values do.
        EXPECT_EQ(fit.report.Wald.Text(k - 1, 1), T(key + ".b" + t)) << key << t;
        EXPECT_EQ(fit.report.Wald.Text(k - 1, 2), T(key + ".se" + t)) << key << t;
        EXPECT_EQ(fit.report.Wald.Text(k - 1, 3), T(key + ".z" + t)) << key << t;
        EXPECT_EQ(fit.report.Wald.Text(k - 1, 4), T(key + ".p" + t, Shown::PValueTable)) << key << t;
    }
    ExpectClose(fit.report.LogLikelihood, R(key + ".loglik"), 1e-12, key + " log L");
    EXPECT_EQ(fit.Lines().value(0), QStringLiteral("Likelihood = ") + T(key + ".loglik")) << key;
    if (fit.design->Rows > 1)
        EXPECT_EQ(fit.Lines().value(1), QStringLiteral("Likelihood ratio (from constant model) = ") + T(key + ".lr") +
                                            QStringLiteral(", P") + AnalysesTest::PEquals(shown, key + ".lrp"))
            << key;
}

TEST(LogisticFit, EstimatesTestsAndLikelihoodAgreeWithR)
{
    struct Case {
        const char* key;
        std::vector<const char*> terms;
    };
    for (const Case& c : std::vector<Case>{{"wt", {"wt"}},
                                           {"hp", {"hp"}},
                                           {"both", {"wt", "hp"}},
                                           {"cyl", {"cyl:c8", "cyl:c4"}},
                                           {"wtk", {"wtk"}}}) {
        Fitted fit;
        std::vector<int> rows;
        for (const char* t : c.terms) rows.push_back(fit.Row(t));
        fit.Fit(rows);
        ExpectTermsMatch(fit, c.key, 1e-9);
    }
}

// The fit in numbers comes first, no text in it: R's estimates, tests and likelihood ratio,
// the score test of one term; the report is those numbers written, the same to the byte.
TEST(LogisticFit, ComputesItsNumbersBeforeAnyText)
{
    Fitted fit;
    fit.Fit({fit.Row("wt")});
    const Logistic::FitResult result = Logistic::Compute(*fit.design, fit.y, true, std::nullopt, fit.Key());
    ASSERT_EQ(result.Result, Logistic::Outcome::Fitted);
    ASSERT_EQ(result.Terms.size(), 2u);
    for (int k = 1; k <= 2; ++k) {
        const std::string t = std::to_string(k);
        ASSERT_TRUE(result.Terms[At(k - 1)]) << t;
        const Logistic::WaldTerm& term = *result.Terms[At(k - 1)];
        ExpectClose(term.Estimate, R("wt.b" + t), 1e-9, "estimate " + t);
        ExpectClose(term.StandardError, R("wt.se" + t), 1e-9, "SE " + t);
        ExpectClose(term.Z, R("wt.z" + t), 1e-9, "z " + t);
    }
    EXPECT_EQ(result.Rank, 2);
    ExpectClose(result.LogLikelihood, R("wt.loglik"), 1e-12, "log L");
    ASSERT_TRUE(result.FromConstant);
    ExpectClose(result.FromConstant->Value, R("wt.lr"), 1e-10, "likelihood ratio");
    ASSERT_TRUE(result.Score);
    // R's score statistic comes from its own iterated fit of the constant model: the two
    // agree to some 3e-9.
    ExpectClose(result.Score->Value, R("wt.score"), 1e-8, "score");
    EXPECT_FALSE(result.FromPrevious); // no earlier fit

    std::vector<QString> names{QStringLiteral("Constant"), QStringLiteral("wt")};
    const Logistic::FitReport report = Logistic::Format(result, names);
    EXPECT_EQ(report.Text, fit.report.Text);
    EXPECT_EQ(report.Estimates, fit.report.Estimates);
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(report.Wald.Text(row, c), fit.report.Wald.Text(row, c)) << row << c;
}

// infert (tests/fixtures/analyses/logistic/make-logistic-limits.R): control on education,
// a factor of three levels whose least frequent, 0-5yrs, is the reference, and the counts of
// spontaneous and induced abortions.
TEST(LogisticFit, InfertWithAFactorOfThreeLevelsAgreesWithR)
{
    Fitted fit("logistic/infert.txt", "outcome");
    EXPECT_EQ(fit.terms.Row(fit.Row("education:6-11yrs")).Text, "education:6-11yrs");
    EXPECT_LT(fit.terms.Find(QStringLiteral("education:0-5yrs")), 0);
    fit.Fit({fit.Row("education:6-11yrs"), fit.Row("education:12+ yrs"), fit.Row("spontaneous"), fit.Row("induced")});
    ExpectTermsMatch(fit, "infert", 1e-9, "logistic/logistic-limits-reference.txt", "logistic/logistic-limits-shown.txt");
}

TEST(LogisticFit, AShiftOfXLeavesSlopeAndStandardErrorAsTheyAre)
{
    // wtm is wt + 1e5, where glm's own standard errors drift: the slope, its standard error
    // and the likelihood stay those of wt, the intercept moves by 1e5 slopes.
    Fitted fit;
    fit.Fit({fit.Row("wtm")});
    ASSERT_EQ(fit.report.Result, Logistic::Outcome::Fitted);
    const auto& b = fit.report.Solution.Estimate.Element;
    ExpectClose(b[2], R("wt.b2"), 1e-10, "slope");
    ExpectClose(std::sqrt(fit.report.Solution.Covariance.Cell(2, 2)), R("wt.se2"), 1e-10, "slope SE");
    ExpectClose(b[1], R("wt.b1") - 1e5 * R("wt.b2"), 1e-10, "intercept");
    // Each linear predictor cancels terms of 4e5, whose last bits (6e-11) move log L by up
    // to about 1e-10: which of the converged iterates the fit ends on decides those bits.
    ExpectClose(fit.report.LogLikelihood, R("wt.loglik"), 1e-11, "log L");
    EXPECT_EQ(fit.report.Wald.Text(1, 1), Text("wt.b2"));
    EXPECT_EQ(fit.report.Wald.Text(1, 2), Text("wt.se2"));
    EXPECT_EQ(fit.report.Wald.Text(1, 3), Text("wt.z2"));
    // At the mean the log-odds and its standard error are those of wt at its mean; x' C x
    // cancels terms of 1e10 down to 0.36 there, so its standard error keeps six figures.
    const Graphs::LogOdds at = Logistic::LogOddsAt(fit.report.Solution, fit.Values());
    ExpectClose(at.Eta, R("wt.eta"), 1e-9, "log-odds");
    ExpectClose(at.SE, R("wt.etase"), 1e-5, "log-odds SE");
}

TEST(LogisticFit, SquaresAndProductsAgreeWithR)
{
    Fitted square;
    const int wt = square.Row("wt");
    ASSERT_TRUE(square.terms.AddSquare(wt));
    square.Fit({wt, square.Row("wt^2")});
    ExpectTermsMatch(square, "square", 1e-8);

    Fitted product;
    ASSERT_TRUE(product.terms.AddProduct(product.Row("wt"), product.Row("hp")));
    product.Fit({product.Row("wt"), product.Row("hp"), product.Row("wt * hp")});
    ExpectTermsMatch(product, "inter", 1e-8);
}

TEST(LogisticFit, ScoreLineOnlyForOneTermAfterTheConstant)
{
    Fitted one;
    one.Fit({one.Row("wt")});
    ASSERT_EQ(one.Lines().size(), 3);
    EXPECT_EQ(one.Lines()[2], QStringLiteral("Score = ") + Text("wt.score") + QStringLiteral(", P") +
                                  AnalysesTest::PEquals(kShown, "wt.scorep"));
    Fitted two;
    two.Fit({two.Row("wt"), two.Row("hp")});
    EXPECT_EQ(two.Lines().size(), 2);
    Fitted constant;
    constant.Fit({});
    EXPECT_EQ(constant.Lines(), QStringList{QStringLiteral("Likelihood = ") + Text("null.loglik")});
    ExpectTermsMatch(constant, "null", 1e-12);
}

TEST(LogisticFit, RatioFromThePreviousModelOnlyAgainstANestedFit)
{
    Fitted wt;
    wt.Fit({wt.Row("wt")});
    const Logistic::PreviousFit previous{wt.Key(), wt.report.LogLikelihood, wt.report.Rank};

    Fitted both;
    both.Fit({both.Row("wt"), both.Row("hp")}, previous);
    ASSERT_EQ(both.Lines().size(), 3);
    EXPECT_EQ(both.Lines()[2], QStringLiteral("Likelihood ratio (from previous model) = ") + Text("both.prevlr") +
                                   QStringLiteral(", P") + AnalysesTest::PEquals(kShown, "both.prevp"));
    // From hp to wt + hp is nested too, with 1 df; from wt to hp alone is not, though its
    // likelihood is higher than the constant's.
    Fitted hp;
    hp.Fit({hp.Row("hp")}, previous);
    EXPECT_FALSE(hp.report.Text.contains(QStringLiteral("previous")));
    // From the constant (log L lower) to wt + hp: 2 df.
    Fitted constant;
    constant.Fit({});
    Fitted again;
    again.Fit({again.Row("wt"), again.Row("hp")},
              Logistic::PreviousFit{constant.Key(), constant.report.LogLikelihood, constant.report.Rank});
    ASSERT_EQ(again.Lines().size(), 3);
    EXPECT_EQ(again.Lines()[2], QStringLiteral("Likelihood ratio (from previous model) = ") + Text("both.lr") +
                                    QStringLiteral(", P") + AnalysesTest::PEquals(kShown, "both.lrp"));
    // The same terms on other observations (a slice) are not nested.
    Logistic::FitKey sliced = wt.Key();
    sliced.Observations.pop_back();
    EXPECT_FALSE(Logistic::Nested(sliced, both.Key()));
    Logistic::FitKey otherLevel = wt.Key();
    otherLevel.Success = 2;
    EXPECT_FALSE(Logistic::Nested(otherLevel, both.Key()));
    EXPECT_FALSE(Logistic::Nested(both.Key(), both.Key()));
}

TEST(LogisticFit, IntervalsAtFullPrecisionValuesAgreeWithR)
{
    struct Case {
        const char* key;
        std::vector<const char*> terms;
        bool square;
    };
    for (const Case& c : std::vector<Case>{{"null", {}, false},
                                           {"wt", {"wt"}, false},
                                           {"both", {"wt", "hp"}, false},
                                           {"square", {"wt", "wt^2"}, true},
                                           {"wtk", {"wtk"}, false}}) {
        Fitted fit;
        if (c.square) fit.terms.AddSquare(fit.Row("wt"));
        std::vector<int> rows;
        for (const char* t : c.terms) rows.push_back(fit.Row(t));
        fit.Fit(rows);
        ASSERT_TRUE(fit.report.Result == Logistic::Outcome::Fitted);
        const Graphs::LogOdds at = Logistic::LogOddsAt(fit.report.Solution, fit.Values());
        ExpectClose(at.Eta, R(std::string(c.key) + ".eta"), 1e-9, c.key);
        ExpectClose(at.SE, R(std::string(c.key) + ".etase"), 1e-9, c.key);
    }
    // The mean shows rounded (3.217) but counts in full.
    Fitted wt;
    EXPECT_EQ(wt.terms.Row(wt.Row("wt")).Value, "3.217");
    EXPECT_DOUBLE_EQ(wt.terms.Row(wt.Row("wt")).Number, R("mean.wt"));
}

TEST(LogisticFit, IntervalTableCarriesTheLogOddsLimitsThrough)
{
    Fitted wt;
    wt.Fit({wt.Row("wt")});
    wt.terms.SetValue(wt.Row("wt"), QStringLiteral("3"));
    const ReportTable table = Logistic::IntervalTable(Logistic::LogOddsAt(wt.report.Solution, wt.Values()), 0.05);
    // R's log-odds at wt = 3, its SE and limits eta -+ qnorm(0.975) se (make-logistic-reference.R),
    // their exponents and plogis, written by R with the display rules: four figures for the
    // log-odds and odds, four decimals for the probabilities.
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Text(0, 1), Text("wt.at3.eta"));
    EXPECT_EQ(table.Text(0, 2), Text("wt.at3.etase"));
    EXPECT_EQ(table.Text(0, 3), QStringLiteral("(%1, %2)").arg(Text("wt.at3.lower"), Text("wt.at3.upper")));
    EXPECT_EQ(table.Text(0, 3), "(-1.155, 1.218)");
    EXPECT_EQ(table.Text(1, 1), Text("wt.at3.odds"));
    EXPECT_EQ(table.Text(1, 2), QString());
    EXPECT_EQ(table.Text(1, 3), "(0.3150, 3.381)");
    EXPECT_EQ(table.Text(2, 1), "0.5079");
    EXPECT_EQ(table.Text(2, 3), "(0.2396, 0.7717)");
}

TEST(LogisticFit, SeparatedAndConstantDataGiveNoEstimates)
{
    // vs by cyl: no c8 car is straight, so the c8 estimate runs off (R stops near 32 with
    // a warning).
    Fitted separated("logistic/mtcars-logistic.txt", "vs");
    separated.Fit({separated.Row("cyl:c8"), separated.Row("cyl:c4")});
    EXPECT_EQ(separated.report.Result, Logistic::Outcome::NoEstimates);
    EXPECT_EQ(separated.report.Text, "Could not determine maximum likelihood estimates.");
    // All cars of one kind: the response is constant.
    std::vector<double> ones(static_cast<std::size_t>(33), 1.0);
    Matrix design(1, 32);
    for (int i = 1; i <= 32; ++i) design.Cell(1, i) = 1;
    EXPECT_EQ(Logistic::Fit(design, ones, {}, true, std::nullopt, {}).Text, "Response is constant.");
}

// A term the terms before it determine is named and left out, as R's glm gives it NA, and
// the rest fit as they do without it: the same estimates, likelihood and degrees of freedom.
TEST(LogisticFit, ARedundantTermIsNamedAndTheRestFitAsWithoutIt)
{
    struct Case {
        const char* what;
        std::vector<const char*> kept;
        const char* redundant;
        bool c4WithoutMpg = false;
    };
    for (const Case& c : std::vector<Case>{
             {"two levels of one variable multiplied, a column of zeros", {"mpg"}, "cyl:c8 * cyl:c4"},
             {"a level whose rows all lack a kept term's value", {"mpg"}, "cyl:c4", true},
         }) {
        const auto fit = [&](bool withRedundant) {
            auto f = std::make_unique<Fitted>("logistic/mtcars-logistic.txt", "vs");
            EXPECT_TRUE(f->terms.AddProduct(f->Row("cyl:c8"), f->Row("cyl:c4")));
            // The c4 cars' mpg typed away: their indicator is a column of zeros in the rows used.
            const int cyl = f->data->Model().CategoricalID(QStringLiteral("cyl"));
            const int mpg = f->data->Model().VariableID(QStringLiteral("mpg"));
            for (int j = 1; c.c4WithoutMpg && j <= f->data->Model().Observations(); ++j)
                if (f->data->Model().Categorical()[At(cyl)][At(j)] == u"c4") DataWindow::Access{*f->data}.Edit(j - 1, mpg - 1, QString());
            std::vector<int> rows;
            for (const char* term : c.kept) rows.push_back(f->Row(term));
            if (withRedundant) rows.push_back(f->Row(c.redundant));
            f->Fit(rows);
            return f;
        };
        const auto with = fit(true), without = fit(false);
        const Logistic::FitReport& report = with->report;
        ASSERT_EQ(report.Result, Logistic::Outcome::Fitted) << c.what << ": " << report.Text.toStdString();
        const int k = with->design->Rows;
        ASSERT_EQ(without->design->Rows, k - 1) << c.what;
        EXPECT_TRUE(report.Solution.IsAliased(k)) << c.what;
        EXPECT_EQ(report.Rank, k - 1) << c.what;
        EXPECT_EQ(report.Estimates.back(), "") << c.what;
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(report.Wald.Text(k - 1, j), "") << c.what;
        for (int t = 1; t < k; ++t) {
            ExpectClose(report.Solution.Estimate.Element[At(t)], without->report.Solution.Estimate.Element[At(t)], 1e-10,
                        std::string(c.what) + " estimate " + std::to_string(t));
            for (int j = 1; j <= 4; ++j) EXPECT_EQ(report.Wald.Text(t - 1, j), without->report.Wald.Text(t - 1, j)) << c.what;
        }
        ExpectClose(report.LogLikelihood, without->report.LogLikelihood, 1e-12, c.what);
        // The same lines, the ratio on the same degrees of freedom, then the term named.
        const QString name = with->terms.Row(with->rows.back()).Text;
        EXPECT_EQ(report.Text, without->report.Text + name + " is not estimable and is left out of the fit.\n") << c.what;
    }
}

// Two redundant terms of aliased.txt, against R's glm, which gives each NA: wt2 = 2 wt
// beside wt, and region:west beside hp, whose west rows all lack hp.
TEST(LogisticFit, ARedundantTermIsLeftOutAsRGivesItNA)
{
    const char* const reference = "logistic/aliased-reference.txt";
    struct Case {
        const char* key;
        std::vector<const char*> terms;
        const char* named;
    };
    for (const Case& c : std::vector<Case>{{"dup", {"wt", "wt2"}, "wt2"},
                                           {"drop", {"hp", "region:north", "region:south", "region:west"}, "region:west"}}) {
        Fitted fit("logistic/aliased.txt");
        std::vector<int> rows;
        for (const char* term : c.terms) rows.push_back(fit.Row(term));
        fit.Fit(rows);
        ExpectTermsMatch(fit, c.key, 1e-8, reference, "logistic/aliased-shown.txt");
        EXPECT_EQ(fit.report.Rank - 1, AnalysesTest::Frozen(reference, std::string(c.key) + ".lrdf")) << c.key;
        EXPECT_EQ(fit.Lines().back(), QString::fromLatin1(c.named) + " is not estimable and is left out of the fit.") << c.key;
    }
}

TEST(LogisticFit, LogLikelihoodStaysFiniteAtFittedProbabilitiesOfZeroAndOne)
{
    Matrix x(1, 4);
    for (int i = 1; i <= 4; ++i) x.Cell(1, i) = 1;
    DoubleVector b;
    b.Element = {0.0, 800.0}; // e^800 overflows, p rounds to 1: each success adds 0
    EXPECT_DOUBLE_EQ(Logistic::LogLikelihood(x, b, {0.0, 1.0, 1.0, 1.0, 0.0}), -800.0);
    b.Element = {0.0, -40.0};
    EXPECT_NEAR(Logistic::LogLikelihood(x, b, {0.0, 0.0, 0.0, 0.0, 1.0}), -40.0 - 3 * std::log1p(std::exp(-40.0)), 1e-12);
}

} // namespace

// One fit with its predictor moved by 1e6 to 2e9 (dates, seconds since 1970), reported as it
// is at offset 0: the slope's row and every line below the table are the same texts, and
// the constant is a - b c (R's glm at offset 0, tests/fixtures/numerics/make-logistic-offsets.R).
TEST(LogisticFit, APredictorFarFromZeroIsReportedAsNearZero)
{
    const std::vector<double> y{0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0,
                                1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    const std::vector<QString> names{QStringLiteral("Constant"), QStringLiteral("x")};
    const auto fit = [&](double c) {
        Matrix design(2, 40);
        for (int i = 1; i <= 40; ++i) {
            design.Cell(1, i) = 1.0;
            design.Cell(2, i) = i + c;
        }
        return Logistic::Fit(design, y, names, true, std::nullopt, {});
    };
    const Logistic::FitReport near = fit(0);
    ASSERT_EQ(near.Result, Logistic::Outcome::Fitted);
    ASSERT_EQ(near.Text.split(u'\n', Qt::SkipEmptyParts).size(), 3); // likelihood, ratio, score
    const double a = -5.5276904835238589, b = 0.29896745383512985;
    for (const double c : {1e6, 2e7, 1.7e9, 2e9}) {
        const Logistic::FitReport far = fit(c);
        ASSERT_EQ(far.Result, Logistic::Outcome::Fitted) << c << ": " << far.Text.toStdString();
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(far.Wald.Text(1, column), near.Wald.Text(1, column)) << c << " column " << column;
        EXPECT_EQ(far.Wald.Text(0, 1), Reports::Sig(a - b * c)) << c;
        EXPECT_EQ(far.Text, near.Text) << c;
        // The interval at x = c + 20 is the one at 20.
        const ReportTable shown = Logistic::IntervalTable(Logistic::LogOddsAt(far.Solution, {0, 1, c + 20}), 0.05);
        const ReportTable expected = Logistic::IntervalTable(Logistic::LogOddsAt(near.Solution, {0, 1, 20}), 0.05);
        for (int row = 0; row < 3; ++row)
            for (int column = 1; column < 4; ++column)
                EXPECT_EQ(shown.Text(row, column), expected.Text(row, column)) << c << " interval " << row << ", " << column;
    }
}
