#pragma once
// The sentence that refuses a file: "Could not read the file data.txt." or "Could not save
// the file data.txt.", followed by the system's reason as a sentence of its own
// ("Permission denied.").
#include <QString>

#include <string>

std::string FileFailure(const char* verb, const QString& fileName, const QString& reason);
