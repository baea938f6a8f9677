// Printing a plot: the printer dialog over the window, then the plot's shapes drawn at the
// top left of the page, one picture pixel to the point.
#include "plot/PictureCopy.h"

#include "plot/PictureRenderer.h"
#include "plot/PlotClass.h"
#include "plot/PrintDialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace {

class PlatformPrintDialog final : public PrintDialog {
public:
    bool Confirm(QPrinter& printer, QWidget* window) override
    {
        QPrintDialog dialog(&printer, window);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

PrintDialog& PrintDialog::Default()
{
    static PlatformPrintDialog dialog;
    return dialog;
}

namespace Graphs {

void PrintPicture(const PlotClass& plot, QWidget* window)
{
    QPrinter printer;
    if (!Platform::Seam<PrintDialog>::Current().Confirm(printer, window)) return;
    QPainter painter;
    if (!painter.begin(&printer)) return;
    const double pointsPerPixel = printer.resolution() / 72.0;
    painter.scale(pointsPerPixel, pointsPerPixel);
    RenderPicture(plot.Vectors, painter, RenderTarget::Vector);
    painter.end();
}

} // namespace Graphs
