/*
 * Reads and changes the properties of folders and carries out the export of a delivery into a
 * file. Most functions are one statement over the caller's session, with a default for a folder
 * that has no row in the table asked. The export runs in steps: the target path and mask are read
 * from the template, RozvinMaskuSouboru makes the file name, SouborExportu checks it together with
 * the path, and UlozExportDoSouboru writes the data. Problems in the last two are thrown as
 * ExceptLumravia, while NajdiRodiceSpisu returns its reason as text.
 */
#include "app/calendar/model/DotazySlozky.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

qint64 DejObrazekSlozky(TKSQLConnection& session, qint64 idSlozky)
{
    // min picks one document should the folder have several such relations; 0 stands for no
    // picture, which is how UlozObrazekSlozky reads it.
    return session.DejSQLInt64(QStringLiteral("SET :Result = (SELECT min(ID_B_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = "
                                              ":<Slozka AND ID_ROLES_VAZBY = :<Typ)"),
                               0,
                               {SQLArgInt(QStringLiteral("Slozka"), idSlozky),
                                SQLArgInt(QStringLiteral("Typ"), TypVazbyObrazekSlozky)});
}

void UlozObrazekSlozky(TKSQLConnection& session, qint64 idSlozky, qint64 puvodni, qint64 novy)
{
    // puvodni has to be the value now stored, since it alone with novy chooses the statement: 0 to
    // 55 creates the relation, 55 to 77 redirects it, 55 to 0 deletes it, and equal values do
    // nothing.
    if (puvodni == novy)
        return;
    const TKSQLArg slozka = SQLArgInt(QStringLiteral("Slozka"), idSlozky);
    const TKSQLArg typ = SQLArgInt(QStringLiteral("Typ"), TypVazbyObrazekSlozky);
    if (puvodni != 0 && novy != 0) {
        // Redirects the relation in place, so it keeps its own ID.
        session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET ID_B_VAZBY = :<Novy WHERE ID_A_VAZBY = :<Slozka AND "
                                         "ID_ROLES_VAZBY = :<Typ"),
                          {SQLArgInt(QStringLiteral("Novy"), novy), slozka, typ});
    } else if (puvodni != 0) {
        // Delete_Vazba takes the ID of the relation, not of the folder or the document, so it has
        // to be found first.
        const qint64 vazba = session.DejSQLInt64(
            QStringLiteral("SET :Result = (SELECT min(ID_VAZBY) FROM TVAZBY WHERE ID_A_VAZBY = :<Slozka AND "
                           "ID_ROLES_VAZBY = :<Typ)"),
            0, {slozka, typ});
        // Nothing is deleted when the relation is already gone and the lookup gave 0.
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
    // A document that does not exist gives the same empty array as one without content.
    return dotaz.IsEmpty() ? QByteArray() : dotaz.FieldByName(QStringLiteral("OBSAH_DOKUM"))->AsBytes();
}

bool JeDodavkaNeboIntrastat(TKSQLConnection& session, qint64 idSlozky)
{
    // Exists turns a folder without a row in TSLDOK into false, so any folder ID may be asked.
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLDOK FROM TSLDOK WHERE ID_SLDOK = "
                                             ":<Id AND (DODAVKA_SLDOK OR IST_SLDOK))"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

bool JeDodavka(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLDOK FROM TSLDOK WHERE ID_SLDOK = "
                                             ":<Id AND DODAVKA_SLDOK)"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

TObdobiIntrastatu DejObdobiIntrastatu(TKSQLConnection& session, qint64 idSlozky)
{
    const TKSQLArg id = SQLArgInt(QStringLiteral("Id"), idSlozky);
    TObdobiIntrastatu obdobi;
    obdobi.Intrastat = session.DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT ID_SLDOK FROM TSLDOK WHERE ID_SLDOK = :<Id AND IST_SLDOK)"), false,
        {id});
    // The second query runs just for an Intrastat folder, so Uzavreno can never be true while
    // Intrastat is false.
    obdobi.Uzavreno = obdobi.Intrastat
        && session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLDOK FROM TSLDOK WHERE ID_SLDOK = :<Id "
                                             "AND IST_UZAVREN_SLDOK)"),
                              false, {id});
    return obdobi;
}

QString SqlPolozkyIntrastatu(bool jenProblematicke)
{
    // The LEFT JOIN keeps items that have no TDOKOR row yet; their r columns are then null. The
    // folder stays an open parameter :IdSlozky that the dataset using the text must fill.
    QString sql = QStringLiteral(
        "SELECT d.ID_DOKOV, d.NAZEV_DOKOV, d.ID_PRODU_DOKOV, d.ID_DOLIS_DOKOV, d.ID_OBJED_DOKOV, d.MNOZ_DL_DOKOV, "
        "d.UCEL_DODAVKY_DOKOV, d.CENA_OBJED_DOKOV, d.MENA_OBJED_DOKOV, d.MER_JED_DOKOV, d.STAV_OBJED_DOKOV, "
        "r.MESIC_DOKOR, r.ROK_DOKOR, r.SMER_DOKOR, r.ZEME_DOKOR, r.KRAJ_DOKOR, r.ZEME_PUVODU_DOKOR, "
        "r.TRANSAKCE_DOKOR, r.DRUH_DOPRAVY_DOKOR, r.DOD_PODMINKY_DOKOR, r.ZVLAST_POHYB_DOKOR, r.KOD_CS_DOKOR, "
        "r.STAT_ZNAK_DOKOR, r.HMOTNOST_DOKOR, r.MNOZ_DOPLN_MJ_DOKOR, r.FAKT_HODNOTA_DOKOR, r.STAT_HODNOTA_DOKOR, "
        "r.HISTORIE_DOKOR, r.STAV_DOKOR, r.RUCNI_ZMENA_DOKOR "
        "FROM TVAZBY v JOIN TDOKOV d ON d.ID_DOLIS_DOKOV = v.ID_A_VAZBY "
        "LEFT JOIN TDOKOR r ON r.ID_DOKOR = d.ID_DOKOV "
        "WHERE v.ID_ROLES_VAZBY = 400 AND v.ID_B_VAZBY = :IdSlozky");
    // The condition has to be added before the ORDER BY, which is why the sorting is appended
    // last.
    if (jenProblematicke)
        sql += QStringLiteral(" AND NOT U_Je_Radek_IST_OK(d.ID_DOKOV)");
    return sql + QStringLiteral(" ORDER BY d.ID_DOLIS_DOKOV, d.ID_DOKOV");
}

void ResetujIntrastatObdobi(TKSQLConnection& session, qint64 idSlozky)
{
    session.ProvedSQL(QStringLiteral("CALL Nacti_Data_Intrastat_All_Dolis(:<Id)"),
                      {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

QString PodminkaDLMimoDodavky()
{
    // A fragment for the WHERE of a query over TOBJCT: ID_OBJCT belongs to that outer query and is
    // tested for each of its rows.
    return QStringLiteral("not Exists(SELECT ID_VAZBY from TVAZBY where ID_ROLES_VAZBY = %1 and ID_A_VAZBY = ID_OBJCT)")
        .arg(TypVazbyDodavkaDL);
}

QString DejAkteraSlozky(TKSQLConnection& session, qint64 idSlozky)
{
    // Returned as text, the form in which NajdiRodiceSpisu takes the actor.
    return session.DejSQLStr(
        QStringLiteral("SET :Result = BigInt2Str((SELECT ID_ACTOR_SLOZK FROM TSLOZK WHERE ID_SLOZK = :<Id))"), QString(),
        {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

QString DejDefiniciExportuDodavky(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT DODAV_EXP_DEF_SLDOK FROM TSLDOK WHERE ID_SLDOK = :<Id)"), QString(),
        {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

QString NazevDefiniceExportu(TKSQLConnection& session, const QString& idDefinice)
{
    const QString nazev = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = :<Id)"), QString(),
        {SQLArgText(QStringLiteral("Id"), idDefinice)});
    // A definition that is missing or has no name still gives something visible.
    return nazev.isEmpty() ? QStringLiteral("??????") : nazev;
}

bool MaBytPrazdna(TKSQLConnection& session, qint64 idSlozky)
{
    // A folder without a row in TSLVYH counts as one that need not be empty.
    return session.DejSQLBool(
        QStringLiteral("SET :Result = (SELECT MA_BYT_PRAZDNA_SLVYH FROM TSLVYH WHERE ID_SLVYH = :<Id)"), false,
        {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

bool MaObsah(TKSQLConnection& session, qint64 idSlozky)
{
    // The type of relation that means content depends on the class of the folder (S), so the
    // server derives it. Deleted objects (O) do not count: a folder holding nothing else has no
    // content.
    return session.DejSQLBool(
        QStringLiteral("SET :Result = Exists(SELECT V.ID_VAZBY FROM TVAZBY V JOIN TOBJCT S ON S.ID_OBJCT = "
                       "V.ID_B_VAZBY JOIN TOBJCT O ON O.ID_OBJCT = V.ID_A_VAZBY WHERE V.ID_B_VAZBY = :<Id AND "
                       "V.ID_ROLES_VAZBY = Dej_typ_vazby_obsahu(S.TRIDA_OBJCT) AND NOT O.DELETED_OBJCT)"),
        false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

bool ZobrazujeUcetniObraz(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLOZK FROM TSLOZK WHERE ID_SLOZK = "
                                             ":<Id AND SHOW_UCET_OBR_SLOZK)"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

void NastavUcetniObraz(TKSQLConnection& session, qint64 idSlozky, bool zobrazit)
{
    // Changes an existing row of TSLOZK and creates none.
    session.ProvedSQL(QStringLiteral("UPDATE TSLOZK SET SHOW_UCET_OBR_SLOZK = :<Zobrazit WHERE ID_SLOZK = :<Id"),
                      {SQLArgBool(QStringLiteral("Zobrazit"), zobrazit), SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

bool JeVyhledavaciSlozka(TKSQLConnection& session, qint64 idSlozky)
{
    // Having a row in TSLVYH is itself the mark of a search folder; no flag is read.
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLVYH FROM TSLVYH WHERE ID_SLVYH = :<Id)"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

QString NabizeneWebDesigny()
{
    return QStringLiteral("SELECT IDI_WDSGN, NAZEV_WDSGN FROM TWDSGN WHERE ENABLE_FOR_WINGUI_WDSGN "
                          "ORDER BY PORADI_WDSGN, IDI_WDSGN");
}

bool PredavaPravaObsahu(TKSQLConnection& session, qint64 idSlozky)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = Exists(SELECT ID_SLOZK FROM TSLOZK WHERE ID_SLOZK = "
                                             ":<Id AND PRAVA_PRO_OBSAH_SLOZK)"),
                              false, {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

void NastavPredavaniPravObsahu(TKSQLConnection& session, qint64 idSlozky)
{
    // Just switches the flag on; the rights of objects already in the folder are a separate step,
    // PredejPravaObsahu.
    session.ProvedSQL(QStringLiteral("UPDATE TSLOZK SET PRAVA_PRO_OBSAH_SLOZK = True WHERE ID_SLOZK = :<Id"),
                      {SQLArgInt(QStringLiteral("Id"), idSlozky)});
}

void PredejPravaObsahu(TKSQLConnection& session, qint64 idSlozky, bool webDesign)
{
    session.ProvedSQL(QStringLiteral("CALL Set_Prava_Obj_ve_slozce(:<Id, :<WebDesign)"),
                      {SQLArgInt(QStringLiteral("Id"), idSlozky), SQLArgBool(QStringLiteral("WebDesign"), webDesign)});
}

int PocetPoskytnutychSdileni(TKSQLConnection& session, qint64 idSlozky)
{
    return static_cast<int>(session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Pocet_Sdileni(:<Id)"), 0,
                                                {SQLArgInt(QStringLiteral("Id"), idSlozky)}));
}

int ZrusPoskytnutaSdileni(TKSQLConnection& session, qint64 idSlozky)
{
    // The count has to be taken before the call, as the result is the difference: 5 before and 2
    // after means 3 cancelled.
    const int pred = PocetPoskytnutychSdileni(session, idSlozky);
    session.ProvedSQL(QStringLiteral("CALL Zrus_Poskytnuta_Sdileni(:<Id)"), {SQLArgInt(QStringLiteral("Id"), idSlozky)});
    return pred - PocetPoskytnutychSdileni(session, idSlozky);
}

bool LzePredatPravaTridy(const QString& kodTridy)
{
    // Six characters starting with "OBSL" are wanted, so "OBSLDO" passes, while the bare "OBSL", a
    // longer code and "OBSLPS" do not.
    return kodTridy.size() == 6 && kodTridy.startsWith(QLatin1String("OBSL")) && kodTridy != QLatin1String("OBSLPS");
}

TRodicSpisu NajdiRodiceSpisu(TKSQLConnection& session, const QString& specializace, const QString& idAktera)
{
    // Each return fills exactly one of the two values: the ID of the parent, or the reason why
    // there is none.
    const QString bezRodice = QStringLiteral("Není určena nadřazená složka pro tento spis, nelze uložit data.\r\n");
    // An empty specialisation is replaced by a blank, because at(0) must not be called on an empty
    // string. Just the first letter decides.
    const QChar druh = specializace.isEmpty() ? QChar(u' ') : specializace.at(0);
    if (druh != u'P' && druh != u'S')
        return {QString(), QStringLiteral("Složka nemá nadřazenou složku")};
    if (idAktera.isEmpty())
        return {QString(), bezRodice + QStringLiteral("Možná by se dala zjistit od aktéra spisu, ale ten bohužel není určen.")};
    // The parent is the root of files kept with the actor, so an actor without one leads to the
    // message below.
    const QString koren = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_ROOT_SPISY_SUBJC) from TSUBJC where ID_SUBJC = :<Akter)"),
        QString(), {SQLArgId(QStringLiteral("Akter"), idAktera)});
    if (!koren.isEmpty())
        return {koren, QString()};
    // The name is read just for the message, so the successful path costs one query.
    const QString nazev = session.DejSQLStr(
        QStringLiteral("SET :Result = (SELECT NAZEV_OBJCT from TOBJCT where ID_OBJCT = :<Akter)"), QString(),
        {SQLArgId(QStringLiteral("Akter"), idAktera)});
    return {QString(), bezRodice + QStringLiteral("\r\nByl učiněn pokus zjistit jí aktéra spisu (") + nazev
                           + QStringLiteral("),\r\nale ten bohužel namá kořen spisů určen.")};
}

QString SpecializaceSlozky(TKSQLConnection& session, const QString& idSlozky)
{
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT SPECIALIZACE_SLPRO FROM TSLPRO WHERE ID_SLPRO = :<Id)"),
                             QString(), {SQLArgId(QStringLiteral("Id"), idSlozky)});
}

bool SmiZalozitSlozku(bool zdrojDodavky, bool sRodicem, bool vyvojar)
{
    // One of the three reasons is enough.
    return zdrojDodavky || sRodicem || vyvojar;
}

void PridejDuvod(QString& duvod, const QString& text)
{
    // The line break goes between reasons and never before the first, so the text can be built by
    // repeated calls on an empty string.
    if (!duvod.isEmpty())
        duvod += QStringLiteral("\r\n");
    duvod += text;
}

namespace {

// The codes under which a template keeps its export path and mask in TCLOBY; reading and writing
// share them, so a change would lose the stored values.
const QString KodCesty = QStringLiteral("EXP_PATH");
const QString KodMasky = QStringLiteral("EXP_MASKA");

QString TextSablony(TKSQLConnection& session, qint64 idSablony, const QString& kod)
{
    // A template without a row for the code gives an empty text.
    return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT TXT_CLOBY FROM TCLOBY WHERE ID_OBJCT_CLOBY = "
                                            ":<Sablona AND KOD_CLOBY = :<Kod)"),
                             QString(),
                             {SQLArgInt(QStringLiteral("Sablona"), idSablony), SQLArgText(QStringLiteral("Kod"), kod)});
}

void UlozTextSablony(TKSQLConnection& session, qint64 idSablony, const QString& kod, const QString& text)
{
    const TKSQLArgs argumenty = {SQLArgInt(QStringLiteral("Sablona"), idSablony),
                                 SQLArgText(QStringLiteral("Kod"), kod), SQLArgText(QStringLiteral("MujText"), text)};
    // Updates first and inserts when no row was hit, so repeated saving does not add a second row
    // for the same template and code. The arguments are matched by name, which lets one list serve
    // both statements despite their different order.
    if (session.ProvedSQL(QStringLiteral("UPDATE TCLOBY SET TXT_CLOBY = :<MujText WHERE ID_OBJCT_CLOBY = :<Sablona "
                                         "AND KOD_CLOBY = :<Kod"),
                          argumenty)
        == 0)
        session.ProvedSQL(QStringLiteral("INSERT INTO TCLOBY (ID_OBJCT_CLOBY, KOD_CLOBY, TXT_CLOBY) VALUES "
                                         "(:<Sablona, :<Kod, :<MujText)"),
                          argumenty);
}

bool MaKrokZpet(const QString& cesta)
{
    // Compares whole parts of the path: "a/../b" is caught, while a folder named "a..b" is not. On
    // Windows the backslashes are turned to slashes first.
    return QDir::fromNativeSeparators(cesta).split(u'/').contains(QStringLiteral(".."));
}

} // namespace

TCilExportu DejCilExportu(TKSQLConnection& session, qint64 idSablony)
{
    return {TextSablony(session, idSablony, KodCesty), TextSablony(session, idSablony, KodMasky)};
}

void UlozCilExportu(TKSQLConnection& session, qint64 idSablony, const TCilExportu& cil)
{
    UlozTextSablony(session, idSablony, KodCesty, cil.Cesta);
    UlozTextSablony(session, idSablony, KodMasky, cil.Maska);
}

std::vector<std::pair<QString, QString>> DefiniceExportuDodavky(TKSQLConnection& session)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    dotaz.SetReadOnly(true);
    // A definition may have a query name or a view name but not both: one of the two must be empty
    // or null.
    dotaz.SetCommandText(QStringLiteral(
        "SELECT ID_DEFPR, NAZEV_DEFPR FROM TDEFPR WHERE KOD_TRIDY_DEFPR = 'OBSLDO' AND ENABLED_DEFPR AND TYP_DEFPR = 4 "
        "AND PROC_NAME_DEFPR <> null AND (coalesce(QVNM_DOTAZ_DEFPR, '') = '' OR coalesce(QVNM_POHLED_DEFPR, '') = '') "
        "ORDER BY PORADI_DEFPR, NAZEV_DEFPR"));
    dotaz.Open();
    std::vector<std::pair<QString, QString>> definice;
    // The pairs are ID and name, kept in the order of the query.
    for (; !dotaz.Eof(); dotaz.Next())
        definice.emplace_back(dotaz.FieldByName(QStringLiteral("ID_DEFPR"))->AsString(),
                              dotaz.FieldByName(QStringLiteral("NAZEV_DEFPR"))->AsString());
    return definice;
}

QString RozvinMaskuSouboru(const QString& maska, const QString& id, const QString& cislo, const QDateTime& cas)
{
    // Pads to two digits, so 7 becomes "07"; capital M, D, H, N and S use it, their small forms do
    // not.
    const auto dve = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    const QDate den = cas.date();
    const QTime cast = cas.time();
    QString jmeno;
    for (qsizetype i = 0; i < maska.size(); ++i) {
        // A percent sign at the very end has no letter after it and is copied as it is. The mask
        // "DL_%C_%r%M%D.xml" with the number "12/2027" on 5 March 2027 gives
        // "DL_12_2027_20270305.xml".
        if (maska[i] != u'%' || i + 1 == maska.size()) {
            jmeno += maska[i];
            continue;
        }
        // Advances over the letter as well, so it is not copied again in the next pass.
        const QChar znak = maska[++i];
        switch (znak.unicode()) {
        case 'r': jmeno += QString::number(den.year()); break;
        case 'm': jmeno += QString::number(den.month()); break;
        case 'M': jmeno += dve(den.month()); break;
        case 'd': jmeno += QString::number(den.day()); break;
        case 'D': jmeno += dve(den.day()); break;
        case 'h': jmeno += QString::number(cast.hour()); break;
        case 'H': jmeno += dve(cast.hour()); break;
        case 'n': jmeno += QString::number(cast.minute()); break;
        case 'N': jmeno += dve(cast.minute()); break;
        case 's': jmeno += QString::number(cast.second()); break;
        case 'S': jmeno += dve(cast.second()); break;
        // Qt numbers the days from 1 for Monday to 7 for Sunday.
        case 'W': jmeno += QString::number(den.dayOfWeek()); break;
        case 'I': jmeno += id; break;
        // Slashes in the number become underscores, because SouborExportu refuses a name with a
        // slash. Without a number the ID stands in.
        case 'C': jmeno += cislo.isEmpty() ? id : QString(cislo).replace(u'/', u'_'); break;
        // An unknown letter stays in the name with its percent sign; "%%" therefore remains "%%".
        default: jmeno += u'%'; jmeno += znak;
        }
    }
    return jmeno;
}

QString SouborExportu(const QString& cesta, const QString& jmeno)
{
    // Tested on the text of the path before the disk is asked about it.
    if (MaKrokZpet(cesta))
        throw ExceptLumravia(QStringLiteral("Cesta pro export \"%1\" nesmí obsahovat \"..\".").arg(cesta));
    const QFileInfo slozka(cesta);
    // isDir is false for a missing path as well as for a plain file, hence one message for both.
    if (!slozka.isDir())
        throw ExceptLumravia(QStringLiteral("Cesta pro export \"%1\" neexistuje nebo to není složka.").arg(cesta));
    if (!slozka.isWritable())
        throw ExceptLumravia(QStringLiteral("Do složky \"%1\" nelze zapisovat.").arg(cesta));
    // The name must be a single part, so that the result lies directly in the folder. The
    // backslash is refused on every platform, not just where it separates folders.
    if (jmeno.isEmpty() || jmeno.contains(u'/') || jmeno.contains(u'\\') || jmeno == QLatin1String(".")
        || jmeno == QLatin1String(".."))
        throw ExceptLumravia(QStringLiteral("Jméno souboru \"%1\" není platné.").arg(jmeno));
    // An existing file of that name is not an error here; the write replaces it.
    return QDir(cesta).filePath(jmeno);
}

void UlozExportDoSouboru(TKWQueryTrida& slozka, const QString& idDefinice, const QString& soubor)
{
    // The export is collected in memory first, so when it throws or yields nothing, a file already
    // at the target stays untouched.
    QByteArray data;
    QBuffer proud(&data);
    proud.open(QIODevice::ReadWrite);
    slozka.ExportToStream(idDefinice, &proud);
    if (data.isEmpty())
        throw ExceptLumravia(QStringLiteral("Exportní procedura nevrací žádná data."));
    QFile vystup(soubor);
    // A write of fewer bytes than asked, as on a full disk, is reported just like a file that
    // cannot be opened.
    if (!vystup.open(QIODevice::WriteOnly | QIODevice::Truncate) || vystup.write(data) != data.size())
        throw ExceptLumravia(QStringLiteral("Soubor \"%1\" nelze zapsat.").arg(soubor));
}
