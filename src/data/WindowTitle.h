#pragma once
// Window titles made from names the user chose (file names, ringtone names): Qt reads "[*]"
// in a title as the place of the modified mark, so each is doubled to stand for itself.
#include <QString>

inline QString LiteralTitle(QString name)
{
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return name;
}

// The name as the user reads it in a title made by LiteralTitle.
inline QString TitleName(QString title)
{
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    return title;
}
