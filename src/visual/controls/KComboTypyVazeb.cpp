/*
 * Lists the relation types that fit a pair of classes and keeps the chosen type's id in step with
 * the selected item. A fill walks the connection's type list, skips what does not fit, notes
 * candidates in TVyber and picks the item to select at the end. Change turns the selected item
 * into the stored id and passes it to the linked relation list. The data-aware class ties the same
 * id to an integer field.
 */
#include "visual/controls/KComboTypyVazeb.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "platform/data/TField.h"

#include <algorithm>

namespace {

// The common beginning of two class codes, whole levels (two characters) only.
int SpolecnaUroven(const QString& a, const QString& b)
{
    // OBSUOS and OBSPOS give 2, not 3: the second pairs, SU and SP, differ as a whole.
    int delka = 0;
    while (delka + 2 <= std::min(a.size(), b.size()) && a.mid(delka, 2) == b.mid(delka, 2))
        delka += 2;
    return delka;
}

} // namespace

// What a fill notes while adding the types (item indexes, -1 none).
struct TKComboTypyVazeb::TVyber {
    // Index 0 is the fixed first item, the fallback when the stored id is not among the fitting
    // types.
    int Aktualni = 0;
    int Presna = -1;
    int OsobaSubjekt = -1;
    int Nejlepsi = -1;
    // Borrowed from the type list for the length of one fill.
    const TKTypVazby* NejlepsiTyp = nullptr;
};

TKComboTypyVazeb::TKComboTypyVazeb(QWidget* parent) : TKLookupCombo(parent)
{
    setMaxVisibleItems(10);
}

void TKComboTypyVazeb::SetStyle(TComboBoxStyle)
{
    // The requested style is ignored: free text would have no type id to store.
    TKLookupCombo::SetStyle(csDropDownList);
}

void TKComboTypyVazeb::Loaded()
{
    FTridaA.clear();
    FTridaB.clear();
    // With all four codes empty the given and filled pairs compare equal, so showPopup does not
    // refill until a class is set.
    FNaplnenoA.clear();
    FNaplnenoB.clear();
}

void TKComboTypyVazeb::SetTridaA(const QString& value)
{
    if (value == FTridaA)
        return;
    FTridaA = value;
    if (!FTridaB.isEmpty())
        NaplnTypy();
}

void TKComboTypyVazeb::SetTridaB(const QString& value)
{
    if (value == FTridaB)
        return;
    FTridaB = value;
    if (!FTridaA.isEmpty())
        NaplnTypy();
}

void TKComboTypyVazeb::SetIdTypuVazby(int id)
{
    if (id == FIdTypuVazby)
        return;
    const int index = findData(QString::number(id));
    if (index >= 0) {
        VyberTise(index);
        FIdTypuVazby = id;
    }
    if (OnChange)
        OnChange(this);
}

TKTypVazby* TKComboTypyVazeb::DejTypVazby() const
{
    const TKTypyVazeb* typy = DejTypyVazeb(DejKSQLConnection());
    return typy && FIdTypuVazby != 0 ? typy->DejTypVazby(FIdTypuVazby) : nullptr;
}

bool TKComboTypyVazeb::TridaSedi(const QString& trida, const QString& dana, bool vcetnePotomku)
{
    // Type class OBSU fits the given OBSUOS either way, as the first four characters agree. Type
    // class OBSUOS fits the given OBSU only with vcetnePotomku, which compares just the shorter
    // length. An empty type class fits every given class.
    const qsizetype delka = vcetnePotomku ? std::min(trida.size(), dana.size()) : trida.size();
    return trida.left(delka) == dana.left(delka);
}

bool TKComboTypyVazeb::TypSedi(const TKTypVazby& typ, const QString& a, const QString& b, bool vcetnePotomku)
{
    return (TridaSedi(typ.TridaA, a, vcetnePotomku) && TridaSedi(typ.TridaB, b, vcetnePotomku)) ||
           (TridaSedi(typ.TridaA, b, vcetnePotomku) && TridaSedi(typ.TridaB, a, vcetnePotomku));
}

void TKComboTypyVazeb::Zaznamenej(TVyber& vyber, const TKTypVazby& typ, int index) const
{
    if (typ.IdRoles == FIdTypuVazby)
        vyber.Aktualni = index;
    // The first exact type in list order is kept, in either orientation.
    if (vyber.Presna < 0 && ((typ.TridaA == FTridaA && typ.TridaB == FTridaB) ||
                             (typ.TridaA == FTridaB && typ.TridaB == FTridaA)))
        vyber.Presna = index;
    if (typ.IdRoles == IdOsobaSubjekt)
        vyber.OsobaSubjekt = index;
    // To count as nearest, a type must equal the given class on at least one side, A with A or B
    // with B.
    if (typ.TridaA != FTridaA && typ.TridaB != FTridaB)
        return;
    // A later candidate wins on the side where it differs from the given
    // class when it is nearer to that class than the best one so far.
    const bool stranaA = typ.TridaA != FTridaA;
    const QString& dana = stranaA ? FTridaA : FTridaB;
    // Given A OBSUOS and a matching B, a type with A OB scores 2 and a later one with OBSU scores
    // 4, so it takes over. An equal score keeps the earlier type.
    if (!vyber.NejlepsiTyp ||
        SpolecnaUroven(stranaA ? typ.TridaA : typ.TridaB, dana) >
            SpolecnaUroven(stranaA ? vyber.NejlepsiTyp->TridaA : vyber.NejlepsiTyp->TridaB, dana)) {
        vyber.Nejlepsi = index;
        vyber.NejlepsiTyp = &typ;
    }
}

int TKComboTypyVazeb::VychoziPolozka(const TVyber& vyber) const
{
    const auto osobaASubjekt = [](const QString& osoba, const QString& subjekt) {
        return osoba == QLatin1String("OBSUOS") && subjekt.startsWith(QLatin1String("OBSU"));
    };
    int index = -1;
    // For OBSUOS paired with a class beginning with OBSU, itself included, an exact match is
    // passed over: IdOsobaSubjekt wins if it was listed, then the nearest type. Other pairs take
    // the exact type, then the nearest. With no candidate the result is the first item.
    if (osobaASubjekt(FTridaA, FTridaB) || osobaASubjekt(FTridaB, FTridaA))
        index = vyber.OsobaSubjekt >= 0 ? vyber.OsobaSubjekt : vyber.Nejlepsi;
    else
        index = vyber.Presna >= 0 ? vyber.Presna : vyber.Nejlepsi;
    return index >= 0 ? index : 0;
}

void TKComboTypyVazeb::NaplnTypy()
{
    const TKTypyVazeb* typy = DejTypyVazeb(DejKSQLConnection());
    if (!typy)
        return;
    // Cleared only once a type list is at hand; without one the old items stay.
    clear();
    PridejPolozku(QStringLiteral("0"), FRezim == k_MuzeVsechny ? QStringLiteral("<Všechny typy propojení>")
                                                               : QStringLiteral("<Není zvoleno>"));
    TVyber vyber;
    for (int i = 0; const TKTypVazby* typ = typy->DejTypIndex(i); ++i) {
        if ((FRezim == k_MusiJednu && typ->Systemova) || !TypSedi(*typ, FTridaA, FTridaB, FVcetnePotomku))
            continue;
        PridejPolozku(QString::number(typ->IdRoles), typ->Nazev);
        Zaznamenej(vyber, *typ, count() - 1);
    }
    FNaplnenoA = FTridaA;
    FNaplnenoB = FTridaB;

    // When the new list lacks the stored id, Aktualni is still 0, so the id becomes 0 and OnChange
    // is called. A stored id that is listed makes this call return at once.
    SetIdTypuVazby(itemData(vyber.Aktualni).toInt());
    // Two items mean the fixed one and a single fitting type, which is then the only possible
    // choice.
    VyberTise(FRezim == k_MusiJednu && count() == 2 ? 1 : vyber.Aktualni);
    // A default is sought only while the first item is selected, so a stored type that still fits
    // is kept.
    if (FRezim == k_MusiJednu && currentIndex() == 0)
        VyberTise(VychoziPolozka(vyber));
    // The selection may have moved past the id stored above; Change stores the id of the item
    // finally selected.
    Change();
}

void TKComboTypyVazeb::showPopup()
{
    if (FTridaA != FNaplnenoA || FTridaB != FNaplnenoB)
        NaplnTypy();
    TKLookupCombo::showPopup();
}

void TKComboTypyVazeb::Change()
{
    // No selection counts as id 0, the same as the first item.
    FIdTypuVazby = currentIndex() < 0 ? 0 : itemData(currentIndex()).toInt();
    TKLookupCombo::Change();
    if (FSeznamVazeb)
        FSeznamVazeb->SetMasterTypVazby(FIdTypuVazby);
}

TKDBComboTypyVazeb::TKDBComboTypyVazeb(QWidget* parent) : TKComboTypyVazeb(parent)
{
    MarkDataAware();
    // Without a field the combo is given id 0, the first item.
    DataLink().OnDataChange = [this] { SetIdTypuVazby(Field() ? Field()->AsInteger() : 0); };
    DataLink().OnUpdateData = [this] { Field()->SetAsInteger(IdTypuVazby()); };
}
