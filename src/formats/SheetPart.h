#pragma once
// A sheet's part read by the scanner and, where the scanner meets what it leaves to Qt's
// reader, read again from its start by Qt's reader, whose reading then stands: read is
// called with each reader in turn and starts afresh each time.
#include "formats/SheetXml.h"

#include <QString>

#include <functional>

class ZipArchive;

// What read gives back: false at a fault or a refusal (its reason kept by read).
bool ReadSheetPart(const ZipArchive& archive, const QString& part, XmlReading reading, const std::function<bool(SheetXml&)>& read);
