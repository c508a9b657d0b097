/*
 * Answers, from a module's code, which tree roots and reports its window offers, and builds the
 * SQL for asset depreciation and its coefficients. The lookups read static tables that live until
 * the program ends, so the references handed out stay valid, and an unknown code gives an empty
 * result, not an error. Most SQL functions only put together text and arguments for the caller to
 * run; ExistujiciSestavy, GenerujUcetniOdpisy and PocitejDanoveOdpisy run theirs on the session at
 * once. Nothing is remembered between calls, so changed settings take effect when the caller asks
 * again.
 */
#include "app/shell/modules/KAgendaModuly.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/FormatUtils.h"
#include "report/KWQueryTisk.h"

#include <QHash>

namespace {

// Pevne is set without asking; each entry of Prepinane is put to the settings first, with its own
// default.
struct TKKoreneModulu {
    std::vector<TKFolderType> Pevne;
    std::vector<TKPrepinanyKoren> Prepinane;
};

const QHash<QString, TKKoreneModulu>& TabulkaKorenu()
{
    // Filled on the first call and constant afterwards. The keys passed to the settings are the
    // texts here, so renaming one loses the user's stored choice and brings back the default.
    static const QHash<QString, TKKoreneModulu> tabulka{
        {QStringLiteral("DKL"),
         {{2, 5, 20, 23, 28},
          {{"NODE_ALL_DOKL", 24, true}, {"NODE_SKLADY", 25, true}, {"NODE_POKLADNY", 26, true},
           {"NODE_BAN_UCTY", 27, true}}}},
        {QStringLiteral("PRJ"),
         {{2, 4, 14},
          {{"NODE_INBOX", 5, true}, {"NODE_KOMUNIKACE", 6, true}, {"NODE_PROJEKTY", 20, true},
           {"NODE_KONTAKTY", 13, true}, {"NODE_OBCH_PRIPADY", 16, false}, {"NODE_KALENDAR", 17, true},
           {"NODE_UKOLY", 18, false}, {"NODE_DOKUMENTY", 19, true}, {"NODE_PRODUKTY", 22, true},
           {"NODE_DOKLADY", 23, true}, {"NODE_DENIK", 28, true}, {"NODE_ARCHIV", 30, false}}}},
        {QStringLiteral("KON"), {{2, 5, 13, 14, 15, 20, 28}, {}}},
        {QStringLiteral("MAJ"), {{2, 5, 16, 20, 24, 28}, {}}},
        {QStringLiteral("PRO"), {{2, 5, 20, 22, 28}, {}}},
        {QStringLiteral("MZD"), {{2, 4, 5, 13, 23, 28}, {}}},
    };
    return tabulka;
}

constexpr TKFolderType DruhVsechDokladu = 24;
constexpr TKFolderType DruhSlozekDokladu = 23;

// Closes the call its callers leave open: for 'R' it yields "R") with both quotes and the bracket.
QString VolbaOdpisu(QChar volba)
{
    return QStringLiteral("\"") + volba + QStringLiteral("\")");
}

} // namespace

TKFolderTypes KoreneModulu(const QString& kodModulu, const TKCtiNastaveniModulu& cti)
{
    TKFolderTypes koreny;
    const auto it = TabulkaKorenu().constFind(kodModulu);
    // An unknown code returns before cti is used, so the caller may pass an empty function only
    // for such codes or for modules without switched roots.
    if (it == TabulkaKorenu().constEnd())
        return koreny;
    for (TKFolderType druh : it->Pevne)
        koreny.set(druh);
    // For DKL with only NODE_SKLADY switched off, the result is 2, 5, 20, 23 and 28 plus 24, 26
    // and 27.
    for (const TKPrepinanyKoren& koren : it->Prepinane)
        if (cti(QStringLiteral("TREE"), QString::fromLatin1(koren.Klic), koren.Vychozi))
            koreny.set(koren.Druh);
    return koreny;
}

const std::vector<TKPrepinanyKoren>& PrepinaneKoreneModulu(const QString& kodModulu)
{
    // Static because the function returns a reference; a local vector would be gone by the time
    // the caller reads it.
    static const std::vector<TKPrepinanyKoren> zadne;
    const auto it = TabulkaKorenu().constFind(kodModulu);
    return it == TabulkaKorenu().constEnd() ? zadne : it->Prepinane;
}

QString CestaUzluVsechDokladu()
{
    return QString::number(DruhVsechDokladu) + QStringLiteral(":418");
}

QString NahradniCestaDokladu(const QString& vybranaCesta, const TKFolderTypes& koreny,
                             const QString& idTridySlozekDokladu)
{
    // Only the exact path "24:418" is ever replaced; any other selection is kept, even if its root
    // has vanished. Kind 23 can stand in because it is among the fixed roots of DKL.
    if (vybranaCesta != CestaUzluVsechDokladu() || koreny.test(DruhVsechDokladu))
        return QString();
    return QString::number(DruhSlozekDokladu) + u':' + idTridySlozekDokladu;
}

QString PodminkaVyloucenychTrid(const QStringList& nezaskrtnuteTridy)
{
    // With OBSU and OBPD unchecked the text is TRIDA_OBJCT<>"OBSU" and TRIDA_OBJCT<>"OBPD". An
    // empty result must not be added to a where clause with "and".
    QStringList podminky;
    for (const QString& kod : nezaskrtnuteTridy)
        podminky << QStringLiteral("TRIDA_OBJCT<>") + QuotedSQLStr(kod);
    return podminky.join(QStringLiteral(" and "));
}

const std::vector<TKTiskModulu>& TiskyModulu(const QString& kodModulu)
{
    static const std::vector<TKTiskModulu> kontakty{
        {"Kniha pohledávek", "377776", nullptr, false},
        {"Kniha závazků", "377775", nullptr, true},
        {"ZP dle pásem splatnosti/Souhrny", "X_PK_ZAV_POHL_PASMA", nullptr, true},
        {"ZP dle pásem splatnosti/Závazky - rozpis", "X_PK_ZAV_PASMA_ROZP", "ZAV", true},
        {"ZP dle pásem splatnosti/Pohledávky - rozpis", "X_PK_POH_PASMA_ROZP", "POH", false},
    };
    static const std::vector<TKTiskModulu> majetek{
        {"Tisk inventarizace majetku", "S_OBPRMJ_INVENTURA_MAJ", nullptr, false},
        {"Tisk inventarizace oprávek", "S_OBPRMJ_INVENTURA_OPR", nullptr, false},
        {"Tisk přehledu odpisů za období", "S_OBPRMJ_INVENTURA_ODPISY", nullptr, false},
        {"Tisk rozdílu daňových a účetních odpisů", "S_OBPRMJ_ROZDILY_ODPISU", nullptr, false},
        {"Tisk podkladu pro fyzickou inventuru", "S_OBPRMJ_FYZ_INV_PECUJE", nullptr, false},
    };
    static const std::vector<TKTiskModulu> produkty{
        {"Tisk skladových reglet ", "X_SKLAD_REGLETA_MES_ALL", nullptr, false},
    };
    static const std::vector<TKTiskModulu> zadne;
    if (kodModulu == QLatin1String("KON"))
        return kontakty;
    if (kodModulu == QLatin1String("MAJ"))
        return majetek;
    if (kodModulu == QLatin1String("PRO"))
        return produkty;
    return zadne;
}

QStringList ExistujiciSestavy(TKSQLConnection& session, const QStringList& idDefinic)
{
    QStringList existujici;
    // One query per id, so the result keeps the order of the request, and an id given twice comes
    // back twice.
    for (const QString& id : idDefinic)
        if (session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = :<Id)"), 0,
                              {SQLArgText(QStringLiteral("Id"), id)}) > 0)
            existujici << id;
    return existujici;
}

quint8 TiskniSestavu(TKWQueryTisk& dotaz, TComponent* vlastnik, const TKTiskModulu& tisk)
{
    dotaz.NactiPopisTiskSest(QString::fromLatin1(tisk.IdDefinice), QString(), QString());
    // Written only for items that have a text, here ZAV and POH, and between loading the report's
    // description and printing it.
    if (tisk.TextovyParametr)
        dotaz.SetPrn(QStringLiteral("PrnString1"), QString::fromLatin1(tisk.TextovyParametr));
    return dotaz.Tiskni(vlastnik, true, QString(), nullptr, true);
}

QString PrikazUcetnichOdpisu(QChar volba)
{
    // For 'E' this gives Call Majet_Odpis_Ucet_Gen_Plan_Vse(IdAkUcObd,"E"). IdAkUcObd is sent as a
    // name within the statement; no period is passed from here.
    return QStringLiteral("Call Majet_Odpis_Ucet_Gen_Plan_Vse(IdAkUcObd,") + VolbaOdpisu(volba);
}

QString VyrazDanovychOdpisu(QChar volba)
{
    // Unlike the accounting run this is an assignment to :RESULT, which is how PocitejDanoveOdpisy
    // gets the total back from the same statement that does the run.
    return QStringLiteral("SET :RESULT = Majet_Odpis_Danovy_Pocitej_Vse(IdAkUcObd,") + VolbaOdpisu(volba);
}

void GenerujUcetniOdpisy(TKSQLConnection& session, QChar volba)
{
    session.ProvedSQL(PrikazUcetnichOdpisu(volba));
}

Currency PocitejDanoveOdpisy(TKSQLConnection& session, QChar volba)
{
    return session.DejSQLCurrency(VyrazDanovychOdpisu(volba));
}

QString ZpravaDanovychOdpisu(const QString& nazevObdobi, Currency castka, const QString& mena)
{
    // The amount and currency are appended after arg() has filled in the period, so only the
    // period's name goes through the placeholder.
    return QStringLiteral("Celková částka daňových odpisů za období %1").arg(nazevObdobi) + QStringLiteral(": ") +
           FormatCurr(QStringLiteral("#,##0.00"), castka) + u' ' + mena;
}

QString SqlKoeficientuObdobi(int idiUcObd, const QString& metoda, const QString& skupina)
{
    // Each condition brings its own parameter, so the caller must set exactly those used: period
    // 5, method "X" and group "02" leave :Obdobi and :Skupina, without :Metoda. An empty method or
    // group means all, just as "X" and "XX" do.
    QStringList casti;
    if (idiUcObd > 0)
        casti << QStringLiteral("IDI_UCOBD_MAKOD = :Obdobi");
    if (!metoda.isEmpty() && metoda != QLatin1String("X"))
        casti << QStringLiteral("METODA_MAKOD = :Metoda");
    if (!skupina.isEmpty() && skupina != QLatin1String("XX"))
        casti << QStringLiteral("ODPIS_SKUP_MAKOD = :Skupina");
    return QStringLiteral("SELECT IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD, KOEF_PRVNI_MAKOD, KOEF_DALSI_MAKOD, "
                          "KOEF_ZVYS_MAKOD from TMAKOD") +
           (casti.isEmpty() ? QString() : QStringLiteral(" where ") + casti.join(QStringLiteral(" and "))) +
           QStringLiteral(" order by IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD");
}

namespace {

// The names here must match the placeholders of KlicMakod.
TKSQLArgs KlicKoeficientu(const TKoeficientObdobi& radek)
{
    return {SQLArgText(QStringLiteral("Obdobi"), radek.Obdobi), SQLArgText(QStringLiteral("Metoda"), radek.Metoda),
            SQLArgText(QStringLiteral("Skupina"), radek.Skupina)};
}

TKSQLArgs HodnotyKoeficientu(const TKoeficientObdobi& radek)
{
    // Starts from the key's arguments, so one list serves both the update's where clause and the
    // insert's values. Zvys goes through the variant for optional texts, as an empty one means
    // that there is no such coefficient.
    TKSQLArgs args = KlicKoeficientu(radek);
    args.push_back(SQLArgText(QStringLiteral("Prvni"), radek.Prvni));
    args.push_back(SQLArgText(QStringLiteral("Dalsi"), radek.Dalsi));
    args.push_back(SQLArgTextNebNull(QStringLiteral("Zvys"), radek.Zvys));
    return args;
}

// Shared by the update and the delete so that both address a row by the same three columns. The
// period is held as text and cast on the server.
const QString KlicMakod = QStringLiteral("IDI_UCOBD_MAKOD = CAST(:<Obdobi AS integer) and METODA_MAKOD = :<Metoda and "
                                         "ODPIS_SKUP_MAKOD = :<Skupina");

} // namespace

TKDotaz PrikazZmenKoeficient(const TKoeficientObdobi& radek)
{
    // The key columns are only searched by, never changed; moving a row to another period, method
    // or group takes a delete and an insert.
    return {QStringLiteral("UPDATE TMAKOD SET KOEF_PRVNI_MAKOD = CAST(:<Prvni AS numeric), KOEF_DALSI_MAKOD = "
                           "CAST(:<Dalsi AS numeric), KOEF_ZVYS_MAKOD = CAST(:<Zvys AS numeric) where ") +
                KlicMakod,
            HodnotyKoeficientu(radek)};
}

TKDotaz PrikazNovyKoeficient(const TKoeficientObdobi& radek)
{
    return {QStringLiteral("INSERT INTO TMAKOD (IDI_UCOBD_MAKOD, METODA_MAKOD, ODPIS_SKUP_MAKOD, KOEF_PRVNI_MAKOD, "
                           "KOEF_DALSI_MAKOD, KOEF_ZVYS_MAKOD) VALUES (CAST(:<Obdobi AS integer), :<Metoda, :<Skupina, "
                           "CAST(:<Prvni AS numeric), CAST(:<Dalsi AS numeric), CAST(:<Zvys AS numeric))"),
            HodnotyKoeficientu(radek)};
}

TKDotaz PrikazSmazKoeficient(const TKoeficientObdobi& radek)
{
    // Binds the key alone; the row's coefficients are ignored and may be empty.
    return {QStringLiteral("DELETE FROM TMAKOD where ") + KlicMakod, KlicKoeficientu(radek)};
}
