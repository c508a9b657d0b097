/*
 * Implements the actions a user can run on the current document: taxing an advance, resetting row
 * names or prices, copying pre-contations, settling a small balance, changing amounts, Intrastat
 * items and cash payment. Each constructor sets up the action, and the overrides of JeProTridu,
 * GetEnabledPrava and ZmenaStavuObjektu decide for which documents it is offered. ExecuteCinnost
 * then checks, asks or opens a dialog, and leaves the data work to the model functions, the dialog
 * or the viewer it opens. Exceptions caught there go to ZpracujVyjimku and the action returns
 * false. Two of the actions keep the document's dataset from ZmenaStavuObjektu in FDoklad for
 * their later run.
 */
#include "app/documents/CinnostiDokladu.h"

#include "app/documents/FrmDialogModifCastky.h"
#include "app/documents/FrmDialogZdanZalohu.h"
#include "app/documents/FrmZuctZanedbatelny.h"
#include "app/documents/model/KCinnostiDokladu.h"
#include "app/documents/model/KUhradaHotove.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/properties/FormVolbaSablony.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/queries/KFaktury.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>

namespace {

// The routine name that every ExecuteCinnost here hands to ZpracujVyjimku with the caught
// exception.
const QString RutinaDalsiCinnosti = QStringLiteral("ExecuteCinnost");

// A document's number in a hint, its name when it has none.
QString CisloNeboNazev(const TKDatObjekt& objekt)
{
    const QString cislo = objekt.Cislo();
    return cislo.isEmpty() ? objekt.Nazev() : cislo;
}

// A missing column and a NULL both read as no. For LzeZdanit this means that a dataset without
// VYSTAVEN_DOKLA blocks the taxing, while one without VYROVNAN_PARDO does not.
bool Priznak(const TDataSet& data, const char* pole)
{
    const TField* f = data.FindField(QLatin1String(pole));
    return f && !f->IsNull() && f->AsBoolean();
}

// The write right to a stored document and no issue yet; no when the server
// cannot say.
bool LzeMenitRadkyUlozeneho(TKSQLConnection& session, const QString& id)
{
    try {
        return KCinnostiDokladu::LzeMenitRadky(session, id);
    } catch (const std::exception&) {
        // This serves the enabled state only, where a failed question just leaves the action off.
        // The ExecuteCinnost methods call KCinnostiDokladu::LzeMenitRadky directly, so there the
        // same error gets to ZpracujVyjimku.
        return false;
    }
}

} // namespace

// ---- Taxing an advance ------------------------------------------------------------------

TKActCinnostZdaneniZalohy::TKActCinnostZdaneniZalohy(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZDANENI_ZALOHY"), QStringLiteral("Zdanit zálohu"), -1)
{
    setObjectName(QStringLiteral("KActCinnostZdaneniZalohy"));
    SetKodTridy(QStringLiteral("OBDOZL"));
    SetCheckEditObsah(true);
    // The read right decides, not an activity right.
    SetAkceptovatPrava(false);
    SetHint(QStringLiteral("Prostřednictvím speciálního dialogu provést zdanění zálohy"));
}

// Creates another action of the same type. Each concrete action needs its own version: with an
// inherited one the new object would be of the parent type and lose the overrides.
TKActCinnost* TKActCinnostZdaneniZalohy::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostZdaneniZalohy(owner);
}

// Without a loaded document only the caption is shown. A loaded one with the number 123 ends the
// hint with "123" in quotes; one without a number shows its name there.
QString TKActCinnostZdaneniZalohy::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten())
        return Caption();
    return QStringLiteral("Prostřednictvím speciálního dialogu provést zdanění zálohy \"%1\"")
        .arg(CisloNeboNazev(*objekt));
}

// The flags of the row and the VAT setting are tested first, and the question that needs the
// database session comes last, only for the documents it concerns.
bool TKActCinnostZdaneniZalohy::LzeZdanit(const TKWQueryTridaDokla& doklad) const
{
    if (doklad.IsEmpty() || Priznak(doklad, "DPH_AGENDA_DOKLA") || Priznak(doklad, "VYROVNAN_PARDO")
        || !Priznak(doklad, "VYSTAVEN_DOKLA") || !TDbZakl::Current().GlobInfo().PlatceDph())
        return false;
    // Only classes starting with OBDOZLPR go on to the registration test below. Any other class,
    // or no current object, is decided by the flags alone.
    if (!AktObjekt() || !AktObjekt()->KodTridy().startsWith(QLatin1String("OBDOZLPR")))
        return true;
    const TField* akter = doklad.FindField(QStringLiteral("ID_ACTOR_DOKLA"));
    // A document without an actor cannot be checked for a VAT registration, so it counts as not
    // taxable.
    return akter && !akter->IsNull()
           && KCinnostiDokladu::MaRegistraciDph(TDbZakl::Current().WDbLumravia(), akter->AsString());
}

// The base class runs first, so the enabled state and the visibility set below are the final ones.
void TKActCinnostZdaneniZalohy::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    // Null when the dataset is null or of another type, which also drops the document remembered
    // before and disables the action. ExecuteCinnost reads the balance from this pointer later.
    FDoklad = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
    try {
        SetPovoleno(FDoklad && LzeZdanit(*FDoklad));
    } catch (const std::exception&) {
        // LzeZdanit may ask the database. An error there must not break the change of the current
        // document, so the action is only switched off.
        SetPovoleno(false);
    }
    // A period that taxes advances by its accounts has no use for the dialog.
    const TKDilciUcObdobi* obdobi = TDbZakl::Current().GlobInfo().DejAktDilciObdobi();
    // Hiding is separate from disabling: the action disappears only when a current period with a
    // parent period exists and that parent has ZdanZalohy set. With either of them missing it
    // stays visible.
    SetVisible(!(obdobi && obdobi->UcObdobi && obdobi->UcObdobi->ZdanZalohy));
}

bool TKActCinnostZdaneniZalohy::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    try {
        // The balance stops the action only when it is known and exactly zero. A missing dataset,
        // a missing column or a NULL goes on to the dialog, and so does a balance of 0.01.
        const TField* zustatek = FDoklad ? FDoklad->FindField(QStringLiteral("CASTKA_AKT_PARDO")) : nullptr;
        if (zustatek && !zustatek->IsNull() && zustatek->AsFloat() == 0) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Není co zdaňovat - nulový aktuální zůstatek"), id,
                                          AktObjekt()->Nazev());
            return false;
        }
        TFormDialogZdanZalohu dialog(QApplication::activeWindow());
        if (!dialog.SetAktDoklad(id.toLongLong()))
            return false;
        // Only mrOk counts as done; a dialog closed in any other way returns false.
        return TKModalRunner::Current().Spust(dialog) == mrOk;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- Row names from the products --------------------------------------------------------

TKActCinnostResetNazvuRadku::TKActCinnostResetNazvuRadku(TComponent* owner)
    : TKActCinnostObjct(owner, QString(), QStringLiteral("Reset názvů řádků dokladu"), -1)
{
    setObjectName(QStringLiteral("KActCinnostResetNazvuRadku"));
    SetKodTridy(QStringLiteral("OBDO"));
    SetCheckEditObsah(true);
    SetAkceptovatPrava(false);
}

TKActCinnost* TKActCinnostResetNazvuRadku::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostResetNazvuRadku(owner);
}

bool TKActCinnostResetNazvuRadku::GetEnabledPrava()
{
    // Without a document, or with one that has no id yet, the answer is no and the server is not
    // asked.
    const QString id = AktObjekt() ? AktObjekt()->Id() : QString();
    if (id.isEmpty())
        return false;
    try {
        return KFaktury::LzeMenitNevystaveny(Session(), id);
    } catch (const std::exception&) {
        return false;
    }
}

bool TKActCinnostResetNazvuRadku::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        // The reset overwrites the names of all rows made from a product, including names edited
        // by hand, so any answer but mrYes ends the action before anything is written.
        if (zakl.DotazAnoNe(QStringLiteral("Opravdu se má u všech řádků tohoto dokladu,\r\nvytvořených formou výběru "
                                           "produktu,\r\npřepsat název podle aktuálního názvu příslušného produktu?"),
                            id, AktObjekt()->Nazev())
            != mrYes)
            return false;
        KCinnostiDokladu::ResetNazvuRadku(Session(), id);
        zakl.ZpravaInfo(QStringLiteral("U všech řádků tohoto dokladu,\r\nvytvořených formou výběru produktu,\r\nbyl "
                                       "přepsán název podle aktuálního názvu příslušného produktu."),
                        id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- Pre-contations from a template -----------------------------------------------------

TKActCinnostCopyPredkontace::TKActCinnostCopyPredkontace(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("COPY_PREDKONTACE"), QStringLiteral("Načtení předkontací ze šablony"), -1)
{
    setObjectName(QStringLiteral("KActCinnostCopyPredkontace"));
    SetKodTridy(QStringLiteral("OBDO"));
    // SetAkceptovatPrava is not called here, unlike in the other actions, so the base class's own
    // setting for activity rights stays in force.
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostCopyPredkontace::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostCopyPredkontace(owner);
}

// Narrows the OBDO set in the constructor: a document of class OBDODDNA can pass, one whose class
// starts with OBDODL cannot.
bool TKActCinnostCopyPredkontace::JeProTridu(const QString& kodTridy, bool presne) const
{
    return TKActCinnostObjct::JeProTridu(kodTridy, presne) && !kodTridy.startsWith(QLatin1String("OBDODL"));
}

QString TKActCinnostCopyPredkontace::DejHint() const
{
    const TKDatObjekt* objekt = AktObjekt();
    if (!objekt || !objekt->Nacten())
        return Caption();
    // The Czech "do" in the hint takes the second grammatical case, hence the 2. Without a data
    // class the word is left empty.
    const QString trida = objekt->DatovaTrida() ? objekt->DatovaTrida()->DejNazevVPadu(2).toLower() : QString();
    return QStringLiteral("Načtení předkontací ze šablony do %1 \"%2\"").arg(trida, CisloNeboNazev(*objekt));
}

bool TKActCinnostCopyPredkontace::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        // The request for a new document of the same class is used only to let the user choose a
        // template; no viewer is opened with it.
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(AktObjekt()->KodTridy());
        zadost.SetRezim(kzp_Novy);
        TFormVolbaSablony volba(QApplication::activeWindow());
        volba.setWindowTitle(QStringLiteral("Volba předlohy"));
        // The choice is shown only when Priprav returns true. When it returns false, the code goes
        // on with whatever template the request holds, which may be none. A choice the user
        // cancels ends without a message.
        if (volba.Priprav(zadost) && !volba.Zobraz(zadost))
            return false;
        const TKDatObjekt* predloha = zadost.Sablona();
        if (!predloha || predloha->Id().isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Nebyly nalezeny žádné předkontace."), id, AktObjekt()->Nazev());
            return false;
        }
        const int pocet = KCinnostiDokladu::KopirujPredkontace(Session(), predloha->Id(), id);
        // Nothing copied means nothing changed, so a template without pre-contations gets the same
        // message and the same false as no template at all.
        if (pocet <= 0) {
            zakl.ZpravaInfo(QStringLiteral("Nebyly nalezeny žádné předkontace."), id, AktObjekt()->Nazev());
            return false;
        }
        // A separate object set up from the template's id, needed only to give the template's name
        // in the message.
        TKDatObjekt sablona;
        sablona.Stabilizuj(predloha->Id());
        zakl.ZpravaInfo(QStringLiteral("Byly zkopírovány předkontace ze šablony \"%1\".\r\nPočet zpracovaných "
                                       "předkontací: \"%2\".")
                            .arg(sablona.Nazev())
                            .arg(pocet),
                        id, AktObjekt()->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- A negligible balance --------------------------------------------------------------

TKActCinnostZuctZanedbatelny::TKActCinnostZuctZanedbatelny(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("ZUST_ZANEDBATELNY"), QStringLiteral("Zúčtování zanedbatelného zůstatku"),
                        -1)
{
    setObjectName(QStringLiteral("KActCinnostZuctZanedbatelny"));
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBDODD"));
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostZuctZanedbatelny::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostZuctZanedbatelny(owner);
}

void TKActCinnostZuctZanedbatelny::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    auto* doklad = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
    // A dataset that is not a document query, or none, leaves the action enabled; only a real
    // document query can switch it off, when its remainder is not negligible.
    SetPovoleno(!doklad || doklad->JeZbytekZanedbatelny());
}

bool TKActCinnostZuctZanedbatelny::ExecuteCinnost()
{
    try {
        TFormZuctZanedbatelny dialog(QApplication::activeWindow());
        dialog.Loaded();
        dialog.SetDoklad(AktObjekt()->Id());
        // Nothing is written in this method: the form gets the document's id and its mrOk is the
        // only sign that the settlement was done.
        return TKModalRunner::Current().Spust(dialog) == mrOk;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- All row amounts --------------------------------------------------------------------

TKActCinnostModifCastky::TKActCinnostModifCastky(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("MODIF_CASTKY"), QStringLiteral("Modifikovat částky všech řádků dokladu"),
                        -1)
{
    setObjectName(QStringLiteral("KActCinnostModifCastky"));
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OB"));
    SetCheckEditObsah(true);
    SetHint(QStringLiteral("Modifikovat částky všech řádků dokladu koeficientem nebo absolutní částkou"));
}

TKActCinnost* TKActCinnostModifCastky::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostModifCastky(owner);
}

// The constructor sets the broad code OB, and this picks the classes out of it. OBDODDNA passes
// through OBDO, OBDOZLPR and OBDOPEPO are cut out again, and of the codes outside OBDO only those
// starting with OBDMSMBD, OBDMSMBV or OBDMSMBZ pass.
bool TKActCinnostModifCastky::JeProTridu(const QString& kodTridy, bool presne) const
{
    if (!TKActCinnostObjct::JeProTridu(kodTridy, presne))
        return false;
    const auto zacina = [&](const char* predpona) { return kodTridy.startsWith(QLatin1String(predpona)); };
    if (zacina("OBDMSMBD") || zacina("OBDMSMBV") || zacina("OBDMSMBZ"))
        return true;
    return zacina("OBDO") && !zacina("OBDOZL") && !zacina("OBDOPE");
}

bool TKActCinnostModifCastky::GetEnabledPrava()
{
    // Asked at registration too, before there is a session: no document, no question.
    const TKDatObjekt* objekt = AktObjekt();
    return objekt && !objekt->Id().isEmpty() && LzeMenitRadkyUlozeneho(Session(), objekt->Id());
}

bool TKActCinnostModifCastky::ExecuteCinnost()
{
    TKDatObjekt* objekt = AktObjekt();
    const QString id = objekt->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        // The document may have been issued since the enabled state was counted, so the question
        // is asked again, this time with a message. It concerns the OBDO classes only; the others
        // go straight to the dialog.
        if (objekt->KodTridy().startsWith(QLatin1String("OBDO")) && !KCinnostiDokladu::LzeMenitRadky(Session(), id)) {
            zakl.ZpravaVarovani(QStringLiteral("Doklad je vystaven, nelze modifikovat"), id, objekt->Nazev());
            return false;
        }
        TFormDialogModifCastky dialog(QApplication::activeWindow());
        dialog.SetDoklad(objekt);
        // Both are needed: a confirmed dialog with no method chosen gives ModifikujCastky nothing
        // to work with, so it ends like a cancelled one.
        if (TKModalRunner::Current().Spust(dialog) != mrOk || dialog.DejZpusob().isEmpty())
            return false;
        // The coefficient and the method are taken from the closed dialog, which still exists
        // here, and the recount runs only now.
        KCinnostiDokladu::ModifikujCastky(Session(), id, dialog.DejKoeficient(), dialog.DejZpusob());
        zakl.ZpravaInfo(QStringLiteral("OK - přepočet proveden"), id, objekt->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

// ---- Price-list prices -------------------------------------------------------------------

TKActCinnostResetCenyCenik::TKActCinnostResetCenyCenik(TComponent* owner)
    : TKActCinnostObjct(owner, QStringLiteral("RESET_CEN_CENIK"), QStringLiteral("Nastavit ceníkové ceny"), -1)
{
    setObjectName(QStringLiteral("KActCinnostResetCenyCenik"));
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBDO"));
    SetCheckEditObsah(true);
    SetHint(QStringLiteral("Nastavit aktuální ceníkové ceny v \"rozpracovaných\" řádcích"));
}

TKActCinnost* TKActCinnostResetCenyCenik::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostResetCenyCenik(owner);
}

// Of the OBDO classes only those starting with OBDODD or OBDODL are offered: OBDODDNA passes,
// OBDOZLPR does not.
bool TKActCinnostResetCenyCenik::JeProTridu(const QString& kodTridy, bool presne) const
{
    return TKActCinnostObjct::JeProTridu(kodTridy, presne)
           && (kodTridy.startsWith(QLatin1String("OBDODD")) || kodTridy.startsWith(QLatin1String("OBDODL")));
}

bool TKActCinnostResetCenyCenik::GetEnabledPrava()
{
    // Asked at registration too, before there is a session: no document, no question.
    const TKDatObjekt* objekt = AktObjekt();
    return objekt && !objekt->Id().isEmpty() && LzeMenitRadkyUlozeneho(Session(), objekt->Id());
}

bool TKActCinnostResetCenyCenik::ExecuteCinnost()
{
    TKDatObjekt* objekt = AktObjekt();
    const QString id = objekt->Id();
    TDbZakl& zakl = TDbZakl::Current();
    // Found before the try block because the handler below puts the procedure's name into the
    // error report.
    const QString procedura = KCinnostiDokladu::ProceduraCenikovychCen(objekt->KodTridy());
    try {
        // Asked before the confirmation, so the user does not agree to a change that would then be
        // refused.
        if (!KCinnostiDokladu::LzeMenitRadky(Session(), id)) {
            zakl.ZpravaVarovani(QStringLiteral("Doklad je vystaven, nelze modifikovat"), id, objekt->Nazev());
            return false;
        }
        // The question is built from the action's hint, so a change of the hint text changes this
        // question too.
        if (zakl.DotazAnoNe(DejHint() + QStringLiteral("\r\nOpravdu tuto činnost provést?"), id, objekt->Nazev()) != mrYes)
            return false;
        // The returned text is shown to the user under the final message, so it has to be readable
        // as it stands.
        const QString vysledek = KCinnostiDokladu::NastavCenikoveCeny(Session(), id, objekt->KodTridy());
        zakl.ZpravaInfo(QStringLiteral("Byl proveden přepis cen v dokladu \r\n\r\n") + vysledek, id, objekt->Nazev());
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti, QStringLiteral("Spouštění SQL Proc ") + procedura);
        return false;
    }
}

// ---- Intrastat items of a delivery note -------------------------------------------------

TKActCinnostIntrastatReset::TKActCinnostIntrastatReset(TComponent* owner)
    : TKActCinnostObjct(owner, QString(), QStringLiteral("Vytvořit (resetovat) položky pro výkaz Intrastat"), -1)
{
    setObjectName(QStringLiteral("KActCinnostIntrastatReset"));
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    SetKodTridy(QStringLiteral("OBDODL"));
    SetCheckEditObsah(true);
}

TKActCinnost* TKActCinnostIntrastatReset::NovaInstance(TComponent* owner) const
{
    return new TKActCinnostIntrastatReset(owner);
}

void TKActCinnostIntrastatReset::ZmenaStavuObjektu(TDataSet* dataSet)
{
    TKActCinnostObjct::ZmenaStavuObjektu(dataSet);
    // Only remembers the dataset and leaves the enabled state to the base class. A dataset of
    // another type gives null, which ExecuteCinnost answers with a warning.
    FDoklad = dynamic_cast<TKWQueryTridaDokla*>(dataSet);
}

bool TKActCinnostIntrastatReset::ExecuteCinnost()
{
    const QString id = AktObjekt()->Id();
    TDbZakl& zakl = TDbZakl::Current();
    try {
        if (!FDoklad) {
            zakl.ZpravaVarovani(QStringLiteral("Není odkaz na datový zdroj - nelze pokračovat"), id,
                                AktObjekt()->Nazev());
            return false;
        }
        // State 0 leads to choosing a period, state 1 means that the period is closed and nothing
        // may change, and every other value leads to the reset of the items.
        switch (FDoklad->DejStavIntrastatu()) {
        case 0:
            return ZaradDoObdobi(id);
        case 1:
            zakl.ZpravaVarovani(QStringLiteral("Období, do kterého DL spadá, je uzavřeno.\r\nNelze provést reset položek"),
                                id, AktObjekt()->Nazev());
            return false;
        default:
            return ResetujPolozky(id);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

bool TKActCinnostIntrastatReset::ZaradDoObdobi(const QString& id)
{
    TKFilter filtr;
    // Only periods that are not closed are offered, because a document in a closed one would meet
    // the refusal of state 1 on the next run.
    filtr.SetVyraz(QStringLiteral("IST_SLDOK and not IST_UZAVREN_SLDOK"));
    filtr.SetPopis(QStringLiteral("Neuzavřená období pro výkaz Intrastat"));
    TKDatObjekt obdobi;
    // The Intrastat months are document books marked for it.
    if (!TGlobAkce::Current().VyberObjekt(QStringLiteral("OBSLDK"), QApplication::activeWindow(), obdobi,
                                          QStringLiteral("Zvolte období"), 0, &filtr)
        || obdobi.Id().isEmpty())
        return false;
    // This path does not go on to ResetujPolozky. When the action is run again, DejStavIntrastatu
    // decides anew what to do.
    KCinnostiDokladu::ZaradDoObdobiIntrastat(Session(), id, obdobi.Id());
    TDbZakl::Current().ZpravaInfo(QStringLiteral("OK - zařazení do období provedeno."), id, AktObjekt()->Nazev());
    return true;
}

bool TKActCinnostIntrastatReset::ResetujPolozky(const QString& id)
{
    TDbZakl& zakl = TDbZakl::Current();
    // Asked before the call that resets the rows; any answer but mrYes leaves them as they are and
    // returns false.
    if (zakl.DotazAnoNe(QStringLiteral("Opravdu se mají resetovat řádky pro výkaz Intrastat?"), id, AktObjekt()->Nazev())
        != mrYes)
        return false;
    KCinnostiDokladu::ResetujIntrastat(Session(), id);
    zakl.ZpravaInfo(QStringLiteral("Řádky pro výkaz Intrastat zresetovány"), id, AktObjekt()->Nazev());
    return true;
}

// ---- Cash payment ------------------------------------------------------------------------

TKActCinnostCashPay::TKActCinnostCashPay(TComponent* owner, const QString& kod)
    : TKActCinnostObjct(owner, kod, QStringLiteral("Úhrada v hotovosti"), -1)
{
    // Before anything that recounts the enabled state: no activity right is asked.
    SetAkceptovatPrava(false);
    // No class code is set here, so a derived action has to call SetKodTridy itself, as
    // TKActCinnostCashPayTridy does.
    SetCheckEditObsah(true);
}

bool TKActCinnostCashPay::ExecuteCinnost()
{
    try {
        TDbZakl& zakl = TDbZakl::Current();
        const TKDatObjekt& doklad = *AktObjekt();
        if (!KVystaveniDokladu::Vystaven(Session(), doklad.Id())) {
            // An issued document goes straight on. Of those not issued, only the exact class
            // OBDODDNA may be paid, and only after a confirmation; this is a comparison of the
            // whole code, not of its beginning.
            if (doklad.KodTridy() != QLatin1String("OBDODDNA")) {
                zakl.ZpravaInfo(QStringLiteral("Tento doklad ještě není vystaven, nelze provést úhradu"), doklad.Id(),
                                doklad.Nazev());
                return false;
            }
            if (zakl.DotazAnoNe(QStringLiteral("Doklad není ještě vystaven!\r\nOpravdu chcete realizovat úhradu?"),
                                doklad.Id(), doklad.Nazev())
                != mrYes)
                return false;
        }
        // A new object as it is, neither a copy nor a template choice,
        // and modal: the payment is done when the viewer closes.
        TKZadostOprohlizec zadost;
        zadost.SetKodTridy(QStringLiteral("OBDOPEPO"));
        // The paid document is passed as the master of the new OBDOPEPO document, which ties the
        // payment to it.
        zadost.SetMasterObjekt(&doklad);
        zadost.SetRezim(kzp_Novy);
        zadost.SetSablonaUrcena(1);
        zadost.SetPredatZadost(1);
        // FiltrSablon is overridden in TKActCinnostCashPayTridy, so the templates offered depend
        // on the kind of cash desk that action was made with.
        zadost.SetFiltrProVolbuSablony(FiltrSablon());
        if (IViewObjct* prohlizec = CreateProhlizec(nullptr, zadost))
            prohlizec->ShowProhlizec(true);
        // True means that this step ran to its end, not that a payment was saved: the viewer's
        // outcome is not asked for.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, RutinaDalsiCinnosti);
        return false;
    }
}

TKActCinnostCashPayTridy::TKActCinnostCashPayTridy(const QString& kodTridy, QChar druhPokladny, TComponent* owner)
    : TKActCinnostCashPay(owner, QStringLiteral("CASH_PAY_") + kodTridy.mid(4)), FKodTridy(kodTridy),
      FDruhPokladny(druhPokladny)
{
    // The first four characters of the class are dropped: OBDODDNA gives the object name
    // KActCinnostCashPayDDNA and the action code CASH_PAY_DDNA. Classes must therefore differ
    // after the fourth character for their actions to be told apart.
    setObjectName(QStringLiteral("KActCinnostCashPay") + kodTridy.mid(4));
    SetKodTridy(kodTridy);
}

TKActCinnost* TKActCinnostCashPayTridy::NovaInstance(TComponent* owner) const
{
    // Both the class and the kind of cash desk are passed on, since together they make up what
    // distinguishes one such action from another.
    return new TKActCinnostCashPayTridy(FKodTridy, FDruhPokladny, owner);
}

QString TKActCinnostCashPayTridy::FiltrSablon() const
{
    // Starts from the base filter and adapts it to the kind of cash desk. The class name before
    // the call is needed, as without it the method would call itself.
    return KUhradaHotove::FiltrSablonDruhu(TKActCinnostCashPay::FiltrSablon(), FDruhPokladny);
}
