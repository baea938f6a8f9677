#include "app/FileTypes.h"

namespace FileTypes {

const FileType& Text()
{
    static const FileType text{QStringLiteral("text"), {QStringLiteral(".txt")}, QStringLiteral("TEXT"),
                               QStringLiteral("TVRt")};
    return text;
}

QString DialogFilter(const FileType& type)
{
    QStringList patterns;
    for (const QString& extension : type.Extensions) patterns.append(u'*' + extension);
    return type.Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

} // namespace FileTypes
