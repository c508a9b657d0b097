/*
 * Answers a received mail with a confirmation that it was opened, either as a real mail or as a
 * notice to the sender's contact. The mail way creates and posts a new message, builds it, links
 * it to the received one and puts it into the sending queue, using the warning texts and queue
 * call of the sending functions. The notice way finds the contact behind the sender's address row
 * and reports back when there is none. The subject and text builders touch no server, and marking
 * a confirmation as settled is a separate call that sending does not make.
 */
#include "app/mail/model/KPotvrzeniPrecteni.h"

#include "app/mail/model/KDotazyProhlizeceZasilky.h"
#include "app/mail/model/KOdeslaniZasilky.h"
#include "nonvisual/datasets/TKWQueryMail.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/mail/TKMimeMess.h"
#include "nonvisual/mail/TSeznamAdresatu.h"
#include "platform/data/TField.h"

#include <QLocale>

void OznacPotvrzeniVyrizene(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("Call Nastav_potvrzeni_prijmu(:<Id)"), {SQLArgId(QStringLiteral("Id"), idMailu)});
}

void ZaznamenejPrecteni(TKSQLConnection& session, const QString& idMailu)
{
    session.ProvedSQL(QStringLiteral("Call Zaznamenej_precteni(:<Id)"), {SQLArgId(QStringLiteral("Id"), idMailu)});
}

QString PredmetPotvrzeni(const QString& nazevZasilky)
{
    return QStringLiteral("Potvrzení o přečtení zprávy: %1").arg(nazevZasilky);
}

QString TextPotvrzeni(const QString& adresaPrijemce, const QDateTime& otevreno)
{
    // The format is fixed and does not depend on the computer's settings. Day, month and hour have
    // no leading zero, minutes and seconds have two digits: five past seven in the morning reads
    // 7:05:00.
    const QString kdy = QLocale(QLocale::Czech).toString(otevreno, QStringLiteral("d.M.yyyy H:mm:ss"));
    return QStringLiteral("Toto je potvrzení o otevření vaší zprávy příjemcem.\r\nPříjemce: %1\r\nOtevřeno: %2\r\n"
                          "Poznámka: Potvrzení o otevření znamená pouze to, že se zpráva zobrazila na počítači "
                          "adresáta. Není ale zaručeno, že adresát zprávu četl a porozuměl jejímu obsahu.\r\n\r\n"
                          "Confirmation: recipient opened your mail.\r\nRecipient: %1\r\nOpened: %2\r\nNote: Mail was "
                          "only opened on recipient's computer. It is not sure that recipiet read the mail and "
                          "understood its content.")
        .arg(adresaPrijemce, kdy);
}

// Returns the ID of the new mail, or throws. The link and the queue entry come last, so a
// confirmation that could not be built is neither linked nor sent.
QString OdesliPotvrzeni(TKSQLConnection& session, const QString& idPrijate, const QString& odesilatel,
                        const QString& prijemce, const QString& predmet, const QString& text)
{
    TKWQueryMail mail;
    mail.SetConnection(&session);
    mail.SetKodTridy(TKWQueryMail::KodObsluhovaneTridy());
    mail.SetIdObjektu(QStringLiteral("0"));
    mail.Open();
    try {
        mail.Insert();
        mail.SetZdroj(u'K');
        mail.SetTypEmailu(2);
        mail.FldNazevObjct->SetAsString(predmet);
        mail.FldTextFormObjct->SetAsString(QStringLiteral("T"));
        mail.FldTextObjct->SetAsString(text);
        mail.SetAdrOdes(odesilatel);
        mail.Adresati().AddAdresa(prijemce, QStringLiteral("E"), 0, k_dkOrig, QString(), QString());
        mail.PostWithoutAsking();
    } catch (...) {
        // Cancel only makes sense while the record is still being edited. The original exception
        // then goes on to the caller.
        if (mail.State() == TDataSetState::dsInsert || mail.State() == TDataSetState::dsEdit)
            mail.Cancel();
        throw;
    }
    // The ID is read after the post and before Close, while the dataset still stands on the new
    // mail.
    const QString id = mail.GetIdObjektu();
    TKMimeMess zprava(&session);
    // Reduced modulo 128 as in VarovaniSestaveni, so the comparison below and the warning text
    // look at the same code.
    const int kod = mail.NaplnMsgSynapse(zprava, true, false) % 128;
    mail.Close();
    if (kod != TKWQueryMail::SestaveniHotovo)
        throw ExceptLumravia(QStringLiteral("Potvrzení o přečtení se nepodařilo sestavit: %1")
                                 .arg(VarovaniSestaveni(kod).isEmpty() ? QString::number(kod) : VarovaniSestaveni(kod)));
    VytvorVazbuOdpovedi(session, idPrijate, id);
    ZaradDoFronty(session, id);
    return id;
}

bool AvizujPotvrzeni(TKSQLConnection& session, const QString& idMailu, const QString& text)
{
    const TKSQLArgs id{SQLArgId(QStringLiteral("Id"), idMailu)};
    QString subjekt = session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_SUBJC_ELADR from TELADR index IDX_ID_ELADR where ID_ELADR = "
                       "(SELECT ID_ELADR_ODES_EMAIL from TEMAIL where ID_EMAIL = :<Id)))"),
        QString(), id);
    // An address held by a connection instead of a contact has no subject of its own. The
    // connection row is then looked up and the side of class OBSUOSUZ is taken, side A first if
    // both match. An empty string converts to 0, so it also leads here.
    if (subjekt.toLongLong() <= 0)
        subjekt = session.DejSQLStr(
            QStringLiteral("SET :Result = BigInt2Str((SELECT CASE when (TRIDA_A_VAZBY = \"OBSUOSUZ\") THEN ID_A_VAZBY "
                           "when (TRIDA_B_VAZBY = \"OBSUOSUZ\") THEN ID_B_VAZBY ELSE null END from TVAZBY index "
                           "IDX_ID_VAZBY where ID_VAZBY = (SELECT ID_VAZBY_ELADR from TELADR index IDX_ID_ELADR where "
                           "ID_ELADR = (SELECT ID_ELADR_ODES_EMAIL from TEMAIL where ID_EMAIL = :<Id))))"),
            QString(), id);
    // Neither lookup gave a contact, so no notice is made and the caller learns it from false.
    if (subjekt.toLongLong() <= 0)
        return false;
    const TKSQLArgs args{SQLArgId(QStringLiteral("Subjekt"), subjekt), SQLArgId(QStringLiteral("Id"), idMailu),
                         SQLArgText(QStringLiteral("Text"), text)};
    // Distribution lists have their own server function. Both statements use the same three
    // parameter names, which lets them share args.
    if (session.DejTriduObjektu(subjekt).startsWith(QLatin1String("OBSUDL")))
        session.DejSQLInt(QStringLiteral("SET :Result = Create_avizo_DL(:<Subjekt, :<Id, \"INF\", :<Text)"), 0, args);
    else
        session.DejSQLInt64(QStringLiteral("SET :Result = Create_avizo(:<Subjekt, :<Id, null, \"INF\", null, null, null, "
                                           ":<Text)"),
                            0, args);
    return true;
}
