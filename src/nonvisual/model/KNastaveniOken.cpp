#include "nonvisual/model/KNastaveniOken.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/TStringList.h"
#include "platform/data/TField.h"

namespace {

const QString SqlCtiNastaveni = QStringLiteral(
    "SELECT COMP_PROP_GLIFK FROM TGLIFK WHERE ID_UZIVA_GLIFK = :<IdUziva AND FORM_NAME_GLIFK = :<JmenoFormulare");
// A window's settings fit this many characters: they come in one statement
// with their length; a longer text is read whole by the dataset.
constexpr int DelkaNaJednou = 4000;
const QString SqlCtiNastaveniNaJednou = QStringLiteral(
    "SELECT (SELECT left(COMP_PROP_GLIFK, %1) FROM TGLIFK WHERE ID_UZIVA_GLIFK = :<IdUziva AND "
    "FORM_NAME_GLIFK = :<JmenoFormulare), coalesce((SELECT coalesce(length(COMP_PROP_GLIFK), 0) FROM TGLIFK WHERE "
    "ID_UZIVA_GLIFK = :<IdUziva AND FORM_NAME_GLIFK = :<JmenoFormulare), -1) into :>Text, :>Delka")
                                              .arg(DelkaNaJednou);
const QString SqlVlozNastaveni = QStringLiteral("INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK, "
                                                "COMP_PROP_GLIFK) VALUES (:<IdUziva, :<JmenoFormulare, :<Nastaveni)");
const QString SqlZmenNastaveni = QStringLiteral("UPDATE TGLIFK SET COMP_PROP_GLIFK = :<Nastaveni WHERE "
                                                "ID_UZIVA_GLIFK = :<IdUziva AND FORM_NAME_GLIFK = :<JmenoFormulare");
const QString SqlSmazNastaveni = QStringLiteral(
    "DELETE FROM TGLIFK WHERE ID_UZIVA_GLIFK = :<IdUziva AND FORM_NAME_GLIFK = :<JmenoFormulare");

TKSQLArgs KlicNastaveni(const QString& idUziva, const QString& jmeno)
{
    return {SQLArgId(QStringLiteral("IdUziva"), idUziva), SQLArgText(QStringLiteral("JmenoFormulare"), jmeno)};
}

} // namespace

QString TextNastaveniOkna(const TKIniFile& ini)
{
    TStringList radky;
    radky.SetLineBreak(CrLf);
    ini.GetStrings(&radky);
    return radky.Text();
}

bool NactiNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno, TKIniFile& ini)
{
    const TKSQLArgs klic = KlicNastaveni(idUzivatele, jmeno);
    TKHostVars vars(klic);
    // Room for characters outside the basic plane, two UTF-16 units each.
    vars.AddOutput(QStringLiteral("Text"), KT_STRING, 2 * DelkaNaJednou);
    vars.AddOutput(QStringLiteral("Delka"), KT_INT32);
    if (!ProvedHostSQL(&session, SqlCtiNastaveniNaJednou, vars))
        session.RaiseLastError(nullptr);
    const int odpoved = int(klic.size());
    // The length is -1 without a row.
    const int delka = vars.Value(odpoved + 1).toInt();
    if (delka < 0)
        return false;
    if (delka <= DelkaNaJednou) {
        ini.LoadText(vars.Value(odpoved).toString());
        return true;
    }
    session.QuePomocny()->Close();
    TKCteni cteni(*session.QuePomocny(), SqlCtiNastaveni, KlicNastaveni(idUzivatele, jmeno));
    if (cteni.Data().Active() && !cteni.Data().IsEmpty())
        ini.LoadValues(cteni.Data().Fields()[0]);
    return true;
}

void UlozNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno,
                       const TKIniFile& ini)
{
    TKSQLArgs klic = KlicNastaveni(idUzivatele, jmeno);
    klic.push_back(SQLArgText(QStringLiteral("Nastaveni"), TextNastaveniOkna(ini)));
    // The row is there after the window's first close: one statement then.
    if (session.ProvedSQL(SqlZmenNastaveni, klic) == 0)
        session.ProvedSQL(SqlVlozNastaveni, klic);
}

void SmazNastaveniOkna(TKSQLConnection& session, const QString& idUzivatele, const QString& jmeno)
{
    session.ProvedSQL(SqlSmazNastaveni, KlicNastaveni(idUzivatele, jmeno));
}

QString PoradiSloupcuSlozky(TKSQLConnection& session, const QString& idSlozky)
{
    // Whole: the text holds every user's section, and a save writes it back.
    return session.DejSQLText(QStringLiteral("SET :RESULT = (SELECT PORADI_SLOUPCU_SLOZK FROM TSLOZK WHERE ID_SLOZK = :Id)"),
                              {SQLArgId(QStringLiteral("Id"), idSlozky)});
}

// The server's row security passes over a folder the user may not change
// without an error: a save that wrote nothing says so.
void UlozPoradiSloupcuSlozky(TKSQLConnection& session, const QString& idSlozky, const QString& text)
{
    const int zapsano =
        session.ProvedSQL(QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = :Poradi WHERE ID_SLOZK = :Id"),
                          {SQLArgText(QStringLiteral("Poradi"), text), SQLArgId(QStringLiteral("Id"), idSlozky)});
    if (zapsano == 0 && !session.IsServerDown())
        throw ExceptLumravia(QStringLiteral("Rozložení sloupců nelze uložit: složku nemáte právo měnit, nebo už neexistuje."),
                             {}, kve_Mala, nullptr, QStringLiteral("UlozPoradiSloupcuSlozky"), QStringLiteral("*DLG*"));
}
