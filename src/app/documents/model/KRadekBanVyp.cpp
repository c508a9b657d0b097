#include "app/documents/model/KRadekBanVyp.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KWQueryExt.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "nonvisual/queries/TKWQueryObsah.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <cstdlib>
#include <memory>

bool TKRadekBanVyp::JeNulovaCastka(Currency castka)
{
    return std::llabs(castka.Raw()) < 100;
}

QString TKRadekBanVyp::ChybaNuloveCastky()
{
    return QStringLiteral("Částka v řádku bankovního výpisu nesmí být nula");
}

Currency TKRadekBanVyp::CastkaZeZustatku(Currency zustatek, QChar prijemVydej)
{
    return prijemVydej == QLatin1Char('P') ? zustatek : Currency::FromRaw(-zustatek.Raw());
}

Currency TKRadekBanVyp::Prognoza(TKSQLConnection& session, const QString& idPardo, QChar operNm, Currency castkaPrijde)
{
    return session.DejSQLCurrency(
        QStringLiteral("SET :Result = Dej_Zust_Pardo_Prognoza(:<IdPardo, :<OperNm, false, CAST(:<Castka AS numeric))"), Currency(),
        {SQLArgId(QStringLiteral("IdPardo"), idPardo), SQLArgText(QStringLiteral("OperNm"), QString(operNm)),
         SQLArgText(QStringLiteral("Castka"), QString::number(castkaPrijde.Raw() / 10000.0, 'f', 4))});
}

QString TKRadekBanVyp::ChybaSablony(const QString& nazev, bool dphAgenda, const QString& cdph, int pocetRadku)
{
    if (dphAgenda && cdph != QLatin1String("V"))
        return QStringLiteral("Zvolená šablona nemá nastaveno zadávat ceny včetně DPH.\r\nDoklad nelze podle této "
                              "šablony vytvořit.")
            + QStringLiteral("\r\n") + nazev;
    if (pocetRadku <= 0)
        return QStringLiteral("Zvolená šablona nemá žádný řádek.\r\nDoklad nelze podle této šablony vytvořit.")
            + QStringLiteral("\r\n") + nazev;
    return QString();
}

QString TKRadekBanVyp::ChybaSablony(TKSQLConnection& session, const QString& idSablony, const QString& kodTridy)
{
    const bool zaloha = kodTridy.startsWith(QLatin1String("OBDOZL"));
    TKCteni cteni(&session,
                  QStringLiteral("SELECT d.DPH_AGENDA_DOKLA, d.CDPH_DOKLA, o.NAZEV_OBJCT, ")
                      + (zaloha ? QStringLiteral("(SELECT count(*) from TZALEX where ID_DOKLA_ZALEX = d.ID_DOKLA)")
                                : QStringLiteral("(SELECT count(*) from TDOKOB where ID_DOKLA_DOKOB = d.ID_DOKLA)"))
                      + QStringLiteral(" from TDOKLA d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKLA where d.ID_DOKLA = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), idSablony)});
    TSQLQuovaDataSet& d = cteni.Data();
    if (d.Eof())
        return QStringLiteral("Zvolená šablona nemá žádný řádek.\r\nDoklad nelze podle této šablony vytvořit.");
    return ChybaSablony(d.Fields()[2]->AsString(), d.Fields()[0]->AsBoolean(), d.Fields()[1]->AsString().trimmed(),
                        d.Fields()[3]->AsInteger());
}

TKRadekBanVyp::TChybaParDokl TKRadekBanVyp::ChybaParDokl(const QString& typPolozky, bool maParDoklad, bool maPlatce,
                                                         Currency castka, QChar prijemVydej, const QString& cislo,
                                                         const QString& swift, const QString& varSymbol)
{
    if (typPolozky != QLatin1String("P"))
        return {QStringLiteral("Nový párovatelný doklad má smysl jem pro Párovací položku"),
                QStringLiteral("DbCmbCiselnikTypPolozky")};
    if (maParDoklad)
        return {QStringLiteral("Párovaný doklad je již určen"), QStringLiteral("DbEdCisObjParDo")};
    if (!maPlatce)
        return {QStringLiteral("Plátce nesmí být prázdný"), QStringLiteral("KDBEdObjSubjc")};
    if (JeNulovaCastka(castka))
        return {QStringLiteral("Částka musí být nenulová"), QStringLiteral("EdMnozstvi")};
    if (prijemVydej != QLatin1Char('V'))
        return {};
    // An expense pays to the counter-account under the symbol: they must be known.
    if (cislo.trimmed().isEmpty())
        return {QStringLiteral("Číslo účtu nesmí být prázdné"), QStringLiteral("KDBEditUcet")};
    if (swift.trimmed().isEmpty())
        return {QStringLiteral("Swift kód banky nesmí být prázdný"), QStringLiteral("KDBEditSwift")};
    if (varSymbol.trimmed().isEmpty())
        return {QStringLiteral("Variabilní symbol nesmí být prázdný"), QStringLiteral("KDBEditVS")};
    return {};
}

void TKRadekBanVyp::NastavHledaniParovaneho(TKZadostOVyhledavac& zadost, const QString& kodTridy,
                                            const QString& mena, const QString& idPlatce)
{
    zadost.SetKodTridy(kodTridy);
    TKSetFilterParams* params = zadost.DejFilterParams();
    // The class's panel opens at issued, unsettled documents; the user may
    // widen it (start value 2: either).
    params->NastavParam(kfs_Trida, QStringLiteral("VYSTAVEN_CHBSTATE"), true, 2, 1);
    params->NastavParam(kfs_Trida, QStringLiteral("VYROVNAN_CHBSTATE"), true, 2, 0);
    params->NastavParam(kfs_Trida, QStringLiteral("MENA_DOKLA"), true, QVariant(), mena);
    if (!idPlatce.isEmpty())
        params->NastavParam(kfs_Obecna, QStringLiteral("ID_AKTER"), true, QVariant(), IdNaCislo(idPlatce));
}

void TKRadekBanVyp::FiltrVystavenych(TKFilter& filtr)
{
    filtr.SetVyraz(QStringLiteral("Exists(SELECT * from TDOKLA where ID_DOKLA = ID_OBJCT and VYSTAVEN_DOKLA)"));
    filtr.SetPopis(QStringLiteral("Vystavený doklad"));
}

QStringList TKRadekBanVyp::TridyParDokl(QChar prijemVydej)
{
    QStringList kody;
    if (prijemVydej == QLatin1Char('P'))
        kody = {QStringLiteral("OBDODDPR"), QStringLiteral("OBDOZLVY"), QStringLiteral("OBDOIN")};
    else if (prijemVydej == QLatin1Char('V'))
        kody = {QStringLiteral("OBDODDNA"), QStringLiteral("OBDOZLPR"), QStringLiteral("OBDOIN")};
    const TKDatoveTridy* tridy = DejDatoveTridy();
    QStringList polozky;
    for (const QString& kod : kody) {
        const TKDatovaTrida* trida = tridy ? tridy->DejTriduPodleKodu(kod, false) : nullptr;
        polozky << (trida ? trida->Nazev() : kod) + QLatin1Char('|') + kod;
    }
    return polozky;
}

namespace {

// The statement amount as the new document's first row (its one piece).
void VyplnPrvniRadek(TKSQLConnection& session, TKWQueryTridaDokla& doklad, Currency castka)
{
    TDataSource dsDoklad;
    dsDoklad.SetDataSet(&doklad);
    TKWQueryRadekObsahu radek;
    radek.SetConnection(&session);
    radek.SetDsDoklad(&dsDoklad);
    radek.SetKodTridy(doklad.GetKodTridy());
    const QString prvni = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT min(ID_DOKOB) from TDOKOB where ID_DOKLA_DOKOB = :<Id))"),
        QString(), {SQLArgId(QStringLiteral("Id"), doklad.GetIdObjektu())});
    radek.SetIdRadku(prvni);
    radek.Open();
    if (radek.IsEmpty())
        radek.Insert();
    else
        radek.Edit();
    radek.SetMnozstvi(Currency::FromRaw(10000));
    // Outside the VAT agenda the prices without VAT are the ones kept; in
    // it the price with VAT set last decides.
    radek.SetCkJednBez(castka.ToDouble());
    radek.SetCnJednBez(castka.ToDouble());
    radek.SetCkJednVcet(castka.ToDouble());
    radek.SetCnJednVcet(castka.ToDouble());
    radek.PostWithoutAsking();
    radek.Close();
}

// The statement amount as the advance's part, its VAT computed from above
// at the VAT kind of the template's part.
void VyplnCastZalohy(TKSQLConnection& session, TKWQueryTridaDokla& doklad, const QString& idSablony, Currency castka)
{
    const int druh = int(session.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT IDI_DPHDR_ZALEX from TZALEX where ID_DOKLA_ZALEX = :<Id ORDER BY ID_ZALEX "
                       "LIMIT 1)"),
        0, {SQLArgId(QStringLiteral("Id"), idSablony)}));
    const Currency dph = doklad.DejDphShora(druh, castka);
    const auto text = [](Currency c) { return QString::number(c.Raw() / 10000.0, 'f', 4); };
    session.ProvedSQL(QStringLiteral("INSERT INTO TZALEX (ID_DOKLA_ZALEX, IDI_DPHDR_ZALEX, NAZEV_ZALEX, "
                                     "CAST_ZAKL_OPER_ZALEX, CAST_DPH_OPER_ZALEX, CAST_CELK_OPER_ZALEX) SELECT :<Id, "
                                     ":<Druh, (SELECT NAZEV_ZALEX from TZALEX where ID_DOKLA_ZALEX = :<Sablona ORDER BY "
                                     "ID_ZALEX LIMIT 1), CAST(:<Zaklad AS numeric), CAST(:<Dph AS numeric), "
                                     "CAST(:<Celkem AS numeric)"),
                      {SQLArgId(QStringLiteral("Id"), doklad.GetIdObjektu()), SQLArgInt(QStringLiteral("Druh"), druh),
                       SQLArgId(QStringLiteral("Sablona"), idSablony),
                       SQLArgText(QStringLiteral("Zaklad"), text(Currency::FromRaw(castka.Raw() - dph.Raw()))),
                       SQLArgText(QStringLiteral("Dph"), text(dph)), SQLArgText(QStringLiteral("Celkem"), text(castka))});
}

} // namespace

QString TKRadekBanVyp::NovyParovanyDoklad(TKSQLConnection& session, const TNovyParDokl& udaje)
{
    const TKWQueTridaClassRef trida = GetClassPanelTridy(udaje.KodTridy);
    std::unique_ptr<TKWQueryTrida> dotaz(trida ? trida->Vytvor(nullptr) : nullptr);
    auto* doklad = dynamic_cast<TKWQueryTridaDokla*>(dotaz.get());
    if (!doklad)
        throw ExceptLumravia(QStringLiteral("Nebyla nalezena třída datasetu. Operaci nelze provést."));
    doklad->SetConnection(&session);
    doklad->SetKodTridy(udaje.KodTridy);
    doklad->Open();
    doklad->IdSablony = udaje.IdSablony;
    doklad->Insert();
    if (!udaje.DatVzniku.isNull())
        doklad->FieldByName(QStringLiteral("DAT_VZNIK_OBJCT"))->SetValue(udaje.DatVzniku);
    const TKDatovaTrida* popis = DejDatoveTridy() ? DejDatoveTridy()->DejTriduPodleKodu(udaje.KodTridy, false) : nullptr;
    if (popis && !popis->PoleActor().isEmpty())
        if (TField* actor = doklad->FindField(popis->PoleActor()))
            actor->SetAsString(udaje.IdPlatce);
    doklad->FieldByName(QStringLiteral("FORMA_UHR_PARDO"))->SetAsString(QStringLiteral("BP"));
    doklad->FieldByName(QStringLiteral("ID_DFLT_PEN_KONT_PARDO"))->SetAsString(udaje.IdUctuVypisu);
    if (!udaje.VarSymbol.trimmed().isEmpty())
        doklad->FieldByName(QStringLiteral("VARS_PARDO"))->SetAsString(udaje.VarSymbol.trimmed());
    if (udaje.PrijemVydej == QLatin1Char('V')) {
        doklad->FieldByName(QStringLiteral("SWIFT_BANUC_PARDO"))->SetAsString(udaje.Swift.trimmed());
        doklad->FieldByName(QStringLiteral("CISLO_BANUC_PARDO"))->SetAsString(udaje.Cislo.trimmed());
    }
    doklad->PostWithoutAsking();
    const QString id = doklad->GetIdObjektu();
    if (udaje.KodTridy.startsWith(QLatin1String("OBDOZL")))
        VyplnCastZalohy(session, *doklad, udaje.IdSablony, udaje.Castka);
    else
        VyplnPrvniRadek(session, *doklad, udaje.Castka);
    if (!doklad->GetVystaven()) {
        // The flag procedure checks the rest of the issuing rules itself.
        if (!session.PravoUzivCinnost(id, QStringLiteral("VYSTAVEN_DOKLA"), QString()))
            throw ExceptLumravia(QStringLiteral("Nemáte právo vystavit doklad."));
        doklad->PaNastav(QStringLiteral("VYSTAVEN_DOKLA"), true, QString(), true);
    }
    doklad->Close();
    return id;
}

bool TKRadekBanVyp::PosunObsah(TKWQueryObsah* obsah, TKWQueryRadekObsahu& radek, int smer)
{
    if (!obsah || !obsah->Active() || obsah->IsEmpty() || radek.State() != TDataSetState::dsBrowse)
        return false;
    const QString pred = obsah->GetIdRadku();
    if (smer < 0)
        obsah->Prior();
    else
        obsah->Next();
    if (obsah->GetIdRadku() == pred)
        return false;
    radek.SetIdRadku(obsah->GetIdRadku());
    return true;
}

QStringList TKRadekBanVyp::DrziteleUctu(TKSQLConnection& session, const QString& cislo, const QString& swift,
                                         bool& existuje)
{
    const TKSQLArgs ucet{SQLArgText(QStringLiteral("Cislo"), cislo.trimmed()),
                         SQLArgText(QStringLiteral("Swift"), swift.trimmed())};
    existuje = session.DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * from TBANUC where CISLO_BANUC = :<Cislo "
                                                 "and SWIFT_BANUC = :<Swift)"),
                                  false, ucet);
    QStringList jmena;
    if (!existuje)
        return jmena;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT Dej_Nazev_Objct(ID_SUBJC_SUBUC) from TSUBUC where CISLO_BANUC_SUBUC = :<Cislo "
                                 "and SWIFT_BANUC_SUBUC = :<Swift ORDER BY 1"),
                  ucet);
    for (TSQLQuovaDataSet& d = cteni.Data(); !d.Eof(); d.Next())
        jmena << d.Fields()[0]->AsString();
    return jmena;
}

QString TKRadekBanVyp::VarovaniExistujicihoUctu(const QStringList& drzitele)
{
    QString text = QStringLiteral("Účet již existuje, je evidován u těchto kontaktů");
    for (const QString& jmeno : drzitele)
        text += QStringLiteral("\r\n") + jmeno;
    return text;
}

QString TKRadekBanVyp::NazevNovehoKontaktu(const QString& cislo, const QString& swift)
{
    return QStringLiteral("Účet %1, %2").arg(cislo.trimmed(), swift.trimmed());
}

QString TKRadekBanVyp::NovyKontakt(TKSQLConnection& session, const QString& kodTridy, const QString& cislo,
                                   const QString& swift, const QString& menaUctu)
{
    const QString nazev = NazevNovehoKontaktu(cislo, swift);
    const bool vlastniTransakce = !session.InTransaction();
    if (vlastniTransakce)
        session.StartTransaction();
    try {
        const QString id = session.DejSQLStr(QStringLiteral("SET :Result = CREATE_OBJCT(:<Trida, :<Nazev)"), QString(),
                                             {SQLArgText(QStringLiteral("Trida"), kodTridy),
                                              SQLArgText(QStringLiteral("Nazev"), nazev)});
        if (kodTridy.startsWith(QLatin1String("OBSUOS")))
            session.ProvedSQL(QStringLiteral("UPDATE TOSOBY SET PRIJMENI_OSOBY = :<Nazev where ID_OSOBY = :<Id"),
                              {SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgId(QStringLiteral("Id"), id)});
        PripojUcet(session, id, cislo, swift, menaUctu);
        if (vlastniTransakce)
            session.Commit();
        return id;
    } catch (...) {
        if (session.InTransaction())
            session.Rollback();
        throw;
    }
}

QString TKRadekBanVyp::MenaUctuVypisu(TKSQLConnection& session, const QString& idVypisu)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT u.MENA_BANUC from TOBJCT o JOIN TSLBUC s ON s.ID_SLBUC "
                                            "= o.OTEC_OBJCT JOIN TBANUC u ON u.SWIFT_BANUC = s.SWIFT_BANUC_SLBUC AND "
                                            "u.CISLO_BANUC = s.CISLO_BANUC_SLBUC where o.ID_OBJCT = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idVypisu)});
}

QString TKRadekBanVyp::MenaDokladu(TKSQLConnection& session, const QString& idDokladu)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT MENA_DOKLA from TDOKLA where ID_DOKLA = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idDokladu)})
        .trimmed();
}

QString TKRadekBanVyp::PenezniProdukt(TKSQLConnection& session, const QString& mena)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT min(ID_PRPEN) from TPRPEN where MENA_PRPEN = :<Mena)"),
                             QString(), {SQLArgText(QStringLiteral("Mena"), mena)});
}

QString TKRadekBanVyp::SqlDokladuVarSym()
{
    return QStringLiteral("SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, o.DAT_VZNIK_OBJCT, p.VARS_PARDO, d.MENA_DOKLA "
                          "from TOBJCT o JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT "
                          "where o.ID_OBJCT IN (SELECT Dej_Otevrene_Doklady_VarSym(:VarSym)) ORDER BY o.CISLO_OBJCT");
}

QString TKRadekBanVyp::KomentarVyberu()
{
    return QStringLiteral("Lumravia nalezla více dokladů se stejným variabilním symbolem. Vyberte prosím příslušný "
                          "doklad.");
}

bool TKRadekBanVyp::JeMzdovyDoklad(TKSQLConnection& session, const QString& idDokladu)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * from TDOKLI where ID_DOKLI = :<Id and "
                                             "SPECIALIZACE_DOKLI = \"M\" and MZD_SPEC_DOKLI .= \"SR\")"),
                              false, {SQLArgId(QStringLiteral("Id"), idDokladu)});
}

std::vector<std::pair<QString, QString>> TKRadekBanVyp::UctyKontaktu(TKSQLConnection& session, const QString& idSubjc)
{
    std::vector<std::pair<QString, QString>> ucty;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT CISLO_BANUC_SUBUC, SWIFT_BANUC_SUBUC from TSUBUC where ID_SUBJC_SUBUC = :<Id "
                                 "ORDER BY STD_SUBUC desc, CISLO_BANUC_SUBUC"),
                  {SQLArgId(QStringLiteral("Id"), idSubjc)});
    for (TSQLQuovaDataSet& d = cteni.Data(); !d.Eof(); d.Next())
        ucty.emplace_back(d.Fields()[0]->AsString().trimmed(), d.Fields()[1]->AsString().trimmed());
    return ucty;
}

QString TKRadekBanVyp::FormatUcet(TKSQLConnection& session, const QString& cislo, const QString& swift)
{
    const QString kod = session.DejSmerKodBanky(swift);
    return kod.isEmpty() ? cislo : cislo + QStringLiteral(" / ") + kod;
}

QString TKRadekBanVyp::DotazPropojeni(const QString& ucet, const QStringList& drzitele)
{
    if (drzitele.isEmpty())
        return QStringLiteral("Účet ") + ucet + QStringLiteral(" není připojen k žádnému kontaktu. Propojit s tímto "
                                                              "kontaktem?");
    if (drzitele.size() == 1)
        return QStringLiteral("Účet ") + ucet + QStringLiteral(" je již připojen ke kontaktu ") + drzitele.front()
            + QStringLiteral(". Propojit také s tímto kontaktem?");
    QString text = QStringLiteral("Účet ") + ucet + QStringLiteral(" je již připojen k těmto kontaktům:\r\n");
    for (const QString& jmeno : drzitele)
        text += QStringLiteral("  ") + jmeno + QStringLiteral("\r\n");
    return text + QStringLiteral("Propojit také s tímto kontaktem?");
}

QString TKRadekBanVyp::DotazZaznamenani(const QString& ucet)
{
    return QStringLiteral("Účet ") + ucet + QStringLiteral(" není v Lumravii zaznamenán. Zaznamenat ho nyní ?");
}

bool TKRadekBanVyp::JePropojen(TKSQLConnection& session, const QString& idSubjc, const QString& cislo,
                               const QString& swift)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = EXISTS(SELECT * from TSUBUC where ID_SUBJC_SUBUC = :<Id and "
                                             "CISLO_BANUC_SUBUC = :<Cislo and SWIFT_BANUC_SUBUC = :<Swift)"),
                              false,
                              {SQLArgId(QStringLiteral("Id"), idSubjc), SQLArgText(QStringLiteral("Cislo"), cislo.trimmed()),
                               SQLArgText(QStringLiteral("Swift"), swift.trimmed())});
}

void TKRadekBanVyp::PripojUcet(TKSQLConnection& session, const QString& idSubjc, const QString& cislo,
                               const QString& swift, const QString& mena)
{
    session.ProvedSQL(QStringLiteral("CALL Pripoj_SubUc(:<Id, :<Swift, :<Cislo, :<Mena, NULL)"),
                      {SQLArgId(QStringLiteral("Id"), idSubjc), SQLArgText(QStringLiteral("Swift"), swift.trimmed()),
                       SQLArgText(QStringLiteral("Cislo"), cislo.trimmed()), SQLArgText(QStringLiteral("Mena"), mena)});
}
