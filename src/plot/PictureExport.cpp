/*
 * Lets the user choose a picture file and writes the picture in the format its extension names.
 * The dialog completes a name typed without an extension, since the writer goes by the suffix
 * alone and not by the chosen filter. Each format writes into one QSaveFile, which replaces the
 * target only on commit, so a failure on the way leaves an existing file as it was.
 */
#include "plot/PictureExport.h"

#include "plot/PictureRenderer.h"
#include "platform/qt/FileDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

class FileDialogExport final : public PictureExportDialog {
public:
    QString ChooseFile() override
    {
        static const QStringList filters{QStringLiteral("PNG picture (*.png)"), QStringLiteral("JPEG picture (*.jpg)"),
                                         QStringLiteral("SVG picture (*.svg)"), QStringLiteral("PDF document (*.pdf)")};
        QString chosenFilter = filters.first();
        Platform::KeepToolkitSettingsNowhere();
        // Pictures go where the last one went, apart from the data's folders.
        const QString name = QStringLiteral("Untitled.png");
        const QString folder = Platform::StartingFolder(Platform::Dialog::SavePicture);
        QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Save Picture"),
                                                    folder.isEmpty() ? name : QDir(folder).filePath(name),
                                                    filters.join(QStringLiteral(";;")), &chosenFilter);
        // A bare name takes the extension of the chosen filter, cut from between the star and the
        // closing bracket: in "PNG picture (*.png)" the star is at 13 of 19 characters, so mid(14,
        // 4) gives ".png". Filters must therefore end in a single pattern and its bracket.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            const qsizetype star = chosenFilter.indexOf(QLatin1String("*."));
            path += chosenFilter.mid(star + 1, chosenFilter.size() - star - 2);
        }
        Platform::KeepFolderOf(Platform::Dialog::SavePicture, path);
        return path;
    }
};

bool PaintVectors(const VectorPicture& picture, QPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device)) return false;
    RenderPicture(picture, painter, RenderTarget::Vector);
    // Ending the painter completes the SVG or PDF output, so it must come before the file is
    // committed, and its result counts as part of the write.
    return painter.end();
}

bool WriteSvg(const VectorPicture& picture, QSaveFile& file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(picture.Width, picture.Height));
    svg.setViewBox(QRect(0, 0, picture.Width, picture.Height));
    svg.setTitle(QStringLiteral("Plot"));
    return PaintVectors(picture, svg);
}

bool WritePdf(const VectorPicture& picture, QSaveFile& file)
{
    QPdfWriter pdf(&file);
    // At 72 dots per inch a painter unit is one point, so the page below, sized in points, fits
    // the picture exactly. Resolution, size and margins must be set before painting begins.
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QSizeF(picture.Width, picture.Height), QPageSize::Point));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    return PaintVectors(picture, pdf);
}

bool WriteBitmap(const VectorPicture& picture, QSaveFile& file, const char* format)
{
    const QImage image = RenderImage(picture);
    return !image.isNull() && image.save(&file, format);
}

} // namespace

PictureExportDialog& PictureExportDialog::Default()
{
    static FileDialogExport dialog;
    return dialog;
}

namespace Graphs {

bool WritePicture(const VectorPicture& picture, const QString& path)
{
    // An empty picture is refused before a file is opened.
    if (picture.Width <= 0 || picture.Height <= 0) return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    bool written = false;
    if (suffix == QLatin1String("png"))
        written = WriteBitmap(picture, file, "PNG");
    else if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        written = WriteBitmap(picture, file, "JPEG");
    else if (suffix == QLatin1String("svg"))
        written = WriteSvg(picture, file);
    else if (suffix == QLatin1String("pdf"))
        written = WritePdf(picture, file);
    // An unknown suffix, such as "gif", also ends here, as no branch above set the flag.
    if (!written) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace Graphs
