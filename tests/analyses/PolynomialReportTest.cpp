// The regression window's computations against R: lm on cars by raw polynomials of degree 1
// to 4 and through the origin, on calendar years and on the predictor offset near 30000,
// with predict's intervals at a full-precision value (make-regression-reference.R).
#include "analyses/PolynomialReport.h"

#include "numerics/Arrays.h"
#include "numerics/Fits.h"

#include "DataFixtures.h"
#include "FrozenTexts.h"
#include "FrozenValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace Regression;
using AnalysesTest::Frozen;
using AnalysesTest::RegressionText;
using AnalysesTest::Shown;

namespace {

constexpr const char* kReference = "regression-reference.txt";

// Keys are built as the case's tag, a dot and the figure's name, such as "linear.b.1".
double R(const std::string& key) { return Frozen(kReference, key); }

// Column c (from 0) of cars.txt, from index 1.
std::vector<double> Cars(int c)
{
    // The filler at index 0 puts observation 1 at index 1, as the fits expect.
    std::vector<double> values{0.0};
    // Skipping empty parts keeps the newline at the end of the file from adding a row without
    // columns.
    const QStringList lines = AnalysesTest::FixtureText("cars.txt").split(u'\n', Qt::SkipEmptyParts);
    for (int i = 1; i < lines.size(); ++i) values.push_back(lines[i].split(u'\t')[c].toDouble());
    return values;
}

// One polynomial fit to compare with R. The tag is the prefix of its keys in the reference file
// and must match them exactly.
struct Case {
    const char* tag;
    PolynomialKind kind;
    int column;    // predictor column of cars.txt
    double at;     // where the prediction is checked
    // Relative, and used for the standard errors of the coefficients as well.
    double coefficientTolerance;
    // Relative, for the fitted value at the point and its standard error.
    double meanTolerance;
};

// Relative agreement, measured against the larger magnitude.
void Near(double ours, double theirs, double tolerance, const std::string& what)
{
    // The scale is the size of R's value. Where that is 0, the floor of 1e-300 takes over and ours
    // must be practically 0 too. A NaN from the fit fails, because no comparison with NaN holds.
    EXPECT_LE(std::fabs(ours - theirs), tolerance * std::max(std::fabs(theirs), 1e-300)) << what << ": " << ours << " vs " << theirs;
}

} // namespace

TEST(PolynomialReport, AgreesWithRToTheLastPrintedDigit)
{
    // Raw powers grow more collinear with the degree and with the distance of x from 0, so single
    // coefficients lose digits while the fitted value stays well determined: year2 allows 1e-6 for
    // its coefficients but 1e-11 for the mean.
    const Case cases[] = {
        {"linear", PolynomialKind::Linear, 0, 15.123456789, 1e-12, 1e-14},
        {"poly2", PolynomialKind::Quadratic, 0, 15.123456789, 1e-11, 1e-14},
        {"poly3", PolynomialKind::Cubic, 0, 15.123456789, 1e-10, 1e-14},
        {"poly4", PolynomialKind::Quartic, 0, 15.123456789, 1e-9, 1e-13},
        {"origin", PolynomialKind::Origin, 0, 15.123456789, 1e-12, 1e-14},
        {"far1", PolynomialKind::Linear, 3, 15.123456789 + 29990, 1e-9, 1e-12},
        {"year1", PolynomialKind::Linear, 2, 1985.5, 1e-10, 1e-13},
        {"year2", PolynomialKind::Quadratic, 2, 1985.5, 1e-6, 1e-11},
        {"year3", PolynomialKind::Cubic, 2, 1985.5, 1e-6, 1e-9},
        // Raw powers of x near 30000: R's QR leaves out the powers collinear within 1e-7, and
        // so does ours; the row of a power left out stays empty, as R shows NA.
        {"far2", PolynomialKind::Quadratic, 3, 15.123456789 + 29990, 1e-9, 1e-12},
        {"far3", PolynomialKind::Cubic, 3, 15.123456789 + 29990, 1e-6, 1e-8},
        {"far4", PolynomialKind::Quartic, 3, 15.123456789 + 29990, 1e-6, 1e-8},
    };
    const std::vector<double> dist = Cars(1);
    for (const Case& c : cases) {
        // Adds the tag to each failure, since all cases share the same checks.
        SCOPED_TRACE(c.tag);
        const std::string tag = c.tag;
        const std::vector<double> x = Cars(c.column);
        const auto fit = FitPolynomial(c.kind, x, dist);
        // A fatal check ends the whole test, so the cases after a failed fit are not run.
        ASSERT_TRUE(fit.has_value());
        // Counts the terms left out as well; they keep their place, and IsAliased tells them
        // apart.
        const int k = fit->Estimate.Number();
        for (int j = 1; j <= k; ++j) {
            const std::string i = std::to_string(j);
            // Fatal, because the next steps compare numbers that exist only if both sides leave
            // out the same terms.
            ASSERT_EQ(fit->IsAliased(j), R(tag + ".aliased." + i) != 0) << j;
            if (fit->IsAliased(j)) continue;
            Near(fit->Estimate.Element[j], R(tag + ".b." + i), c.coefficientTolerance, "b" + i);
            Near(fit->StandardError.Element[j], R(tag + ".se." + i), c.coefficientTolerance, "se" + i);
        }
        Near(fit->ResidualError, R(tag + ".s"), 1e-10, "s");
        // The standard error of the fitted mean, which summing x0' C x0 got wrong in the third
        // figure for a cubic in calendar years.
        Near(fit->ResidualError * std::sqrt(Numerics::PredictedError(c.at, *fit)), R(tag + ".at95.sem"), c.meanTolerance, "se.fit");
        Near(Numerics::Predicted(c.at, *fit), R(tag + ".at95.fit"), c.meanTolerance, "fit");
        // Whole numbers, so compared exactly. A power left out uses up no degree of freedom in R's
        // count.
        EXPECT_EQ(fit->DegreesOfFreedom, R(tag + ".df"));

        const PolynomialReport report = ReportPolynomial(*fit, dist, "dist", "x", 0.05);
        for (int j = 1; j <= k; ++j) {
            const std::string i = std::to_string(j);
            if (fit->IsAliased(j)) {
                // Here c is a column of the table and hides the case of the outer loop. Column 0,
                // the term's name, is not among the blank cells.
                for (int c = 1; c <= 5; ++c) EXPECT_EQ(report.Coefficients.Text(j, c), "");
                continue;
            }
            // Compared as text: R's figure is put in the form the report uses, so a difference in
            // rounding or in the number of digits fails even where the values agree closely.
            EXPECT_EQ(report.Coefficients.Text(j, 1), RegressionText(tag + ".b." + i));
            EXPECT_EQ(report.Coefficients.Text(j, 2), RegressionText(tag + ".se." + i));
            EXPECT_EQ(report.Coefficients.Text(j, 3), RegressionText(tag + ".t." + i, Shown::TwoDecimals));
            EXPECT_EQ(report.Coefficients.Text(j, 4), RegressionText(tag + ".p." + i, Shown::PValueTable));
        }
        EXPECT_EQ(report.ResidualError, "Residual error = " + RegressionText(tag + ".s"));
        EXPECT_EQ(report.RSquared, "R-squared = " + RegressionText(tag + ".r2", Shown::FourDecimals));
        // Row 1 is the model and row 2 the error; F and P stand in the model's row only.
        EXPECT_EQ(report.Anova.Text(1, 2), RegressionText(tag + ".SSR"));
        EXPECT_EQ(report.Anova.Text(2, 2), RegressionText(tag + ".SSE"));
        EXPECT_EQ(report.Anova.Text(1, 4), RegressionText(tag + ".F"));
        EXPECT_EQ(report.Anova.Text(1, 5), RegressionText(tag + ".FP", Shown::PValueTable));

        // The level picks the reference keys and the percent label, alpha drives the computation,
        // so the two must belong together: 99 with 0.01.
        for (const auto& [level, alpha] : {std::pair{95, 0.05}, std::pair{99, 0.01}}) {
            const std::string at = tag + ".at" + std::to_string(level);
            const QString text = PredictionText(*fit, c.at, "dist", alpha, QString::number(level) + u'%');
            const QString L = QString::number(level) + u'%';
            // The whole text is compared, so the order of the lines, the brackets and the final
            // newline count too. The fit and its standard error do not depend on the level but are
            // looked up under each level's keys.
            EXPECT_EQ(text, "dist = " + RegressionText(at + ".fit") + "\nSE Mean: " + RegressionText(at + ".sem") +
                                "\nSE Prediction: " + RegressionText(at + ".sep") + "\n" + L + " CI: (" +
                                RegressionText(at + ".cil") + "," + RegressionText(at + ".ciu") + ")\n" + L + " PI: (" +
                                RegressionText(at + ".pil") + "," + RegressionText(at + ".piu") + ")\n");
        }
    }
}

// The figures behind the four-figure cells, to the last digits of R's: summary(lm), anova,
// predict's intervals (regression-reference.txt) and confint's 95% intervals of the
// coefficients (frozen here from make-report-figures.R).
TEST(PolynomialReport, TheFiguresAgreeWithR)
{
    // Hides the Case above within this test: one tolerance serves all fits here, and R's
    // coefficient intervals come with the case instead of the reference file.
    struct Case {
        const char* tag;
        PolynomialKind kind;
        std::vector<Limits> intervals; // by coefficient, from 0
    };
    // Intervals stand in order of rising power. With an intercept the first is the constant's;
    // through the origin the slope's is the only one.
    const Case cases[] = {
        {"linear", PolynomialKind::Linear, {{-31.167849602388582, -3.9903401786332076}, {3.096964328140321, 4.76785319010785}}},
        {"origin", PolynomialKind::Origin, {{2.6250412307105284, 3.1932230571636753}}},
        {"poly2",
         PolynomialKind::Quadratic,
         {{-27.338152790871305, 32.278428361003904},
          {-3.1790360634136379, 5.0056112918988083},
          {-0.032751619978078461, 0.23267022411776622}}},
    };
    constexpr double tolerance = 1e-12; // relative
    const std::vector<double> speed = Cars(0), dist = Cars(1);
    const double at = 15.123456789;
    for (const Case& c : cases) {
        const std::string tag = c.tag;
        // Completes the key with the current case's tag and names it in a failure.
        const auto near = [&](double ours, const std::string& key) { Near(ours, R(tag + "." + key), tolerance, tag + "." + key); };
        const auto fit = FitPolynomial(c.kind, speed, dist);
        ASSERT_TRUE(fit) << tag;
        // Alpha 0.05 must stay in step with the 95% intervals frozen above.
        const PolynomialFigures figures = PolynomialOf(*fit, dist, 0.05);
        // Terms starts at index 1, so its upper bound is the number of coefficients: 1 through the
        // origin, 2 for the line, 3 for the quadratic.
        ASSERT_EQ(UBound(figures.Terms), static_cast<int>(c.intervals.size())) << tag;
        for (int j = 1; j <= UBound(figures.Terms); ++j) {
            const std::string i = std::to_string(j);
            const std::optional<TermFigures>& term = figures.Terms[static_cast<std::size_t>(j)];
            // A term, its test and its interval can each be absent; asserting all three first
            // keeps the reads below from dereferencing an empty optional.
            ASSERT_TRUE(term && term->Test && term->Interval) << tag << " " << j;
            near(term->Estimate, "b." + i);
            near(term->StandardError, "se." + i);
            near(term->Test->T, "t." + i);
            near(term->Test->P, "p." + i);
            // The frozen intervals count from 0, the terms from 1.
            const Limits& r = c.intervals[static_cast<std::size_t>(j - 1)];
            Near(term->Interval->Lower, r.Lower, tolerance, tag + " lower " + i);
            Near(term->Interval->Upper, r.Upper, tolerance, tag + " upper " + i);
        }
        near(figures.ResidualError, "s");
        EXPECT_EQ(figures.ErrorDf, R(tag + ".df")) << tag;
        // With an intercept the 50 observations leave 49 degrees of freedom about the mean, 1 + 48
        // for the line. Through the origin no mean is taken out, so all 50 remain, 1 + 49.
        EXPECT_EQ(figures.ModelDf + figures.ErrorDf, c.kind == PolynomialKind::Origin ? 50 : 49) << tag;
        near(figures.SSR, "SSR");
        near(figures.SSE, "SSE");
        // The reference has no total, so R's two sums are added.
        Near(figures.SST, R(tag + ".SSR") + R(tag + ".SSE"), tolerance, tag + ".SST");
        near(figures.RSquared, "r2");
        // The overall test is optional as well and must be present before F and P are read.
        ASSERT_TRUE(figures.Model) << tag;
        near(figures.Model->F, "F");
        near(figures.Model->P, "FP");

        for (const auto& [level, alpha] : {std::pair{95, 0.05}, std::pair{99, 0.01}}) {
            const std::string key = "at" + std::to_string(level) + ".";
            const PointPrediction prediction = PredictionOf(*fit, at, alpha);
            // Mean is the confidence interval of the fitted mean, Single the prediction interval
            // of one new observation; both must exist before their limits are read.
            ASSERT_TRUE(prediction.Mean && prediction.Single) << tag;
            near(prediction.Fitted, key + "fit");
            near(prediction.MeanError, key + "sem");
            // The error for a new observation adds the residual variance to that of the mean,
            // sep^2 = s^2 + sem^2, which makes Single wider than Mean.
            near(prediction.PredictionError, key + "sep");
            near(prediction.Mean->Lower, key + "cil");
            near(prediction.Mean->Upper, key + "ciu");
            near(prediction.Single->Lower, key + "pil");
            near(prediction.Single->Upper, key + "piu");
        }
    }
}
