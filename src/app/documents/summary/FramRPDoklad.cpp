/*
 * Builds and fills the rows that the accounting documents' summary frames have in common. A
 * derived frame calls the Pridej methods from its constructor, each of which stores the created
 * row or panel in a member. Once the frame's data is there, NaplnDoklad goes through those members
 * and writes only to the ones that were created. An unset member is therefore the sign that a
 * frame does without that group.
 */
#include "app/documents/summary/FramRPDoklad.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/controls/KLabely.h"

TFrameRPDoklad::TFrameRPDoklad(QWidget* parent) : TFrameRP(parent)
{
}

TFrameRPDoklad::~TFrameRPDoklad() = default;

TKWQueryTridaDokla* TFrameRPDoklad::Doklad() const
{
    // The cast is unchecked: a derived frame must hand NastavDotaz a TKWQueryTridaDokla or a class
    // derived from it, otherwise the calls made through this pointer are undefined.
    return static_cast<TKWQueryTridaDokla*>(Dotaz());
}

void TFrameRPDoklad::PridejStav(TPanelRadkuRP* panel)
{
    FStav = panel->Radek(QStringLiteral("Stav"));
}

void TFrameRPDoklad::PridejCelkem(TPanelRadkuRP* panel, const QString& popisek)
{
    // Total and currency are created as a pair, because NaplnDoklad tests only FCelkem before it
    // writes to both. The same holds for the two people and the two account sides.
    FCelkem = panel->Radek(popisek);
    FMena = panel->Vedle(QStringLiteral("Měna"));
}

void TFrameRPDoklad::PridejOsoby(TPanelRadkuRP* panel)
{
    FZalozil = panel->Radek(QStringLiteral("Založil"));
    FZodpovida = panel->Radek(QStringLiteral("Zodpovídá"));
}

void TFrameRPDoklad::PridejUcty(TPanelRadkuRP* panel)
{
    FUcty = panel->Radek(QStringLiteral("Účet Má dáti / Dal"));
}

void TFrameRPDoklad::PridejStrany(TPanelRadkuRP* panel)
{
    FStranaParov = panel->Radek(QStringLiteral("Strana párovatel. účtu"));
    FStranaZasob = panel->Radek(QStringLiteral("Strana zásobník. účtu"));
}

void TFrameRPDoklad::PridejPanelDph(TPanelRadkuRP* panel)
{
    FPanelAgenda = panel->Panel();
    FPanelAgenda->setObjectName(QStringLiteral("PanelAgenda"));
    FDatPlneni = FPanelAgenda->Radek(QStringLiteral("Dat. uskut. zd. pl."),
                                     QStringLiteral("Datum uskutečnění zdanitelného plnění (pro účely agendy DPH)"));
    FObdobiDph = FPanelAgenda->Radek(QStringLiteral("Obd. uplat. DPH"), QStringLiteral("Období uplatnění DPH"));
    FCenyZadavat = FPanelAgenda->Radek(QStringLiteral("Ceny zadávat"));
    FTypPlneni = FPanelAgenda->Radek(QStringLiteral("Typ plnění"));
}

void TFrameRPDoklad::PridejProtistranu(TPanelRadkuRP* panel)
{
    // This row serves as the heading; NaplnDoklad puts the counter-party into the link and the
    // address below it.
    FDodavatel = panel->Radek(QStringLiteral("Dodavatel / Odběratel"));
    FActor = panel->OdkazPod();
    FAdresaActora = panel->Adresa();
}

QString TFrameRPDoklad::TextPrvnihoZnaku(const QString& jmeno, const QString& vychozi, const QString& ciselnik) const
{
    const TField* pole = Pole(jmeno);
    const QString text = Text(jmeno);
    // A missing column, a null and an empty text all give the default key. For example, a stored
    // "MD" is looked up as "M", and a null with the default "X" is looked up as "X".
    return TextKlice(pole && !pole->IsNull() && !text.isEmpty() ? text.left(1) : vychozi, ciselnik);
}

void TFrameRPDoklad::NaplnDoklad()
{
    if (FStav.Hodnota)
        FStav.Hodnota->setText(Doklad()->DejStavText());
    if (FCelkem.Hodnota) {
        FCelkem.Hodnota->setText(ZobrazText(QStringLiteral("CAST_CELK_DOKLA")));
        FMena.Hodnota->setText(Doklad()->GetMena());
    }
    if (FZalozil.Hodnota) {
        FZalozil.Hodnota->setText(NazevAutora());
        FZodpovida.Hodnota->setText(NazevVlastnika());
    }
    // The separator is written even if an account is empty: "321" with no credit account shows as
    // "321 / ".
    if (FUcty.Hodnota)
        FUcty.Hodnota->setText(Text(QStringLiteral("UCET_MD_DOKLA")) + QStringLiteral(" / ") +
                               Text(QStringLiteral("UCET_DAL_DOKLA")));
    if (FStranaParov.Hodnota) {
        FStranaParov.Hodnota->setText(
            TextPrvnihoZnaku(QStringLiteral("STRANA_PAROV_DOKLA"), QStringLiteral("X"), QStringLiteral("UCET_PAR_STR")));
        FStranaZasob.Hodnota->setText(
            TextPrvnihoZnaku(QStringLiteral("STRANA_ZASOB_DOKLA"), QStringLiteral("X"), QStringLiteral("UCET_ZAS_STR")));
    }
    if (FPanelAgenda) {
        // Hodnota with a column name is the frame's own reader, not the Hodnota member of a row.
        // The panel's last two rows are filled even when it is hidden.
        FPanelAgenda->setVisible(Hodnota(QStringLiteral("DPH_AGENDA_DOKLA")));
        FCenyZadavat.Hodnota->setText(
            TextPrvnihoZnaku(QStringLiteral("CDPH_DOKLA"), QStringLiteral("B"), QStringLiteral("CDPH_DOKLA")));
        FTypPlneni.Hodnota->setText(
            TextPrvnihoZnaku(QStringLiteral("DPH_TYPPLN_DOKLA"), QStringLiteral("U"), QStringLiteral("DPH_TYPPLN")));
    }
    if (FActor) {
        // The data class names the column that holds the counter-party, so it can differ between
        // document classes. Without a class or a column, the link and the address get empty ids,
        // which replace those of the object shown before.
        const TKDatovaTrida* trida = Objekt().DatovaTrida();
        const QString pole = trida ? trida->PoleActor() : QString();
        FActor->SetObjekt(pole.isEmpty() ? QString() : Text(pole), pole.isEmpty() ? QString() : NazevZ(pole));
        FAdresaActora->SetIdKontaktu(pole.isEmpty() ? QString() : Text(pole));
    }
}
