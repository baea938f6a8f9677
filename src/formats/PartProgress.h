#pragma once
// How far a workbook's sheet part is read, told as its tokens go by: every 4,096 tokens the
// rows foresee their number from the part read so far, and every 65,536 the reading's
// progress hears it and may stop the reading.
#include "model/TextImport.h"

#include <cstdint>

class SheetRows;
class SheetXml;

class PartProgress {
public:
    PartProgress(const SheetXml& part, SheetRows& rows, const TextImport::Progress& progress)
        : part_(part), rows_(rows), progress_(progress) {}

    // Called once a token is read: false when the progress says stop (Stopped() then).
    bool Tick();
    bool Stopped() const { return stopped_; }

private:
    const SheetXml& part_;
    SheetRows& rows_;
    const TextImport::Progress& progress_;
    std::int64_t tokens_ = 0;
    bool stopped_ = false;
};
