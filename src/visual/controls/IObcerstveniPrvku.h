#pragma once

#include <QString>

// A control that answers the global refresh itself instead of its data
// source being read again: it refreshes what it shows and gives the text
// the user is told.
class IObcerstveniPrvku {
public:
    virtual ~IObcerstveniPrvku() = default;
    virtual QString ObcerstviPrvek() = 0;
};
