#pragma once
// A test double of the picture-export dialog: installs itself while it lives and answers
// with a fixed file (or an empty name for a cancel), counting the times it was asked.
#include "platform/Seam.h"
#include "plot/PictureExport.h"

class FixedPictureFile final : public PictureExportDialog {
public:
    explicit FixedPictureFile(QString path = QString()) : Path(std::move(path)), install_(this) {}
    QString ChooseFile() override
    {
        ++Asked;
        return Path;
    }
    QString Path;
    int Asked = 0;

private:
    Platform::ScopedInstall<PictureExportDialog> install_;
};
