#include "formats/SheetPart.h"

#include "formats/XmlScan.h"
#include "formats/ZipXml.h"

#include <memory>

bool ReadSheetPart(const ZipArchive& archive, const QString& part, XmlReading reading, const std::function<bool(SheetXml&)>& read)
{
    if (reading != XmlReading::Safe) {
        // A prime number of bytes at a time for a test, so that the edges fall everywhere.
        XmlScan scan(std::make_unique<ZipPart>(archive, part), reading == XmlReading::ScannedOnly ? 61 : XmlScan::BufferBytes);
        const bool done = read(scan);
        if (!scan.Unsure() || reading == XmlReading::ScannedOnly) return done;
    }
    PartXml xml(archive, part);
    return read(xml);
}
