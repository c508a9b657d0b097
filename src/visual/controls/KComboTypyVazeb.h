#pragma once

#include "visual/controls/KLookupCombo.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

class TKTypVazby;
class TKWQuerySezDO;

enum TComboRolesRezim { k_MuzeVsechny, k_MusiJednu };

// The relation types (TROLES, from the data dictionary) that may join an
// object of class A with one of class B, in either orientation. A type's
// class fits a given class when it begins it (a broader class), and with
// VcetnePotomku also when the given class begins it (a sub-class). The
// first item stands for every type (k_MuzeVsechny) or for none chosen
// (k_MusiJednu, which hides system types and chooses a default).
class TKComboTypyVazeb : public TKLookupCombo, public IKTridyVazby {
    Q_OBJECT
public:
    // The person-to-subject type preferred between a person and a subject.
    static constexpr int IdOsobaSubjekt = 131;

    explicit TKComboTypyVazeb(QWidget* parent = nullptr);

    void SetStyle(TComboBoxStyle value) override;
    // Forgets the classes, as a form does after it is read.
    void Loaded();

    QString TridaA() const { return FTridaA; }
    QString TridaB() const { return FTridaB; }
    // A new class refills when the other class is given.
    void SetTridaA(const QString& value) override;
    void SetTridaB(const QString& value) override;
    TComboRolesRezim VyberovyRezim() const { return FRezim; }
    void SetVyberovyRezim(TComboRolesRezim value) { FRezim = value; }
    bool VcetnePotomku() const { return FVcetnePotomku; }
    void SetVcetnePotomku(bool value) { FVcetnePotomku = value; }

    // 0 for the first item.
    int IdTypuVazby() const { return FIdTypuVazby; }
    // Selects and stores the type's id (an id not offered selects and
    // stores nothing) and calls OnChange, unless the id is stored already.
    void SetIdTypuVazby(int id);
    // The stored type; null for 0 or an unknown id.
    TKTypVazby* DejTypVazby() const;
    void NaplnTypy();

    // The relation list that follows the chosen type (not owned).
    void SetSeznamVazeb(TKWQuerySezDO* value) { FSeznamVazeb = value; }

    // Whether the type's class fits the given class, and the type the pair.
    static bool TridaSedi(const QString& trida, const QString& dana, bool vcetnePotomku);
    static bool TypSedi(const TKTypVazby& typ, const QString& a, const QString& b, bool vcetnePotomku);

    // Opening the list refills it when a class changed since the last fill.
    void showPopup() override;

protected:
    void Change() override;

private:
    struct TVyber;
    void Zaznamenej(TVyber& vyber, const TKTypVazby& typ, int index) const;
    int VychoziPolozka(const TVyber& vyber) const;

    QString FTridaA;
    QString FTridaB;
    QString FNaplnenoA;
    QString FNaplnenoB;
    int FIdTypuVazby = 0;
    TComboRolesRezim FRezim = k_MuzeVsechny;
    bool FVcetnePotomku = false;
    TKWQuerySezDO* FSeznamVazeb = nullptr;
};

// The relation type's id in an integer field.
class TKDBComboTypyVazeb : public TKComboTypyVazeb {
    Q_OBJECT
public:
    explicit TKDBComboTypyVazeb(QWidget* parent = nullptr);
};
