/*
 * Carries out the steps of marking a mail as spam as separate calls: a check of the sender, the
 * creation of a rule with the reading of its result code, and the deletion. No transaction is
 * opened here, so a caller who needs the steps to hold together has to provide one.
 */
#include "app/mail/model/KSpamZasilky.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

bool JeOdesilatelNeznamy(TKSQLConnection& session, const QString& cistaAdresa, const QString& domenaBezZavinace)
{
    // The domain is cut to 200 characters before it is compared, the address goes in whole.
    return session.DejSQLBool(QStringLiteral("SET :Result = NOT Exists(SELECT * from TELADR index "
                                             "IDX_ADR_TYP_SUBJC_VAZBA_ELADR where ADR_ELADR = :<Adresa and TYP_ELADR = "
                                             "\"E\" and ID_SUBJC_ELADR<>IdNoNameOsoba) and NOT Exists(SELECT * from "
                                             "TSUBJC where DOMENA_SUBJC = :<Domena)"),
                              false,
                              {SQLArgText(QStringLiteral("Adresa"), cistaAdresa),
                               SQLArgText(QStringLiteral("Domena"), domenaBezZavinace.left(200))});
}

int ZalozAntispamovouPodminku(TKSQLConnection& session, const QString& druh, const QString& hodnota)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Create_Antispam_Rules(:<Druh, :<Hodnota)"), 0,
                             {SQLArgText(QStringLiteral("Druh"), druh), SQLArgText(QStringLiteral("Hodnota"), hodnota)});
}

bool JePodminkaPrijata(int vysledek)
{
    return vysledek >= 1 && vysledek <= 3;
}

QString TextAntispamovePodminky(int vysledek)
{
    switch (vysledek) {
    case 1:
        return QStringLiteral("Antispamová podmínka byla založena");
    case 2:
        return QStringLiteral("Antispamová podmínka už tam je, ale nebyla aktivní");
    case 3:
        return QStringLiteral("Antispamová podmínka už tam je a dokonce je aktivní");
    default:
        return QString();
    }
}

bool MaPrefixSpamu(const QString& nazev)
{
    // Five characters are compared without regard to case and without the space after the colon,
    // so "Spam: Offer" and "SPAM:Offer" both count as marked.
    return nazev.left(5).toUpper() == QLatin1String("SPAM:");
}

bool SmazJakoSpam(TKSQLConnection& session, const QString& idMailu)
{
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), idMailu)};
    session.ProvedSQL(QStringLiteral("CALL Delete_Objct(:<Id)"), id);
    // Name and existence are read after the deletion, since only then is it known whether the mail
    // stayed. For a mail that is gone the name is not used. One that stayed as "Offer" becomes
    // "SPAM: Offer", and a repeated call leaves it so, because the prefix is found.
    const QString nazev =
        session.DejSQLStr(QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = :<Id)"),
                          QString(), id);
    const bool zustal =
        session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT * from TOBJCT where ID_OBJCT = :<Id)"), false, id);
    if (zustal && !MaPrefixSpamu(nazev))
        session.ProvedSQL(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = \"SPAM: \"+NAZEV_OBJCT where ID_OBJCT = :<Id"),
                          id);
    return !zustal;
}

void OdstranDataZasilky(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("Call Delete_data_email(:<Id)"), {SQLArgId(QStringLiteral("Id"), idMailu)});
}

void ProhlasZaOdeslanou(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("Call Email_prohlas_odeslany(:<Id)"), {SQLArgId(QStringLiteral("Id"), idMailu)});
}
