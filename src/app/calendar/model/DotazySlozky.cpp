#include "app/calendar/model/DotazySlozky.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include "platform/data/TField.h"
#include "platform/data/TParams.h"

qint64 DejObrazekSlozky(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT min(ID_B_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = "
                                              ":<Slozka AND ID_ROLES_VAZBY = :<Typ)"),
                               0,
                               {SQLArgInt(QStringLiteral("Slozka"), idSlozky),
                                SQLArgInt(QStringLiteral("Typ"), TypVazbyObrazekSlozky)});
}

void UlozObrazekSlozky(TKSQLConnection& session, qint64 idSlozky, qint64 puvodni, qint64 novy)
{
    if (puvodni == novy)
        return;
    const TKSQLArg slozka = SQLArgInt(QStringLiteral("Slozka"), idSlozky);
    const TKSQLArg typ = SQLArgInt(QStringLiteral("Typ"), TypVazbyObrazekSlozky);
    if (puvodni != 0 && novy != 0) {
        session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET ID_B_VAZBY = :<Novy WHERE ID_A_VAZBY = :<Slozka AND "
                                         "ID_ROLES_VAZBY = :<Typ"),
                          {SQLArgInt(QStringLiteral("Novy"), novy), slozka, typ});
    } else if (puvodni != 0) {
        const qint64 vazba = session.DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = :<Slozka AND "
                           "ID_ROLES_VAZBY = :<Typ)"),
            0, {slozka, typ});
        if (vazba > 0)
            session.ProvedSQL(QStringLiteral("CALL Delete_Vazba(:<Vazba)"), {SQLArgInt(QStringLiteral("Vazba"), vazba)});
    } else {
        session.ProvedSQL(QStringLiteral("CALL Create_Vazba(:<Slozka, :<Dokument, :<Typ)"),
                          {slozka, SQLArgInt(QStringLiteral("Dokument"), novy), typ});
    }
}

QByteArray DejObsahDokumentu(TKSQLConnection& session, qint64 idDokumentu)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    dotaz.SetReadOnly(true);
    dotaz.SetCommandText(QStringLiteral("SELECT OBSAH_DOKUM FROM TDOKUM WHERE ID_DOKUM = :ID_DOKUM"));
    dotaz.ParamByName(QStringLiteral("ID_DOKUM"))->SetAsLargeInt(idDokumentu);
    dotaz.Open();
    return dotaz.IsEmpty() ? QByteArray() : dotaz.FieldByName(QStringLiteral("OBSAH_DOKUM"))->AsBytes();
}

bool JeDodavkaNeboIntrastat(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLDOK FROM TSLDOK WHERE ID_SLDOK = "
                                             ":<Id AND (DODAVKA_SLDOK OR IST_SLDOK))"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

bool SmiZalozitSlozku(bool zdrojDodavky, bool sRodicem, bool vyvojar)
{
    return zdrojDodavky || sRodicem || vyvojar;
}

void PridejDuvod(QString& duvod, const QString& text)
{
    if (!duvod.isEmpty())
        duvod += QStringLiteral("\r\n");
    duvod += text;
}
