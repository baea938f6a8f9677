/*
 * Sends a plot, or a whole window, to the clipboard or a file. The plot's recorded shapes are
 * rendered afresh for each picture, while the Mathematica text is built from the items the plot
 * recorded as text.
 */
#include "plot/PictureCopy.h"

#include "platform/Platform.h"
#include "platform/Seam.h"
#include "plot/PictureExport.h"
#include "plot/PictureRenderer.h"
#include "plot/PlotClass.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace Graphs {

QString MathematicaPicture(const PlotClass& plot)
{
    const int width = plot.Vectors.Width;
    const int height = plot.Vectors.Height;
    // The last item's "," and line end are dropped.
    const QString items = plot.Text.size() < 2 ? QString() : plot.Text.left(plot.Text.size() - 2);
    // The range starts 5 left of the origin, so the image is 5 wider to keep one unit to a pixel:
    // 400 by 300 gives {{-5,400},{-300,0}} and ImageSize 405. Heights run from -height up to 0
    // because Mathematica's y axis points upwards.
    return QStringLiteral("Show[Graphics[{") + items +
           QStringLiteral("}], AspectRatio -> Automatic, PlotRange -> {{-5,") + QString::number(width) +
           QStringLiteral("},{") + QString::number(-height) + QStringLiteral(",0}},ImageSize->") +
           QString::number(width + 5) + QLatin1Char(']');
}

void CopyPicture(const PlotClass& plot)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (Platform::Modifiers().Shift)
        clipboard->setText(MathematicaPicture(plot));
    else
        clipboard->setImage(RenderImage(plot.Vectors));
}

void SavePicture(const PlotClass& plot)
{
    const QString path = Platform::Seam<PictureExportDialog>::Current().ChooseFile();
    if (path.isEmpty()) return;
    if (!WritePicture(plot.Vectors, path)) Platform::ShowMessage("Could not save the picture.");
}

void CopyWindow(QWidget& window)
{
    // Drawn at ratio 1, as the picture copy is: the window's logical size on any screen.
    QImage picture = DeviceImage(window.width(), window.height(), 1.0);
    // A window without width or height gives a null image, which cannot be painted on.
    if (!picture.isNull()) window.render(&picture);
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace Graphs
