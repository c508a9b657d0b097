/*
 * Builds the quick view beside a list of bank statements and refills the parts of it that no
 * single column holds. The bound labels get their source and column once, in the constructor. The
 * closing balance and the flag labels are made there too, but PriPrazdnemRadku empties and fills
 * them for the current row, taking the flags from NactiPriznaky. Setting a parent lets the base
 * class load the list before the cursor is moved to the first statement not yet issued.
 */
#include "app/documents/FmeManyChildBanVyp.h"

#include "app/documents/FmeManyChildDoklady.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/Currency.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "visual/controls/KDbTextUzivSetPV.h"
#include "visual/controls/KLabely.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QStringList>

namespace {

// Set on both the value and its caption, so the hint shows over either; the empty string in the
// list makes the blank line between the two paragraphs.
const QString NapovedaKonecneho = QStringList{
    QStringLiteral("Toto je koncový zůstatek bankovního účtu, který vyplývá z údajů zadaných uživatelem"),
    QStringLiteral("podle podkladu (výpisu) z banky, tedy počátečního stavu, celkových příjmů a výdejů."),
    QStringLiteral("Pokud je vše v pořádku, je údaj v souladu se stavem účetnictví i se stavem"),
    QStringLiteral("operativní evidence."),
    QString(),
    QStringLiteral("Tento údaj NENÍ odrazem žádných jiných dat v Lumravii (), je to skutečně naprosto"),
    QStringLiteral("nezávislý pomocný údaj.")}.join(QStringLiteral("\r\n"));

} // namespace

TFmManyChildBanVyp::TFmManyChildBanVyp(QWidget* owner)
    : TFmManyChild(owner, QStringLiteral("FmManyChildBanVyp"), QStringLiteral("OBDOPEBV"), SeznamDokladu(),
                   RadekDokladu())
{
    QWidget* nahled = PripravNahled(*this);
    QFormLayout* zaklad = PridejSkupinu(nahled, QStringLiteral("Základ"));
    PridejPole(zaklad, QStringLiteral("Bank. účet"), DsObjekt(), QStringLiteral("OTEC_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Název"), DsObjekt(), QStringLiteral("NAZEV_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Naše číslo"), DsObjekt(), QStringLiteral("CISLO_OBJCT"));
    PridejPole(zaklad, QStringLiteral("Uskutečnění"), DsObjekt(), QStringLiteral("DAT_VZNIK_OBJCT"));

    QFormLayout* castky = PridejSkupinu(nahled, QStringLiteral("Kontrolní částky - uživatelem zadané informace"));
    PridejPole(castky, QStringLiteral("Počát. zůstatek"), DsObjekt(), QStringLiteral("CAST_POCAT_OPER_BANVY"));
    PridejPole(castky, QStringLiteral("Příjmy celkem"), DsObjekt(), QStringLiteral("CAST_CELK_MD_OPER_BANVY"));
    PridejPole(castky, QStringLiteral("Výdaje celkem"), DsObjekt(), QStringLiteral("CAST_CELK_DAL_OPER_BANVY"));
    // The closing balance has no column to bind to, so this is a plain label that PriPrazdnemRadku
    // computes and sets.
    FKonecny = new TKLabel(castky->parentWidget());
    FKonecny->setObjectName(QStringLiteral("LblKonecnyZustatek"));
    FKonecny->setToolTip(NapovedaKonecneho);
    castky->addRow(QStringLiteral("Koneč. zůstatek"), FKonecny);
    // The caption is made by addRow, so it can be looked up only after that call.
    castky->labelForField(FKonecny)->setToolTip(NapovedaKonecneho);
    PridejPole(castky, QStringLiteral("Měna"), DsObjekt(), QStringLiteral("MENA_DOKLA"));

    QFormLayout* osoby = PridejSkupinu(nahled, QStringLiteral("Osoby"));
    for (const auto& [popisek, priznak] : {std::pair{QStringLiteral("Vystavil"), QStringLiteral("VYSTAVEN_DOKLA")},
                                           std::pair{QStringLiteral("Vytiskl"), QStringLiteral("VYTISTEN_DOKLA")},
                                           std::pair{QStringLiteral("Zaúčtoval"), QStringLiteral("ZAUCTOVAN_DOKLA")}}) {
        // Who and when come with the row's other flags in one statement
        // (NactiPriznaky), so the label is not bound to the row itself.
        auto* kdo = new TKDbTextUzivSetPV(osoby->parentWidget());
        kdo->setObjectName(QStringLiteral("Lbl") + priznak);
        kdo->SetProcProperty(priznak);
        auto* kdy = new TKLabel(osoby->parentWidget());
        kdy->setObjectName(QStringLiteral("LblDatum") + priznak);
        osoby->addRow(popisek, kdo);
        osoby->addRow(QString(), kdy);
        // The position in this vector becomes the number n of P<n>, A<n> and D<n> in
        // NactiPriznaky. The pointers do not own the labels: those belong to the group box through
        // Qt's parent.
        FPriznaky.push_back({priznak, kdo, kdy});
    }
}

QString TFmManyChildBanVyp::DejPoradi() const
{
    return PoradiDokladu();
}

void TFmManyChildBanVyp::SetParentObjekt(const TKDatObjekt* objekt)
{
    // The base has to come first: the positioning works on the list as loaded for the new parent
    // and returns at once on a closed or empty one.
    TFmManyChild::SetParentObjekt(objekt);
    NapozicujNaNevystaveny(*GetQueSeznamDO(), objekt);
}

QString TFmManyChildBanVyp::DatumPriznaku(const QString& priznak) const
{
    for (const TPriznak& p : FPriznaky)
        if (p.Jmeno == priznak)
            return p.Kdy->text();
    // An unknown flag gives the same empty text as a flag whose moment is null.
    return {};
}

void TFmManyChildBanVyp::PriPrazdnemRadku()
{
    // FKonecny is null until the constructor body has made the label; a call before that has
    // nothing to fill.
    if (!FKonecny)
        return;
    // Cleared ahead of the checks, so that an early return leaves blanks and not the values of the
    // row shown before.
    FKonecny->clear();
    for (const TPriznak& p : FPriznaky) {
        p.Kdo->clear();
        p.Kdy->clear();
    }
    const TKWQuery* radek = GetQueObjekt();
    const TKDatObjekt* objekt = GetAktObj();
    if (!radek || !radek->Active() || radek->IsEmpty() || !objekt || objekt->Id().isEmpty())
        return;
    try {
        // A column missing from the row counts as zero instead of stopping the sum.
        const auto castka = [radek](const char* pole) {
            const TField* f = radek->FindField(QLatin1String(pole));
            return f ? f->AsCurrency() : Currency();
        };
        // Opening balance plus receipts minus payments: 1000 + 500 - 200 gives 1300.
        const Currency konecny = castka("CAST_POCAT_OPER_BANVY") + castka("CAST_CELK_MD_OPER_BANVY") -
                                 castka("CAST_CELK_DAL_OPER_BANVY");
        // Shown before the flags are read, so a failing flag statement leaves the balance in place
        // and the flag labels blank.
        FKonecny->SetCastka(konecny);
        NactiPriznaky(objekt->Id());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueryObjektAfterScroll"));
    }
}

// Every flag's author and moment in one statement: a flag's name is input
// P<n>, its author output A<n>, its moment output D<n>.
void TFmManyChildBanVyp::NactiPriznaky(const QString& id)
{
    // The document's key is input 0 and serves all the calls; the flag names follow it.
    TKSQLArgs vstupy{SQLArgId(QStringLiteral("Id"), id)};
    QStringList sloupce, cile;
    for (std::size_t i = 0; i < FPriznaky.size(); ++i) {
        vstupy.push_back(SQLArgText(QStringLiteral("P%1").arg(i), FPriznaky[i].Jmeno));
        // One pair of calls for a flag. The number replaces both places of %1, so the second flag
        // (i = 1) asks for its author and its moment with :<P1.
        sloupce << QStringLiteral("Dej_UsrName_Zmeny_PV(:<Id, :<P%1, true), DEJ_DATUM_ZMENY_PV(:<Id, :<P%1, true)").arg(i);
        cile << QStringLiteral(":>A%1, :>D%1").arg(i);
    }
    TKHostVars vars(vstupy);
    for (std::size_t i = 0; i < FPriznaky.size(); ++i) {
        // The author goes before the moment, just as in the "into" list; the loop that reads the
        // answers counts on this order.
        vars.AddOutput(QStringLiteral("A%1").arg(i), KT_STRING, 255);
        vars.AddOutput(QStringLiteral("D%1").arg(i), KT_TIMESTAMP);
    }
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    const QString sql =
        QStringLiteral("SELECT %1 into %2").arg(sloupce.join(QStringLiteral(", ")), cile.join(QStringLiteral(", ")));
    if (!ProvedHostSQL(&session, sql, vars))
        session.RaiseLastError(nullptr);
    // The inputs come first, then the answers.
    int odpoved = int(vstupy.size());
    // The index runs on across the flags, two answers each. With three flags there are four inputs
    // (Id, P0 to P2), so A0 is value 4, D0 is 5 and the last one, D2, is 9.
    for (const TPriznak& p : FPriznaky) {
        p.Kdo->setText(vars.Value(odpoved++).toString().trimmed());
        const QVariant kdy = vars.Value(odpoved++);
        p.Kdy->setText(kdy.isNull() ? QString() : DateTimeToStr(kdy.toDouble()));
    }
}
