#include "gamefiles.h"

#include <QRegularExpression>

bool isGameFileName(const QString &name)
{
    static const QRegularExpression names(QStringLiteral(
        "^(?:"
        // A slot's files (user3cash.hor, user3hor5.hor, user3p.dll, ...), also as a backup
        // set names them.
        "user[1-5](?:n|cash|debt|share|hor[1-5])\\.hor|user[1-5]p\\.dll"
        // The rest of a backup set: its slot and its name.
        "|userbackup\\.hor|usern\\.hor"
        // Settings: country, start tab, credits page, betting wizard, first run under way.
        "|horcountry\\.hor|option\\.hor|show\\.hor|hwiz04\\.dll|stallix-firstrun\\.hor"
        // The hall of fame's five places.
        "|posit(?:nam)?[0-4]\\.gir"
        ")$"));
    return names.match(name).hasMatch();
}
