#pragma once
// The program's licence terms: sections under one-word headings, separated by blank lines.
#include <QString>

namespace LicenseText {
const QString& Terms();
} // namespace LicenseText
