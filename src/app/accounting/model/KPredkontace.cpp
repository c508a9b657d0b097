#include "app/accounting/model/KPredkontace.h"

#include "nonvisual/framework/ExceptLumravia.h"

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
