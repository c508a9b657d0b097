#pragma once

#include "platform/DateUtils.h"

#include <QString>

class TKFilter;

// What the discussion choice narrows the list of discussions by: the ones
// running today, or one kind of date from and to, and the moderator, the
// subject and the members' folder. The list's condition takes no bound
// values: dates go in as the kernel writes them, IDs only when they are
// numbers.

// The fields of a discussion the choice names objects by (moderator,
// subject, members' folder); a new discussion gets them too.
inline constexpr const char* PoleObjektuDiskuse[3] = {"ID_AUTOR_OBJCT", "ID_OBJCT_DISKU", "ID_SESUB_DISKU"};

struct TKVyberDiskusi {
    bool Probihajici = false;
    // 1 made, 2 begun, 3 ended; 0 no date.
    int DruhData = 0;
    // 0 (or less) and dates from 31.12.2032 on are not set.
    TDateTime Od = 0;
    TDateTime Do = 0;
    // By PoleObjektuDiskuse: the ID (empty or not a number: none) and the
    // name the description tells.
    struct {
        QString Id;
        QString Nazev;
    } Objekty[3];
};

// The condition and its description ("Právě probíhající diskuse", "Datum
// začátku je větší nebo rovno 1.1.2026", ... joined by "a současně").
void NastavVyberDiskusi(TKFilter& filtr, const TKVyberDiskusi& vyber, TDateTime dnes);
