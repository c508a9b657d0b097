#pragma once

#include <QString>
#include <vector>

class TKSQLConnection;

// The module rows of the branch (the module list of the main data module):
// every module and grouping node of the module tree with a variant of 0 or
// more, in their order.
struct TRadekModulu {
    QString Nazev;
    QString IdOtce;
    bool Skupina = false;
    QString Kod;
    QString Id;
};

// The object id of the module tree's root.
inline constexpr const char* IdKorenModulu = "9707";

// The statement of the module list.
QString SqlModulu();
std::vector<TRadekModulu> NactiModuly(TKSQLConnection& session);
