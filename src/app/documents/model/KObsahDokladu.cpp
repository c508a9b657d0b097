/*
 * Decides what the user may do with a document's rows and holds the texts and server calls that go
 * with it. Most functions judge only the values handed to them, so the caller must pass a fresh
 * state; TStav passes through Editovatelny into NastavAkce, which switches the actions. Settling
 * advances goes from TridaZaloh to ZalohyAktera, then for one advance to RadkyZalohy and
 * ZustatekZalohy, whose balance CenaVyrovnani gives its sign. Kinds of document are told apart by
 * their class codes, compared without regard to case.
 */
#include "app/documents/model/KObsahDokladu.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/DateUtils.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

#include <algorithm>

namespace KObsahDokladu {

bool ZacinaNa(const QString& kodTridy, const char* prefix)
{
    return kodTridy.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

namespace {

bool JeTrida(const QString& kodTridy, const char* kod)
{
    return kodTridy.compare(QLatin1String(kod), Qt::CaseInsensitive) == 0;
}

} // namespace

bool Editovatelny(const TStav& stav)
{
    // One of these is enough to refuse, and the top administrator is no exception: the document
    // must be open, in the browsing state, not issued and not posted.
    if (!stav.Otevreny || stav.Vystaven || stav.Zauctovan || !stav.Prohlizi)
        return false;
    // In the data area OblastPokladny only the top administrator may edit the rows.
    if (!stav.TopAdmin && stav.DatovaOblast == OblastPokladny)
        return false;
    // The lock counts for class OBDOPEPO only; other classes stay editable even with Zamceny set.
    return !(JeTrida(stav.KodTridy, "OBDOPEPO") && stav.Zamceny);
}

TAkce NastavAkce(const TStav& stav)
{
    TAkce a;
    // Editovatelny is the common condition of the actions that change rows. Visibility and the
    // viewer do not depend on it, so a document that cannot be edited can still be looked through.
    const bool e = Editovatelny(stav);
    const bool radky = stav.PocetRadku > 0;
    a.Novy = e;
    a.Editace = e && radky;
    a.Smazani = e && radky;
    a.SmazaniVse = e && radky;
    a.NovyProdukt = e && !JeTrida(stav.KodTridy, "OBDOPEPO") && !JeTrida(stav.KodTridy, "OBDOPEBV");
    a.NovyProduktViditelny = !(JeTrida(stav.KodTridy, "OBDOIN") && stav.CiziMenaBezKursu);
    a.VyrovnatZalohyViditelne = ZacinaNa(stav.KodTridy, "OBDODD");
    a.VyrovnatZalohy = e;
    // A one-row cash document keeps exactly one row.
    if (JeTrida(stav.KodTridy, "OBDOPEPO") && stav.Jednoradkovy) {
        // These lines only narrow what was allowed above. With no row a new one may be added; with
        // one row it can be edited but neither deleted nor joined by another; with two rows single
        // deletion is allowed, which leads back to one.
        a.SmazaniVse = false;
        a.Smazani = a.Smazani && stav.PocetRadku > 1;
        a.Novy = a.Novy && stav.PocetRadku == 0;
        a.NovyProdukt = a.NovyProdukt && stav.PocetRadku == 0;
    }
    a.InsertProduktem = ZacinaNa(stav.KodTridy, "OBDOSK");
    a.NovyNaListe = !ZacinaNa(stav.KodTridy, "OBDOSK");
    a.Prohlizec = radky;
    return a;
}

TEditor DejEditor(const QString& kodTridy, bool ciziMena, double kursCisty, QChar specializace)
{
    if (JeTrida(kodTridy, "OBDOPEPO"))
        return TEditor::Pokladni;
    if (JeTrida(kodTridy, "OBDOPEBV"))
        return TEditor::BankovniVypis;
    // An OBDOIN document in a foreign currency gets the exchange-difference editor when the rate
    // is 0 or the specialisation is 'K'. With a rate of 25 and another specialisation it falls
    // through to the general one.
    if (JeTrida(kodTridy, "OBDOIN") && ciziMena && (kursCisty == 0 || specializace == u'K'))
        return TEditor::KursovyRozdil;
    return TEditor::Obecny;
}

TPosun PosoudPosun(const TPoradiRadku& radek, const TPoradiRadku& soused)
{
    // The neighbour being the row itself means there is nowhere to move. This must be tested
    // first, because a row compared with itself has an equal order and would be reported as
    // ShodnePoradi.
    if (soused.Id == radek.Id)
        return TPosun::NaKonci;
    if (soused.DruhPrska != radek.DruhPrska || soused.TypPol != radek.TypPol)
        return TPosun::JinyDruh;
    // Swapping equal numbers would change nothing. Two rows with 0 give BezPoradi, two with 5 give
    // ShodnePoradi, and 0 against 5 can be swapped.
    if (soused.Poradi == radek.Poradi)
        return radek.Poradi == 0 ? TPosun::BezPoradi : TPosun::ShodnePoradi;
    return TPosun::Zamenit;
}

QString ZpravaPosunu(TPosun posun)
{
    switch (posun) {
    case TPosun::JinyDruh:
        return QStringLiteral("Řádek nelze dále posunout, řádky lze posouvat pouze v rámci\r\n"
                              "řádků se stejným typem položek a se stejnými druhy produktů.");
    case TPosun::BezPoradi:
        return QStringLiteral("Řádky nelze zaměnit, nemají nadefinováno pořadí.");
    case TPosun::ShodnePoradi:
        return QStringLiteral("Řádky nelze zaměnit, mají nadefinováno shodné pořadí.");
    // NaKonci and Zamenit have no message, so an empty text does not by itself mean that the rows
    // may be swapped.
    default:
        return QString();
    }
}

QString ZpravaNeeditovatelny()
{
    return QStringLiteral("Řádky nelze posouvat, doklad je vystaven nebo zaúčtován a změnilo by se pořadí tisku.");
}

void ZamenPoradi(TKSQLConnection& session, qint64 idRadku, qint64 idSouseda)
{
    session.ProvedSQL(QStringLiteral("CALL Zamen_Poradi_Radku(:<IdA, :<IdB)"),
                      {SQLArgInt(QStringLiteral("IdA"), idRadku), SQLArgInt(QStringLiteral("IdB"), idSouseda)});
}

// The endings do not correspond: OBDODDPR leads to OBDOZLVY and OBDODDNA to OBDOZLPR. An empty
// result marks a class that has no advances to settle.
QString TridaZaloh(const QString& kodTridy)
{
    if (ZacinaNa(kodTridy, "OBDODDPR"))
        return QStringLiteral("OBDOZLVY");
    if (ZacinaNa(kodTridy, "OBDODDNA"))
        return QStringLiteral("OBDOZLPR");
    return QString();
}

QVector<TZaloha> ZalohyAktera(TKSQLConnection& session, const QString& idAktera, const QString& tridaZaloh)
{
    TKWQuery q;
    q.SetConnection(&session);
    // An advance must meet all the conditions at once: not settled, a current amount other than
    // zero, issued, and of the given actor and class. Ordering by ID_PARDO keeps the sequence
    // stable between runs.
    q.SetCommandText(QStringLiteral(
        "SELECT USER ID_PARDO, DPH_AGENDA_DOKLA from TPARDO, TDOKLA, TOBJCT "
        "where not VYROVNAN_PARDO and CASTKA_AKT_PARDO <> 0.00 and ID_DOKLA = ID_PARDO and ID_OBJCT = ID_PARDO "
        "and ID_ACTOR_DOKLA = :IdAktera and VYSTAVEN_DOKLA and TRIDA_OBJCT = :Trida order by ID_PARDO"));
    q.ParamByName(QStringLiteral("IdAktera"))->SetAsLargeInt(IdNaCislo(idAktera));
    q.ParamByName(QStringLiteral("Trida"))->SetAsString(tridaZaloh);
    q.Open();
    QVector<TZaloha> zalohy;
    for (q.First(); !q.Eof(); q.Next())
        zalohy.push_back({q.FieldByName(QStringLiteral("ID_PARDO"))->AsLargeInt(),
                          q.FieldByName(QStringLiteral("DPH_AGENDA_DOKLA"))->AsBoolean()});
    return zalohy;
}

QVector<TRadekZalohy> RadkyZalohy(TKSQLConnection& session, qint64 idZalohy)
{
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral("SELECT Dej_Zpus_Zdaneni_Radku(ID_DOKOB) as ZPUS_ZDAN, CASTKA_ZAKL_DOKOB, "
                                    "CASTKA_DPH_DOKOB from TDOKOB where ID_DOKLA_DOKOB = :IdZalohy "
                                    "order by TYP_POL_DOKOB, PORADI_DOKOB, ID_DOKOB"));
    q.ParamByName(QStringLiteral("IdZalohy"))->SetAsLargeInt(idZalohy);
    q.Open();
    QVector<TRadekZalohy> radky;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString zdaneni = q.FieldByName(QStringLiteral("ZPUS_ZDAN"))->AsString().trimmed();
        // A row without a way of taxation counts as 'N'. The test also protects at(0), which must
        // not be called on an empty string.
        radky.push_back({zdaneni.isEmpty() ? QChar(u'N') : zdaneni.at(0),
                         q.FieldByName(QStringLiteral("CASTKA_ZAKL_DOKOB"))->AsCurrency(),
                         q.FieldByName(QStringLiteral("CASTKA_DPH_DOKOB"))->AsCurrency()});
    }
    return radky;
}

Currency ZustatekZalohy(TKSQLConnection& session, qint64 idZalohy)
{
    TKWQuery q;
    q.SetConnection(&session);
    q.SetCommandText(QStringLiteral(
        "SELECT CAST(Dej_Zust_Pardo_Prognoza(:IdPardo, 'O', false, 0) as NUMERIC(18, 4)) as ZUSTATEK"));
    q.ParamByName(QStringLiteral("IdPardo"))->SetAsLargeInt(idZalohy);
    q.Open();
    // A SELECT without FROM returns one row, so the field is read without a test for an empty
    // result.
    return q.FieldByName(QStringLiteral("ZUSTATEK"))->AsCurrency();
}

Currency CenaVyrovnani(const QString& tridaZaloh, Currency zustatek)
{
    // Only advances of class OBDOZLVY turn the sign: a balance of 1000 gives -1000 for them and
    // 1000 for any other class.
    return JeTrida(tridaZaloh, "OBDOZLVY") ? -zustatek : zustatek;
}

QString ChybaTridyZaloh()
{
    return QStringLiteral("Pokus o vyrovnání záloh nad jiným dokladem než faktura vydaná nebo přijatá.");
}

QString ChybaBezAktera()
{
    return QStringLiteral("Není určen aktér, proto nelze hledat jeho uhrazené zálohy.");
}

QString ChybaBezZaloh(const QString& nazevAktera)
{
    // The name is joined by plus signs, so a "%1" within it stays as typed.
    return QStringLiteral("Není žádný ZL aktéra \"") + nazevAktera + QStringLiteral("\",\r\nkterý by se dal vyúčtovat.");
}

QString DotazZaloh(const QString& nazevAktera, int pocet)
{
    return QStringLiteral("Počet ZL aktéra \"") + nazevAktera + QStringLiteral("\" je ") + QString::number(pocet)
        + QStringLiteral(".\r\nOpravdu se pro všechny mají vytvořit vyúčtovací řádky?");
}

QString InfoHotovo(int pocet)
{
    return QStringLiteral("HOTOVO, počet vytvořených řádků je ") + QString::number(pocet);
}

QString NazevObdobi(const QString& nazev, const QDate& od, const QDate& doDne)
{
    // Works on a copy and replaces each occurrence of the two symbols, in exactly this spelling; a
    // name without them comes back unchanged.
    QString text = nazev;
    text.replace(QStringLiteral("%DtStart"), DateToStr(FromQDate(od)));
    text.replace(QStringLiteral("%DtEnd"), DateToStr(FromQDate(doDne)));
    return text;
}

QString DotazPrepisu(int pocet)
{
    return QStringLiteral("Opravdu se mají řádky (v počtu ") + QString::number(pocet)
        + QStringLiteral(") přepsat podle dialogu \"Rozdělení částky...\" ?\r\n"
                         "Kromě částky se zmodifikuje název, pokud obsahuje zástupné symboly \"%DtStart\" a \"%DtEnd\".");
}

QString VarovaniPrepisu()
{
    return QStringLiteral("V dialogu je víc řádků než v obsahu.\r\nNěkteré řádky se nepřenesly!");
}

QString DotazSmazani(const QString& nazevRadku)
{
    return QStringLiteral("Řádek dokladu: \"") + nazevRadku + QStringLiteral("\"\rOpravdu řádek dokladu smazat ?");
}

// Builds the offered ways of entering the content, each as "text|code", and picks the preselected
// one. A later pridej call with vybrat set overrides an earlier choice, so the order of the calls
// is also the order of precedence.
TZadaniObsahu ZadaniObsahu(const QString& kodTridy, bool maObsah, const QString& posledniVolba)
{
    TZadaniObsahu zadani;
    const auto pridej = [&](const char* text, const char* kod, bool vybrat) {
        zadani.Polozky << QString::fromUtf8(text) + u'|' + QLatin1String(kod);
        if (vybrat)
            zadani.Vybrana = QLatin1String(kod);
    };
    if (ZacinaNa(kodTridy, "OBDODD") || ZacinaNa(kodTridy, "OBDOSK") || ZacinaNa(kodTridy, "OBDODL"))
        pridej("Zadávat obsah - volbou produktu", "PROD", true);
    // The row and the other document are preselected only when nothing before them was. Class
    // OBDOSK therefore starts with "PROD", and OBDOPE, which is offered neither products nor other
    // documents, with "RADEK".
    if (!ZacinaNa(kodTridy, "OBDOSK"))
        pridej("Zadávat obsah - běžným řádkem", "RADEK", zadani.Vybrana.isEmpty());
    if (!ZacinaNa(kodTridy, "OBDOPE"))
        pridej("Zadávat obsah - položkami z jiného dokladu", "DOKL", zadani.Vybrana.isEmpty());
    if (maObsah)
        pridej("Editovat obsah (již něco obsahuje)", "EDIT", true);
    // The part after the separator is the code. The last choice must be among the offered ones,
    // since it may come from another class of document.
    const bool nabizena = std::any_of(zadani.Polozky.cbegin(), zadani.Polozky.cend(),
                                      [&](const QString& polozka) { return polozka.section(u'|', 1) == posledniVolba; });
    // Existing content keeps "EDIT" whatever was chosen last. An empty OBDODD document with "DOKL"
    // as the last choice gets "DOKL"; with "EDIT" as the last choice it stays at "PROD", because
    // "EDIT" is not offered there.
    if (zadani.Vybrana != QLatin1String("EDIT") && !posledniVolba.isEmpty() && nabizena)
        zadani.Vybrana = posledniVolba;
    return zadani;
}

} // namespace KObsahDokladu

namespace KObsahDokladu {

bool SmiMenit(TKSQLConnection& session, const QString& idDokla)
{
    // An invalid id is refused at once, without asking the server for the right 'W'.
    return JePlatneId(idDokla)
        && session.DejSQLBool(QStringLiteral("SET :Result = Pravo_Objct_Uziv(:<IdDokla, 'W')"), false,
                              {SQLArgId(QStringLiteral("IdDokla"), idDokla)});
}

} // namespace KObsahDokladu
