#include "plots/qq/QuantilePlots.h"

#include "model/Extraction.h"
#include "numerics/Arrays.h"
#include "numerics/Descriptive.h"
#include "numerics/KolmogorovSmirnov.h"
#include "plot/Colours.h"
#include "plot/PlotClass.h"
#include "plots/qq/Samples.h"

#include <algorithm>

using Arrays::At;

namespace TwoSample {

void DrawQuantilePlot(PlotClass& plot, const DataModel& data, const Choice& choice)
{
    plot.Clear();
    plot.Frame = true;
    // Both axes span the whole variable inside the slice, every level included.
    const std::vector<double> all = Extraction::Numerical(data, choice.Variable, QString()).Values;
    if (UBound(all) < 1) return;
    plot.Xmin = plot.Ymin = Numerics::Minimum(all);
    plot.Xmax = plot.Ymax = Numerics::Maximum(all);
    const std::optional<SortedSamples> samples = TakeSamples(data, choice);
    if (!samples) return;
    AxesAndDiagonal(plot, choice);
    // Quantile pairs at (i - 0.5) / m of both samples, m the smaller size.
    const int m = std::min(samples->NX(), samples->NY());
    std::vector<double> qx{0.0}, qy{0.0};
    for (int i = 1; i <= m; ++i) {
        const double p = 100 * (i - 0.5) / m;
        qx.push_back(Numerics::Percentile(samples->X, p));
        qy.push_back(Numerics::Percentile(samples->Y, p));
    }
    for (int i = 1; i < m; ++i) plot.DrawClipLine(qx[At(i)], qy[At(i)], qx[At(i + 1)], qy[At(i + 1)]);
    if (plot.PointSize > 0)
        for (int i = 1; i <= m; ++i) plot.DrawPoint(qx[At(i)], qy[At(i)], 0);
}

void DrawRankPlot(PlotClass& plot, const DataModel& data, const Choice& choice, std::optional<double> alpha)
{
    plot.Clear();
    plot.Frame = true;
    const std::optional<SortedSamples> samples = TakeSamples(data, choice);
    if (!samples) return;
    const int nx = samples->NX();
    const int ny = samples->NY();
    plot.Xmin = 0;
    plot.Xmax = nx;
    plot.Ymin = 0;
    plot.Ymax = ny;
    AxesAndDiagonal(plot, choice);
    if (alpha) {
        // Where |x / nX - y / nY| <= d, d the critical distance at the level.
        const double d = Numerics::InverseKSTwo(nx, ny, 1 - *alpha);
        const double corners[][2] = {{0, d * ny}, {(1 - d) * nx, double(ny)}, {double(nx), double(ny)},
                                     {double(nx), (1 - d) * ny}, {d * nx, 0}, {0, 0}};
        std::vector<double> band{0.0};
        for (const auto& corner : corners) {
            band.push_back(plot.XTransform(corner[0]));
            band.push_back(plot.YTransform(corner[1]));
        }
        plot.SetColour(Graphs::VeryLight(Colours::Black));
        plot.FillPolygon(band);
        plot.SetColour(Colours::Black);
    }
    // The merged order: a value of X steps right, of Y up, a tie across the samples both.
    const std::vector<double>& x = samples->X;
    const std::vector<double>& y = samples->Y;
    int i = 0, j = 0;
    while (i < nx || j < ny) {
        int ni = i, nj = j;
        if (i == nx) ++nj;
        else if (j == ny) ++ni;
        else if (x[At(i + 1)] == y[At(j + 1)]) ++ni, ++nj;
        else if (x[At(i + 1)] < y[At(j + 1)]) ++ni;
        else ++nj;
        plot.DrawClipLine(i, j, ni, nj);
        i = ni;
        j = nj;
    }
}

} // namespace TwoSample
