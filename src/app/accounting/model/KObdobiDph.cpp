#include "app/accounting/model/KObdobiDph.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString SekceObdobiDph = QStringLiteral("OBDO");
const QString PromennaAdresy = QStringLiteral("VATNO_VALID_URL");
const QString PromennaMesicu = QStringLiteral("VATNO_VALID_POCMES");

TKSQLArgs ArgObdobiDph(int idiDphob)
{
    return {SQLArgInt(QStringLiteral("Idi"), idiDphob)};
}

} // namespace

QString TKObdobiDph::SqlObdobi()
{
    return QStringLiteral("SELECT *\r\nFROM TDPHOB\r\nORDER BY DT_START_DPHOB\r\n");
}

QString TKObdobiDph::SqlVykazy()
{
    return QStringLiteral("select * from TDPHHL\r\norder by IDI_DPHHL");
}

QString TKObdobiDph::VychoziAdresa()
{
    return QStringLiteral(
        "https://ec.europa.eu/taxation_customs/vies/lang.do?fromWhichPage=vieshome&selectedLanguage=CS");
}

TKObdobiDph::TNastaveni TKObdobiDph::CtiNastaveni(TKSQLConnection& session)
{
    TNastaveni n;
    n.Adresa = session.DejSQLStr(QStringLiteral("SET :Result = GLINF_GetBlob(:<Sekce, :<Promenna)"), QString(),
                                 {SQLArgText(QStringLiteral("Sekce"), SekceObdobiDph),
                                  SQLArgText(QStringLiteral("Promenna"), PromennaAdresy)});
    n.Mesice = session.DejPromennouInt(SekceObdobiDph, PromennaMesicu);
    return n;
}

void TKObdobiDph::ZapisNastaveni(TKSQLConnection& session, const TNastaveni& nactene, const TNastaveni& nove)
{
    if (nove.Adresa != nactene.Adresa)
        session.ProvedSQL(QStringLiteral("CALL GLINF_SetBlob(:<Sekce, :<Promenna, :<Hodnota)"),
                          {SQLArgText(QStringLiteral("Sekce"), SekceObdobiDph),
                           SQLArgText(QStringLiteral("Promenna"), PromennaAdresy),
                           SQLArgText(QStringLiteral("Hodnota"), nove.Adresa)});
    if (nove.Mesice != nactene.Mesice)
        session.ZapisPromennou(SekceObdobiDph, PromennaMesicu, nove.Mesice);
}

QString TKObdobiDph::Chyba(const TObdobi& o)
{
    if (o.Nazev.trimmed().isEmpty())
        return QStringLiteral("Období DPH musí mít název.");
    if (!o.Start.isValid() || !o.Konec.isValid())
        return QStringLiteral("Období DPH musí mít začátek i konec.");
    if (o.Konec < o.Start)
        return QStringLiteral("Konec období DPH je před jeho začátkem.");
    if (o.ZaklSazba < 0 || o.ZaklSazba >= 1000 || o.SnizSazba < 0 || o.SnizSazba >= 1000)
        return QStringLiteral("Sazba DPH musí být od 0 do 999,99 %.");
    if (o.ZalKoef < 0 || o.ZalKoef > 1)
        return QStringLiteral("Zálohový koeficient musí být od 0 do 1.");
    return QString();
}

int TKObdobiDph::Uloz(TKSQLConnection& session, const TObdobi& o)
{
    if (const QString chyba = Chyba(o); !chyba.isEmpty())
        throw ELumraValidValue(chyba);
    int idi = o.Idi;
    if (idi == 0) {
        idi = session.DejSQLInt(QStringLiteral("SET :Result = CASE WHEN EXISTS (SELECT * FROM TDPHOB WHERE IDI_DPHOB = "
                                               ":<Mesic) THEN (SELECT Max(IDI_DPHOB) + 1 FROM TDPHOB) ELSE :<Mesic END"),
                                0, {SQLArgInt(QStringLiteral("Mesic"), o.Start.year() * 100 + o.Start.month())});
    }
    const TKSQLArgs args = {SQLArgInt(QStringLiteral("Idi"), idi), SQLArgText(QStringLiteral("Nazev"), o.Nazev.trimmed()),
                            SQLArgDate(QStringLiteral("Start"), o.Start), SQLArgDate(QStringLiteral("Konec"), o.Konec),
                            o.Vykaz > 0 ? SQLArgInt(QStringLiteral("Vykaz"), o.Vykaz)
                                        : TKSQLArg{QStringLiteral("Vykaz"), QVariant(), KT_INT64},
                            TKSQLArg{QStringLiteral("Zakl"), o.ZaklSazba, KT_FLOAT},
                            TKSQLArg{QStringLiteral("Sniz"), o.SnizSazba, KT_FLOAT},
                            TKSQLArg{QStringLiteral("Koef"), o.ZalKoef, KT_FLOAT}};
    if (o.Idi == 0)
        session.ProvedSQL(QStringLiteral("INSERT INTO TDPHOB (IDI_DPHOB, NAZEV_DPHOB, DT_START_DPHOB, DT_END_DPHOB, "
                                         "IDI_DPHHL_DPHOB, ZAKL_SAZ_DPH_DPHOB, SNIZ_SAZ_DPH_DPHOB, ZAL_KOEF_DPHOB) "
                                         "VALUES (:<Idi, :<Nazev, :<Start, :<Konec, :<Vykaz, :<Zakl, :<Sniz, :<Koef)"),
                          args);
    else
        session.ProvedSQL(QStringLiteral("UPDATE TDPHOB SET NAZEV_DPHOB = :<Nazev, DT_START_DPHOB = :<Start, "
                                         "DT_END_DPHOB = :<Konec, IDI_DPHHL_DPHOB = :<Vykaz, ZAKL_SAZ_DPH_DPHOB = :<Zakl, "
                                         "SNIZ_SAZ_DPH_DPHOB = :<Sniz, ZAL_KOEF_DPHOB = :<Koef WHERE IDI_DPHOB = :<Idi"),
                          args);
    return idi;
}

bool TKObdobiDph::LzeOtevrit(TKSQLConnection& session, int idiDphob)
{
    return session.DejSQLBool(
        QStringLiteral("SET :RESULT = NOT ( EXISTS (SELECT * FROM TDPHOB WHERE NOT UZAVRENO_DPHOB and IDI_DPHOB < :<Idi) "
                       "OR EXISTS (SELECT * FROM TDPHOB WHERE UZAVRENO_DPHOB and IDI_DPHOB > :<Idi) ) "),
        false, ArgObdobiDph(idiDphob));
}

QString TKObdobiDph::TextNelzeOtevrit(const QString& nazev)
{
    return QStringLiteral("Období \"") + nazev
        + QStringLiteral("\" nelze otevřít, protože existuje nižší neuzavřené nebo vyšší uzavřené období.");
}

void TKObdobiDph::Otevri(TKSQLConnection& session, int idiDphob)
{
    session.ProvedSQL(QStringLiteral("CALL Otevri_Obdobi_Dph(:<Idi)"), ArgObdobiDph(idiDphob));
}

void TKObdobiDph::Uzavri(TKSQLConnection& session, int idiDphob)
{
    session.ProvedSQL(QStringLiteral("CALL Uzavri_Obdobi_Dph(:<Idi)"), ArgObdobiDph(idiDphob));
}
