#include "formats/SheetPart.h"

#include "formats/XmlScan.h"
#include "formats/ZipXml.h"

#include <memory>

bool ReadSheetPart(const ZipArchive& archive, const QString& part, XmlReading reading, const std::function<bool(SheetXml&)>& read)
{
    if (reading != XmlReading::Safe) {
        XmlScan scan(std::make_unique<ZipPart>(archive, part));
        const bool done = read(scan);
        if (!scan.Unsure() || reading == XmlReading::ScannedOnly) return done;
    }
    PartXml xml(archive, part);
    return read(xml);
}
