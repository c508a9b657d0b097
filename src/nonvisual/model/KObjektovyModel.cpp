/*
 * Finds the model objects that hang on the logged-in user and on a session's global settings, and
 * runs statements whose results come back in host variables. The lookups build on one another,
 * from session to dictionary to relation types, and pass a null on. ProvedHostSQL only returns
 * false on failure, leaving it to the caller to raise, report or ignore the error, as
 * PravidlaPoleSlovniku does through OhlasChybuJadra.
 */
#include "nonvisual/model/KObjektovyModel.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

TKDatoveTridy* DejDatoveTridy()
{
    // The cast gives null both when nobody is logged in and when the user object is of another
    // class.
    auto* user = dynamic_cast<TKUserLumra*>(DejUzivatele());
    return user ? user->DatoveTridy() : nullptr;
}

TKDatovySlovnik* DejDatovySlovnik(TKSQLConnection* session)
{
    auto* glob = session ? dynamic_cast<TKGlobInfo*>(session->GlobInfo()) : nullptr;
    return glob ? glob->DatovySlovnik() : nullptr;
}

TKTypyVazeb* DejTypyVazeb(TKSQLConnection* session)
{
    TKDatovySlovnik* slovnik = DejDatovySlovnik(session);
    return slovnik ? slovnik->TypyVazeb() : nullptr;
}

QString NazevTridyDoVety(const TKDatovaTrida* trida, int pad)
{
    if (!trida)
        return {};
    const QString nazev = trida->DejNazevVPadu(pad);
    return trida->KodTridy().startsWith(QLatin1String("OBSM")) ? nazev : nazev.toLower();
}

bool ProvedHostSQL(TKSQLConnection* session, const QString& prikaz, TKHostVars& promenne)
{
    // Returns before the kernel is called, so a false from here leaves no new kernel error to
    // report.
    if (!session || !session->Handle() || session->IsServerDown())
        return false;
    uint32_t results[SQL_RESULT_COUNT] = {};
    // The kernel call returns nonzero on failure, hence the negation.
    return !cd_SQL_host_execute(session->Handle(), prikaz, results, promenne.Data(), promenne.Count());
}

void OhlasChybuJadra(TKSQLConnection* session, const QString& rutina)
{
    if (!session || !session->Handle())
        return;
    try {
        // The error is raised only to be caught just below: that turns it into an exception object
        // ZpracujVyjimku can take, and the caller carries on.
        session->RaiseLastError(nullptr);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, rutina);
    }
}

QString SeznamFielduKomplet(TKSQLConnection& session, const QString& kodTridy)
{
    TKCteni cteni(&session, QStringLiteral("SELECT Seznam_Fieldu_Komplet(:<KodTridy)"),
                  {SQLArgText(QStringLiteral("KodTridy"), kodTridy)});
    TDataSet& data = cteni.Data();
    data.First();
    return data.Eof() ? QString() : data.Fields()[0]->AsString();
}

std::optional<TPravidlaPole> PravidlaPoleSlovniku(TKSQLConnection& session, const QString& nazevPole,
                                                  const QString& rutina)
{
    const TKSQLArgs nazev{SQLArgText(QStringLiteral("Nazev"), nazevPole)};
    // Asked first because the SELECT INTO below fails without a row, and a column unknown to the
    // dictionary would then be reported as an error.
    if (!session.DejSQLBool(QStringLiteral("SET :RESULT = EXISTS(SELECT * FROM TSMKOM WHERE NAZEV_TECH_SMKOM = :<Nazev)"),
                            false, nazev))
        return std::nullopt;
    TKHostVars promenne(nazev);
    promenne.AddOutput(QStringLiteral("IgnoreCase"), KT_BOOLEAN);
    promenne.AddOutput(QStringLiteral("CollationName"), KT_STRING, 30);
    if (!ProvedHostSQL(&session,
                       QStringLiteral("SELECT USER\r\n  IGNORE_CASE_SMFLD, COLLATION_NAME_SMFLD\r\ninto\r\n"
                                      "  :>IgnoreCase, :>CollationName\r\nFROM\r\n  TSMFLD, TSMKOM\r\nWHERE\r\n"
                                      "  ID_SMFLD = ID_SMKOM AND\r\n  NAZEV_TECH_SMKOM = :<Nazev"),
                       promenne)) {
        OhlasChybuJadra(&session, rutina);
        return std::nullopt;
    }
    // Nazev is at position 0, so the outputs are read at 1 and 2.
    return TPravidlaPole{promenne.Value(1).toBool(), promenne.Value(2).toString().trimmed()};
}
