#include "app/accounting/model/KPredkontace.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "platform/data/TField.h"

TKDotaz TKDotazyPredkontaci::DotazVychozi(qint64 idDokpu, bool vychozi)
{
    return {QStringLiteral("CALL Nastav_Implicit_Dokpu(:<IdDokpu, :<Vychozi)"),
            {SQLArgInt(QStringLiteral("IdDokpu"), idDokpu), SQLArgBool(QStringLiteral("Vychozi"), vychozi)}};
}

TKDotaz TKDotazyPredkontaci::DotazPripojeni(const QString& pole, qint64 idDokpu, qint64 idDokob)
{
    if (pole != QLatin1String("ID_DOKPU_Z_DOKOB") && pole != QLatin1String("ID_DOKPU_D_DOKOB"))
        throw ELumraValidValue(QStringLiteral("Pole %1 nenese předkontaci řádku dokladu.").arg(pole));
    return {QStringLiteral("UPDATE TDOKOB SET ") + QuotedSQLIdent(pole)
                + QStringLiteral(" = :<IdDokpu where ID_DOKOB = :<IdDokob"),
            {SQLArgInt(QStringLiteral("IdDokpu"), idDokpu), SQLArgInt(QStringLiteral("IdDokob"), idDokob)}};
}

TKDotaz TKDotazyPredkontaci::DotazPoctuRadku(qint64 idDokpu)
{
    return {QStringLiteral("SET :Result = (SELECT count(*) from TDOKOB where ID_DOKPU_Z_DOKOB = :<IdDokpu or "
                           "ID_DOKPU_D_DOKOB = :<IdDokpu)"),
            {SQLArgInt(QStringLiteral("IdDokpu"), idDokpu)}};
}

TKDotaz TKDotazyPredkontaci::DotazTypuUctu(const QString& ucet, int idiUcobd)
{
    return {QStringLiteral("SET :Result = (SELECT TYP_RV_UROZS from TUROZS where UCET_UROZS = :<Synteticky and "
                           "IDI_UCOBD_UROZS = :<Obdobi)"),
            {SQLArgText(QStringLiteral("Synteticky"), ucet.left(3)), SQLArgInt(QStringLiteral("Obdobi"), idiUcobd)}};
}

QString TKDotazyPredkontaci::ChybaZuctovacihoStrediska(const QString& ucet, const QString& stredisko)
{
    return QStringLiteral("U výsledkového účtu \"") + ucet + QStringLiteral("\" nesmí být zúčtovací středisko \"")
        + stredisko + QLatin1Char('"');
}

QString TKDotazyPredkontaci::DotazZmenyViceRadku(int pocetRadku)
{
    return QStringLiteral("Změnili jste hodnoty předkontace.\r\nK této předkontaci je připojeno více řádků (%1) "
                          "dokladu.\r\n\r\nTato změna se při zaúčtování promítne u všech těchto řádků.\r\n\r\n"
                          "Opravdu chcete změny provést?")
        .arg(pocetRadku);
}

TKNovaSouvztaznost TKSouvztaznosti::Posud(bool jakoSouvztaznost, const QString& ucetMd, const QString& ucetDal)
{
    TKNovaSouvztaznost n;
    if (jakoSouvztaznost && ucetMd.trimmed().isEmpty()) {
        n.Chyba = QStringLiteral("Není vyplněna strana 'Má dáti'!");
        n.ChybiMd = true;
    } else if (jakoSouvztaznost && ucetDal.trimmed().isEmpty()) {
        n.Chyba = QStringLiteral("Není vyplněna strana 'Dal'!");
    }
    if (ucetMd.trimmed().isEmpty() && ucetDal.trimmed().isEmpty())
        n.Typ = TypSlozka;
    return n;
}

QString TKSouvztaznosti::SqlSeznamu()
{
    return QStringLiteral("SELECT ID_UCSOU, NAZEV_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU, TRIDA_UCSOU from TUCSOU\r\n"
                          "where TYP_UCSOU <> 100 and TRIDA_UCSOU .= :PAR_TRIDA_UCSOU and IDI_UCOBD_UCSOU = IdAkUcObd\r\n"
                          "order by NAZEV_UCSOU");
}

QString TKSouvztaznosti::SqlDokladu()
{
    return QStringLiteral("SELECT TYP_OBJCT, NAZEV_OBJCT, DAT_CREATE_OBJCT, ID_OBJCT, TRIDA_OBJCT, CISLO_OBJCT, "
                          "ID_STAGE_OBJCT from TOBJCT\r\n"
                          "where ID_OBJCT in (SELECT ID_DOKLA_DOKPU from TDOKPU where ID_UCSOU_DOKPU = :PAR_ID_UCSOU)\r\n"
                          "order by CISLO_OBJCT");
}

TKDotaz TKSouvztaznosti::DotazVlozeni(qint64 id, const QString& otec, const QString& trida, const QString& nazev,
                                      const QString& ucetMd, const QString& ucetDal)
{
    const bool slozka = Posud(false, ucetMd, ucetDal).Typ == TypSlozka;
    return {QStringLiteral("INSERT INTO TUCSOU (ID_UCSOU, OTEC_UCSOU, NAZEV_UCSOU, TYP_UCSOU, SLOZKA_UCSOU, "
                           "PORADI_UCSOU, TRIDA_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU, IDI_UCOBD_UCSOU)\r\n"
                           "VALUES (:<Id, :<Otec, :<Nazev, :<Typ, :<Slozka, (SELECT Coalesce(Max(PORADI_UCSOU), 0) + 1 "
                           "from TUCSOU where OTEC_UCSOU = :<Otec), :<Trida, :<UcetMd, :<UcetDal, IdAkUcObd)"),
            {SQLArgInt(QStringLiteral("Id"), id), SQLArgId(QStringLiteral("Otec"), otec),
             SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgInt(QStringLiteral("Typ"), slozka ? TypSlozka : TypSouvztaznost),
             SQLArgBool(QStringLiteral("Slozka"), slozka), SQLArgText(QStringLiteral("Trida"), trida),
             SQLArgTextNebNull(QStringLiteral("UcetMd"), ucetMd), SQLArgTextNebNull(QStringLiteral("UcetDal"), ucetDal)}};
}

TKDotaz TKSouvztaznosti::DotazZmeny(qint64 id, const QString& nazev, const QString& ucetMd, const QString& ucetDal)
{
    return {QStringLiteral("UPDATE TUCSOU SET NAZEV_UCSOU = :<Nazev, UC_MD_UCSOU = :<UcetMd, UC_DAL_UCSOU = :<UcetDal\r\n"
                           "where ID_UCSOU = :<Id"),
            {SQLArgText(QStringLiteral("Nazev"), nazev), SQLArgTextNebNull(QStringLiteral("UcetMd"), ucetMd),
             SQLArgTextNebNull(QStringLiteral("UcetDal"), ucetDal), SQLArgInt(QStringLiteral("Id"), id)}};
}

TKUzelSouvztaznosti TKSouvztaznosti::Nacti(TKSQLConnection& session, const QString& id)
{
    TKUzelSouvztaznosti uzel;
    if (id.isEmpty())
        return uzel;
    TKCteni cteni(&session,
                  QStringLiteral("SELECT NAZEV_UCSOU, UC_MD_UCSOU, UC_DAL_UCSOU, TYP_UCSOU from TUCSOU where ID_UCSOU = :<Id"),
                  {SQLArgId(QStringLiteral("Id"), id)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return uzel;
    uzel.Nazev = data.FieldByName(QStringLiteral("NAZEV_UCSOU"))->AsString();
    uzel.UcetMd = data.FieldByName(QStringLiteral("UC_MD_UCSOU"))->AsString();
    uzel.UcetDal = data.FieldByName(QStringLiteral("UC_DAL_UCSOU"))->AsString();
    uzel.Typ = data.FieldByName(QStringLiteral("TYP_UCSOU"))->AsInteger();
    return uzel;
}
