#include "app/mail/model/KObsahDokumentu.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

QString SqlObsahuDokumentu()
{
    return QStringLiteral("SELECT d.OBSAH_DOKUM, d.FILE_EXT_DOKUM, o.CISLO_OBJCT, d.IDI_WDSGN_DOKUM, w.FILENAME_WDSGN, "
                          "Pravo_Objct_Uziv(d.ID_DOKUM, \"W\") AS SMI_ZAPSAT FROM TDOKUM d JOIN TOBJCT o ON o.ID_OBJCT = d.ID_DOKUM "
                          "LEFT JOIN TWDSGN w ON w.IDI_WDSGN = d.IDI_WDSGN_DOKUM WHERE d.ID_DOKUM = :<Id");
}

TObsahDokumentu NactiObsahDokumentu(TKSQLConnection& session, const QString& idDokumentu)
{
    TObsahDokumentu dokument;
    TKCteni cteni(&session, SqlObsahuDokumentu(), {SQLArgId(QStringLiteral("Id"), idDokumentu)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (data.Eof())
        return dokument;
    dokument.Nalezen = true;
    dokument.Obsah = data.FieldByName(QStringLiteral("OBSAH_DOKUM"))->AsBytes();
    dokument.Pripona = data.FieldByName(QStringLiteral("FILE_EXT_DOKUM"))->AsString().trimmed().toUpper();
    dokument.Cislo = data.FieldByName(QStringLiteral("CISLO_OBJCT"))->AsString().trimmed();
    dokument.WebDesign = !data.FieldByName(QStringLiteral("IDI_WDSGN_DOKUM"))->IsNull();
    dokument.DesignCss = data.FieldByName(QStringLiteral("FILENAME_WDSGN"))->AsString().trimmed();
    dokument.SmiZapsat = data.FieldByName(QStringLiteral("SMI_ZAPSAT"))->AsBoolean();
    return dokument;
}

void UlozObsahDokumentu(TKSQLConnection& session, const QString& idDokumentu, const QByteArray& obsah)
{
    session.StartTransaction();
    try {
        TKSQLQuovaStatement* prikaz = session.StmPomocny();
        prikaz->ClearParams();
        prikaz->SetStatement(QStringLiteral("UPDATE TDOKUM SET OBSAH_DOKUM = :<Obsah WHERE ID_DOKUM = :<Id"));
        prikaz->ParamByName(QStringLiteral("Obsah"))->SetAsBytes(obsah);
        prikaz->ParamByName(QStringLiteral("Id"))->SetAsString(idDokumentu);
        prikaz->Execute();
        session.DejSQLInt(QStringLiteral("SET :Result = OBJCT_LOG_EVENT( :<IdObjct, \"D\", \"DLG\", NULL, "
                                         "\"Změna dokumentu\", 1 )"),
                          0, {SQLArgId(QStringLiteral("IdObjct"), idDokumentu)});
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}
