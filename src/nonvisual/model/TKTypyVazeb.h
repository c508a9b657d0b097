#pragma once

#include "nonvisual/model/TKRadky.h"
#include "platform/TComponent.h"

#include <QChar>
#include <QString>
#include <memory>
#include <vector>

class TKSQLConnection;

// One relation type (a role of TROLES).
class TKTypVazby {
public:
    // The relation of a notice to its object.
    static constexpr int RoleAviza = 171;
    // An object's place in the tasks and in the calendar.
    static constexpr int RoleUkolu = 172;
    static constexpr int RoleKalendare = 182;
    // An object's category.
    static constexpr int RoleKategorie = 104;
    // The link of an object shown in the user's crossroads.
    static constexpr int RoleRozcestniku = 226;

    // A system type is hidden, except the one that users keep by hand.
    bool JeViditelna() const { return !Systemova || IdRoles == 213; }
    // The relation that carries a start date.
    bool MaDatumStartu() const { return IdRoles == 131; }

    int IdRoles = 0;
    QString TridaA;
    QString TridaB;
    QString Nazev;
    QString NazevA;
    QString NazevB;
    bool Systemova = false;
    QString Kod;
    // The relation has an extension table "TVA" + code.
    bool SRozsirenim = false;
    QChar StranaKontrolyData;
    bool DrzetElAdr = false;
};

// All relation types, loaded once with the data dictionary.
class TKTypyVazeb : public TComponent {
public:
    explicit TKTypyVazeb(TComponent* owner = nullptr);
    ~TKTypyVazeb() override;

    TKSQLConnection* Connection() const { return FConnection; }
    void SetConnection(TKSQLConnection* value) { FConnection = value; }
    int PocetTypu() const { return FPocetTypu; }

    // The statement Nacti reads.
    static QString Select();
    // Appends the types of TROLES (a second load appends them again),
    // taking the rows read beside for its statement.
    void Nacti(const TRadkyBokem& bokem = {});
    TKTypVazby* DejTypVazby(int idRoles) const;
    // The type at the index in the order of TROLES; null outside the list.
    TKTypVazby* DejTypIndex(int index) const;
    QString DejNazev(int idRoles) const;

private:
    void Nacti(TKRadky& radky);

    TKSQLConnection* FConnection = nullptr;
    std::vector<std::unique_ptr<TKTypVazby>> FTypy;
    int FPocetTypu = 0;
};
