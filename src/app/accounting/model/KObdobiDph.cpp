#include "app/accounting/model/KObdobiDph.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace {

const QString Sekce = QStringLiteral("OBDO");
const QString PromennaAdresy = QStringLiteral("VATNO_VALID_URL");
const QString PromennaMesicu = QStringLiteral("VATNO_VALID_POCMES");

TKSQLArgs Id(int idiDphob)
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
                                 {SQLArgText(QStringLiteral("Sekce"), Sekce),
                                  SQLArgText(QStringLiteral("Promenna"), PromennaAdresy)});
    n.Mesice = session.DejPromennouInt(Sekce, PromennaMesicu);
    return n;
}

void TKObdobiDph::ZapisNastaveni(TKSQLConnection& session, const TNastaveni& nactene, const TNastaveni& nove)
{
    if (nove.Adresa != nactene.Adresa)
        session.ProvedSQL(QStringLiteral("CALL GLINF_SetBlob(:<Sekce, :<Promenna, :<Hodnota)"),
                          {SQLArgText(QStringLiteral("Sekce"), Sekce),
                           SQLArgText(QStringLiteral("Promenna"), PromennaAdresy),
                           SQLArgText(QStringLiteral("Hodnota"), nove.Adresa)});
    if (nove.Mesice != nactene.Mesice)
        session.ZapisPromennou(Sekce, PromennaMesicu, nove.Mesice);
}

bool TKObdobiDph::LzeOtevrit(TKSQLConnection& session, int idiDphob)
{
    return session.DejSQLBool(
        QStringLiteral("SET :RESULT = NOT ( EXISTS (SELECT * FROM TDPHOB WHERE NOT UZAVRENO_DPHOB and IDI_DPHOB < :<Idi) "
                       "OR EXISTS (SELECT * FROM TDPHOB WHERE UZAVRENO_DPHOB and IDI_DPHOB > :<Idi) ) "),
        false, Id(idiDphob));
}

QString TKObdobiDph::TextNelzeOtevrit(const QString& nazev)
{
    return QStringLiteral("Období \"") + nazev
        + QStringLiteral("\" nelze otevřít, protože existuje nižší neuzavřené nebo vyšší uzavřené období.");
}

void TKObdobiDph::Otevri(TKSQLConnection& session, int idiDphob)
{
    session.ProvedSQL(QStringLiteral("CALL Otevri_Obdobi_Dph(:<Idi)"), Id(idiDphob));
}

void TKObdobiDph::Uzavri(TKSQLConnection& session, int idiDphob)
{
    session.ProvedSQL(QStringLiteral("CALL Uzavri_Obdobi_Dph(:<Idi)"), Id(idiDphob));
}
