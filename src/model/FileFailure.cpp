/*
 * Builds a refusal message; a reason blank after trimming is dropped, and one ending in a full
 * stop gets no second.
 */
#include "model/FileFailure.h"

std::string FileFailure(const char* verb, const QString& fileName, const QString& reason)
{
    std::string sentence = std::string("Could not ") + verb + " the file " + fileName.toStdString() + ".";
    const QString why = reason.trimmed();
    if (why.isEmpty()) return sentence;
    sentence += " " + why.toStdString();
    if (!why.endsWith(u'.')) sentence += ".";
    return sentence;
}
