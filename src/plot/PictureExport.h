#pragma once
// Saving a picture to a file. The picture-export dialog is a seam (platform/Seam.h): the
// program uses the file dialog, tests install a double that names a file or cancels.
#include "plot/Shapes.h"

#include <QString>

class PictureExportDialog {
public:
    virtual ~PictureExportDialog() = default;
    // The file the user chose for the picture, its extension naming the format (.png,
    // .jpg, .svg or .pdf); empty when the user cancelled.
    virtual QString ChooseFile() = 0;
    static PictureExportDialog& Default(); // the platform's save dialog
};

namespace Graphs {

// Writes the picture to the file in the format its extension names: PNG or JPEG as a
// bitmap of the picture's size, SVG and PDF as vector shapes one pixel to the point. The
// file is replaced only when the whole picture was written; false when it could not be.
bool WritePicture(const VectorPicture& picture, const QString& path);

} // namespace Graphs
