// Pre-contations of a document (TDOKPU): the base ones that content rows
// point to for their amount and the VAT ones, one per VAT kind.

#include "nonvisual/queries/TKWQueryTridaDokla.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"

#include <QCoreApplication>

namespace {

// Shared filter for the document's base rows. It is appended straight after "where ", so further
// conditions start with " and ", and a statement built from it has to pass an IdDokla argument.
const QString ZaklDruh = QStringLiteral("DRUH_DOKPU = \"Z\" and ID_DOKLA_DOKPU = :<IdDokla");

// The searches ask for 0 when no row is found, and here that 0 becomes the empty string that
// callers test with isEmpty().
QString IdNeboPrazdne(qint64 id)
{
    return id != 0 ? QString::number(id) : QString();
}

// The accounts asked for, as a condition with their host variables.
struct TUcty {
    // An empty account means "not known" and puts no condition on its side.
    QString Md;
    QString Dal;

    // With Md "321" and Dal empty this gives just "UCET_MD_DOKPU = :<UcetMd"; with both empty it
    // gives an empty text, which the caller must not join with " and ".
    QString Podminka() const
    {
        QStringList casti;
        if (!Md.isEmpty())
            casti << QStringLiteral("UCET_MD_DOKPU = :<UcetMd");
        if (!Dal.isEmpty())
            casti << QStringLiteral("UCET_DAL_DOKPU = :<UcetDal");
        return casti.join(QStringLiteral(" and "));
    }
    // Tests the same two fields as Podminka(), so the host variables in the text and the arguments
    // stay in step. A change to one needs the same change in the other.
    void PridejArgumenty(TKSQLArgs& args) const
    {
        if (!Md.isEmpty())
            args.push_back(SQLArgText(QStringLiteral("UcetMd"), Md));
        if (!Dal.isEmpty())
            args.push_back(SQLArgText(QStringLiteral("UcetDal"), Dal));
    }
};

} // namespace

QString TKWQueryTridaDokla::DejOperativniUcet(const QString& ucelDodavky, const QString& idProdu)
{
    const QString kod = DejKod();
    // Only these two groups of class codes hand the parent object to the server function; for
    // other classes the parent ID goes in empty.
    const bool sOtcem = kod.startsWith(QLatin1String("OBDOSK")) || kod.startsWith(QLatin1String("OBDOPE"));
    const QString otec = sOtcem && FldOtecObjct && !FldOtecObjct->IsNull() ? FldOtecObjct->AsString() : QString();
    return Session()->DejSQLStr(
        QStringLiteral("SET :Result = Dej_Operativni_Ucet(:<Ucel, :<KodTridy, :<IdOtec, :<IdProdu)"), QString(),
        {SQLArgText(QStringLiteral("Ucel"), ucelDodavky), SQLArgText(QStringLiteral("KodTridy"), kod),
         SQLArgIdNebNull(QStringLiteral("IdOtec"), otec), SQLArgIdNebNull(QStringLiteral("IdProdu"), idProdu)});
}

// Limit 1 keeps the scalar subquery valid even if several rows carry the flag. Without a flagged
// row the result is empty.
QString TKWQueryTridaDokla::DejImplicitniZaklPredkontaci()
{
    return IdNeboPrazdne(Session()->DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT ID_DOKPU from TDOKPU where ") + ZaklDruh +
            QStringLiteral(" and IMPLICIT_DOKPU Limit 1)"),
        0, {SQLArgId(QStringLiteral("IdDokla"), IdText())}));
}

// Neither a paired document nor an operative account: the document's
// default, else the one row of the name. A rounding row prefers the row
// named like it and falls back to the default.
QString TKWQueryTridaDokla::HledejBezUctu(const QString& nazev)
{
    // The row's name is compared with the translated word, so a rounding row is recognised only if
    // its name was made with the same translation.
    const QString zaokrouhleni = QCoreApplication::translate("TKWQueryTridaDokla", "Zaokrouhlení");
    QString vysledek;
    QString zaloha;
    try {
        const QString implicitni = DejImplicitniZaklPredkontaci();
        if (nazev == zaokrouhleni)
            zaloha = implicitni;
        else
            vysledek = implicitni;
        // For a rounding row the result is still empty here, so the name search runs even when a
        // default exists. The name must match exactly one row: with two rows of that name the
        // count is 2, and a rounding row gets the default while another row gets nothing.
        if (vysledek.isEmpty() && !nazev.isEmpty()) {
            const TKSQLArgs args{SQLArgId(QStringLiteral("IdDokla"), IdText()), SQLArgText(QStringLiteral("Nazev"), nazev)};
            const QString kde = ZaklDruh + QStringLiteral(" and NAZEV_DOKPU = :<Nazev");
            if (Session()->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(*) from TDOKPU where ") + kde +
                                         QStringLiteral(")"),
                                     0, args) == 1)
                vysledek = IdNeboPrazdne(Session()->DejSQLInt64(
                    QStringLiteral("SET :Result = (SELECT ID_DOKPU from TDOKPU where ") + kde + QStringLiteral(")"), 0,
                    args));
        }
    } catch (const std::exception&) {
        // A failed search leaves the row without a pre-contation.
    }
    return vysledek.isEmpty() ? zaloha : vysledek;
}

// Works out a debit and a credit account from the paired document, the product's operative
// account, the document's fixed accounts and the caller's accounts, then finds the base row with
// them or inserts one. idPardo and nazev are taken by value because they are changed on the way.
QString TKWQueryTridaDokla::NajdiZaklPredkontaci(QString idPardo, const QString& idProdu, const QString& ucelDodavky,
                                                 QChar smer, QString nazev, const QString& ucetMd,
                                                 const QString& ucetDal)
{
    TKSQLConnection* session = Session();
    const QString id = IdText();
    QString parovaci;
    QChar strana = u'X';
    if (!idPardo.isEmpty()) {
        strana = session->DejUcetDokladu(idPardo, parovaci);
        // Any side other than D or M counts as no pairing. Clearing idPardo matters for the test
        // below, which decides whether there is any account to go by.
        if (strana != u'D' && strana != u'M') {
            strana = u'X';
            idPardo.clear();
            parovaci.clear();
        }
    }
    QString operativni;
    if (!idProdu.isEmpty()) {
        operativni = DejOperativniUcet(ucelDodavky, idProdu);
        // The account's name only stands in for a missing name; one given by the caller is kept.
        // Without a current accounting period the period 0 is passed.
        if (!operativni.isEmpty() && nazev.isEmpty()) {
            const QString nazevUctu = session->DejNazevUctu(operativni, GlobInfo && GlobInfo->UcetniObdobi ? GlobInfo->UcetniObdobi->Idi : 0);
            if (!nazevUctu.isEmpty())
                nazev = nazevUctu;
        }
    }
    // This way out ignores smer, ucetMd and ucetDal and leaves the remembered FIdZaklPredkontace
    // as it was.
    if (idPardo.isEmpty() && operativni.isEmpty())
        return HledejBezUctu(nazev);

    TUcty ucty{ucetMd, ucetDal};
    const QString dm = Text(QStringLiteral("UCET_MD_DOKLA"));
    const QString dd = Text(QStringLiteral("UCET_DAL_DOKLA"));
    // Without fixed accounts the caller's accounts stand, except on the side the pairing takes:
    // side D with paired account 321 sets Md to 321 and keeps Dal from ucetDal.
    if (dm.isEmpty() && dd.isEmpty()) {
        if (strana == u'D')
            ucty.Md = parovaci;
        else if (strana == u'M')
            ucty.Dal = parovaci;
    } else if (!dm.isEmpty() && !dd.isEmpty()) {
        // One match is enough, by the paired or the operative account. With fixed accounts 321 and
        // 221 and paired account 321, both fixed accounts are taken as they are.
        const bool shoda = (!parovaci.isEmpty() && (parovaci == dm || parovaci == dd)) ||
                           (!operativni.isEmpty() && (operativni == dm || operativni == dd));
        if (shoda || (dm != dd && parovaci.isEmpty())) {
            ucty.Md = dm;
            ucty.Dal = dd;
        } else if (dm != dd) {
            // Reached only with two different fixed accounts and a paired account, where neither
            // the paired nor the operative account matches. The exception leaves the method before
            // anything is searched or inserted.
            throw ExceptLumravia(QStringLiteral("Pokus o párování - doklad má oba účty FIX (") + dm + QStringLiteral(" - ") +
                                     dd + QStringLiteral("),") + QStringLiteral("\r\n") +
                                     QStringLiteral("přitom účet pro párování ") + parovaci +
                                     QStringLiteral(" není ani s jedním ve shodě"),
                                 {}, kve_Stredni, this, QStringLiteral("NajdiZaklPredkontaci"));
        } else if (smer == u'P') {
            // From here on both fixed accounts are the same, so the direction decides which side
            // keeps it, and the side of the pairing decides if there is no direction. With 261 on
            // both sides and paired account 311, P gives 261/311 and V gives 311/261.
            ucty.Md = dm;
            ucty.Dal = parovaci;
        } else if (smer == u'V') {
            ucty.Dal = dd;
            ucty.Md = parovaci;
        } else if (strana == u'D') {
            ucty.Md = parovaci;
            ucty.Dal = dm;
        } else if (strana == u'M') {
            ucty.Dal = parovaci;
            ucty.Md = dd;
        }
    } else if (!dm.isEmpty()) {
        // The free side takes the paired account even when that is empty, which drops the caller's
        // account there and lets the operative account fill the side below.
        ucty.Md = dm;
        ucty.Dal = parovaci;
    } else {
        ucty.Md = parovaci;
        ucty.Dal = dd;
    }
    // The operative account fills one side at most, debit first. If both sides are empty, credit
    // stays empty and no row can be inserted later.
    if (ucty.Md.isEmpty())
        ucty.Md = operativni;
    else if (ucty.Dal.isEmpty())
        ucty.Dal = operativni;

    QString vysledek;
    const QString podminka = ucty.Podminka();
    if (nazev.isEmpty())
        nazev = QStringLiteral("<?\?\?>");
    TKSQLArgs args{SQLArgId(QStringLiteral("IdDokla"), id)};
    ucty.PridejArgumenty(args);
    const QString kde = ZaklDruh + (podminka.isEmpty() ? QString() : QStringLiteral(" and ") + podminka);
    // Without an account the filter would match all base rows of the document, so the count is
    // taken as 0 and no search is made.
    const int pocet = podminka.isEmpty() ? 0
                                         : session->DejSQLInt(QStringLiteral("SET :Result = (SELECT Count(ID_DOKPU) from "
                                                                             "TDOKPU where ") +
                                                                  kde + QStringLiteral(")"),
                                                              0, args);
    // The subquery must give at most one row, so extra conditions either name an ID or end with
    // LIMIT 1; the plain form is used only when the count is 1.
    auto najdi = [&](const QString& dalsi, const TKSQLArgs& a) {
        return IdNeboPrazdne(session->DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT ID_DOKPU from TDOKPU where ") + kde + dalsi + QStringLiteral(")"), 0, a));
    };
    if (pocet == 1) {
        vysledek = najdi(QString(), args);
    } else if (pocet > 1) {
        // Of several matching rows the one used last wins, then the document's default, then an
        // arbitrary one. The last one is searched with the account conditions too, so it is not
        // reused for other accounts.
        if (!FIdZaklPredkontace.isEmpty()) {
            TKSQLArgs sPosledni = args;
            sPosledni.push_back(SQLArgId(QStringLiteral("IdPosledni"), FIdZaklPredkontace));
            vysledek = najdi(QStringLiteral(" and ID_DOKPU = :<IdPosledni"), sPosledni);
        }
        if (vysledek.isEmpty()) {
            vysledek = najdi(QStringLiteral(" and IMPLICIT_DOKPU Limit 1"), args);
            if (vysledek.isEmpty())
                vysledek = najdi(QStringLiteral(" LIMIT 1"), args);
        }
    } else if (!ucty.Md.isEmpty() && !ucty.Dal.isEmpty()) {
        const QString nove = session->DejIdRadkuStr();
        try {
            session->ProvedSQL(QStringLiteral("INSERT into TDOKPU ( ID_DOKPU, DRUH_DOKPU, ID_DOKLA_DOKPU, UCET_MD_DOKPU, "
                                              "UCET_DAL_DOKPU, NAZEV_DOKPU )\r\n            VALUES (:<IdDokpu, \"Z\", "
                                              ":<IdDokla, :<UcetMd, :<UcetDal, :<Nazev )"),
                               {SQLArgId(QStringLiteral("IdDokpu"), nove), SQLArgId(QStringLiteral("IdDokla"), id),
                                SQLArgText(QStringLiteral("UcetMd"), ucty.Md), SQLArgText(QStringLiteral("UcetDal"), ucty.Dal),
                                SQLArgText(QStringLiteral("Nazev"), nazev)});
            // Set only after the insert has succeeded, so the ID of a row that was not written is
            // never returned or remembered.
            vysledek = nove;
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("NajdiZaklPredkontaci"));
        }
    }
    // An empty result is remembered too, and GetIdZaklPredkontace() then falls back to the
    // document's default.
    FIdZaklPredkontace = vysledek;
    return vysledek;
}

QString TKWQueryTridaDokla::NajdiDphPredkontaci(int druhDph)
{
    try {
        const qint64 id = Session()->DejSQLInt64(
            QStringLiteral("SET :RESULT = ( SELECT ID_DOKPU from TDOKPU\r\n WHERE ID_DOKLA_DOKPU = :<IdDokla\r\n"
                           "       and DRUH_DOKPU = \"D\"\r\n       and IDI_DPHDR_DOKPU = :<Druh)"),
            0, {SQLArgId(QStringLiteral("IdDokla"), IdText()), SQLArgInt(QStringLiteral("Druh"), druhDph)});
        // No row gives 0 and so an empty string; a failed query ends the same way, so the caller
        // cannot tell the two apart.
        return id > 0 ? QString::number(id) : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// Inserts without looking for an existing row, so NajdiDphPredkontaci() has to be asked first to
// keep one row per VAT kind. An unknown kind, or one with ZpusZdan N, gets no row.
QString TKWQueryTridaDokla::VytvorDphPredkontaci(int druhDph)
{
    const TDphDruh* druh = DruhDph(druhDph);
    if (!druh || druh->ZpusZdan == u'N')
        return QString();
    QString md = druh->UcetMd;
    QString dal = druh->UcetDal;
    if (md.isEmpty() || dal.isEmpty()) {
        // The pairing side chooses which of the document's accounts completes the entry; the other
        // side setting is asked only if that is neither M nor D.
        QChar strana = GetStranaParov();
        if (strana != u'M' && strana != u'D')
            strana = GetStranaZasob();
        const QString ucet = strana == u'M'   ? Text(QStringLiteral("UCET_MD_DOKLA"))
                             : strana == u'D' ? Text(QStringLiteral("UCET_DAL_DOKLA"))
                                              : QString();
        // The document's account goes to the side the VAT kind leaves open: kind debit 343, side D
        // and document credit account 321 give 343/321. If the kind has neither account, only
        // debit is filled.
        if (!md.isEmpty())
            dal = ucet;
        else
            md = ucet;
    }
    try {
        TKSQLConnection* session = Session();
        const QString id = session->DejIdRadkuStr();
        session->ProvedSQL(QStringLiteral("INSERT into TDOKPU ( ID_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, ID_DOKLA_DOKPU, "
                                          "UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU )\r\n            VALUES (:<IdDokpu, "
                                          "\"D\", :<Druh, :<IdDokla, :<UcetMd, :<UcetDal, :<Nazev )"),
                           {SQLArgId(QStringLiteral("IdDokpu"), id), SQLArgInt(QStringLiteral("Druh"), druhDph),
                            SQLArgId(QStringLiteral("IdDokla"), IdText()), SQLArgText(QStringLiteral("UcetMd"), md),
                            SQLArgText(QStringLiteral("UcetDal"), dal), SQLArgText(QStringLiteral("Nazev"), druh->Nazev)});
        return id;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("VytvorDphPredkontaci"));
        return QString();
    }
}

// The default stays while the header shows the same document of the same
// class.
QString TKWQueryTridaDokla::ImplicitniZaklDokladu()
{
    // An empty default is kept as well, so a document without one is not asked about again for
    // each new row. If the search throws, the old entry stays, but its ID or class still differs
    // and the next call searches again.
    if (!FImplicitniZakl || FImplicitniZakl->IdDokladu != IdText() || FImplicitniZakl->KodTridy != DejKod())
        FImplicitniZakl = TImplicitniZakl{IdText(), DejKod(), DejImplicitniZaklPredkontaci()};
    return FImplicitniZakl->Id;
}

QVariant TKWQueryTridaDokla::ZaklPredkontace(bool jednouZaDoklad)
{
    // The remembered row wins for both callers; jednouZaDoklad only chooses whether the default is
    // read through the cache or afresh.
    if (!FIdZaklPredkontace.isEmpty())
        return FIdZaklPredkontace;
    try {
        // A document without an ID has no rows to search, so the server is not asked.
        const QString id = IdText().isEmpty()     ? QString()
                           : jednouZaDoklad ? ImplicitniZaklDokladu()
                                            : DejImplicitniZaklPredkontaci();
        // "None" is returned as a null variant, not as an empty text.
        return id.isEmpty() ? QVariant() : QVariant(id);
    } catch (const std::exception&) {
        return QVariant();
    }
}

QVariant TKWQueryTridaDokla::GetIdZaklPredkontace()
{
    return ZaklPredkontace(false);
}

QVariant TKWQueryTridaDokla::DejZaklPredkontaciNovehoRadku()
{
    return ZaklPredkontace(true);
}

// Null forgets the last row, so the document's default applies again. The value set here is also
// the one NajdiZaklPredkontaci() prefers among several matching rows.
void TKWQueryTridaDokla::SetIdZaklPredkontace(const QVariant& value)
{
    FIdZaklPredkontace = value.isNull() ? QString() : value.toString();
}
