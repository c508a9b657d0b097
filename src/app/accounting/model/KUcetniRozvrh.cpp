#include "app/accounting/model/KUcetniRozvrh.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

namespace KUcetniRozvrh {

namespace {

// Every digit of the fixed part is a literal of the mask ("0" and "9" are
// mask characters themselves).
QString Literaly(const QString& text)
{
    QString s;
    for (const QChar c : text)
        s += u'\\' + QString(c);
    return s;
}

} // namespace

QString SqlSyntetickych()
{
    return QStringLiteral("SELECT UCET_UROZS, NAZEV_UROZS, TYP_RV_UROZS, DRUH_UROZS, KOREKCE_UROZS, VYNOSY_UROZS FROM "
                          "TUROZS\r\nwhere IDI_UCOBD_UROZS = :PAR_IDIUCOBD_UROZS");
}

QString SqlAnalytickych()
{
    return QStringLiteral("SELECT UCET_UROZA, NAZEV_UROZA, KOREKCE_UROZA, DZPR_UROZA, IDI_UCOBD_UROZA, INVENT_UROZA, "
                          "SIGN_UROZA, UCET_UROZS_UROZA FROM TUROZA\r\nwhere IDI_UCOBD_UROZA = :PAR_IDIUCOBD_UROZA and "
                          "UCET_UROZS_UROZA = :UCET_UROZS\r\norder by UCET_UROZA");
}

QString SqlOsnov()
{
    return QStringLiteral("SELECT IDI_UCOBD, NAZEV_UCOBD FROM TUCOBD WHERE IDI_UCOBD <> :Obd AND EXISTS "
                          "(SELECT 1 FROM TUROZS WHERE IDI_UCOBD_UROZS = IDI_UCOBD) ORDER BY DT_START_UCOBD DESC");
}

int NaplnRozvrh(TKSQLConnection& session, int zdroj, int cil, bool analyticke)
{
    return session.DejSQLInt(QStringLiteral("SET :Result = Napln_Ucetni_Rozvrh(:<Zdroj, :<Cil, :<Anal)"), 0,
                             {SQLArgInt(QStringLiteral("Zdroj"), zdroj), SQLArgInt(QStringLiteral("Cil"), cil),
                              SQLArgBool(QStringLiteral("Anal"), analyticke)});
}

QString SqlStromu()
{
    return QStringLiteral("SELECT KOD_UROZT, OTEC_UROZT, NAZEV_UROZT FROM TUROZT WHERE IDI_UCOBD_UROZT = :Obd ORDER BY "
                          "length(KOD_UROZT), PORADI_UROZT, KOD_UROZT");
}

QString SqlVykazu()
{
    return QStringLiteral("SELECT ID_UVYHL, NAZEV_UVYHL FROM TUVYHL WHERE IDI_UCOBD_UVYHL = :PAR_OBD ORDER BY NAZEV_UVYHL");
}

QString MaskaSynt(const QString& prefixTridy)
{
    // The tree's root "-" stands for every class.
    const QString prefix = KUcetniDenik::NormalizujUcet(prefixTridy);
    if (prefix.size() == 1 || prefix.size() == 2)
        return Literaly(prefix) + QString(3 - prefix.size(), u'9') + QStringLiteral(";_");
    return QStringLiteral("999;_");
}

QString MaskaAnal(const QString& syntetickyUcet)
{
    return Literaly(syntetickyUcet.left(3)) + QStringLiteral("-999;_");
}

QChar TypUctu(const QString& ucet)
{
    const QChar prvni = ucet.isEmpty() ? QChar() : ucet.at(0);
    return prvni == u'5' || prvni == u'6' ? u'V' : u'R';
}

bool VynosovyUcet(const QString& ucet)
{
    return ucet.startsWith(u'6');
}

bool InventarniDruh(const QString& druhUctu)
{
    const QString d = druhUctu.trimmed();
    return d == QLatin1String("ZAV") || d == QLatin1String("POH");
}

QString PrvniAnalytickyCislo(TKSQLConnection& session)
{
    const QString cislo = session.DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("PRVNI_ANAL")).trimmed();
    return cislo.isEmpty() ? QStringLiteral("001") : cislo;
}

TNovyAnalyticky NovyAnalyticky(TKSQLConnection& session, const QString& syntetickyUcet, int idiUcObd)
{
    const TKSQLArgs klic{SQLArgText(QStringLiteral("Synt"), syntetickyUcet), SQLArgInt(QStringLiteral("Obd"), idiUcObd)};
    const bool dalsi = session.DejSQLBool(
        QStringLiteral("SET :Result = EXISTS (SELECT 1 FROM TUROZA WHERE UCET_UROZS_UROZA = :<Synt AND "
                       "IDI_UCOBD_UROZA = :<Obd)"),
        false, klic);
    const auto synt = [&](const char* pole) {
        return session.DejSQLStr(QStringLiteral("SET :Result = (SELECT %1 FROM TUROZS WHERE UCET_UROZS = :<Synt AND "
                                                "IDI_UCOBD_UROZS = :<Obd)")
                                     .arg(QLatin1String(pole)),
                                 QString(), klic);
    };
    TNovyAnalyticky n;
    n.Ucet = syntetickyUcet + u'-';
    if (!dalsi) {
        n.Ucet += PrvniAnalytickyCislo(session);
        n.Nazev = synt("NAZEV_UROZS");
    }
    n.Korekce = session.DejSQLBool(QStringLiteral("SET :Result = (SELECT KOREKCE_UROZS FROM TUROZS WHERE UCET_UROZS = "
                                                  ":<Synt AND IDI_UCOBD_UROZS = :<Obd)"),
                                   false, klic);
    n.Invent = InventarniDruh(synt("DRUH_UROZS"));
    return n;
}

TPodminkaSynt SestavFiltr(const TFiltrSynt& f)
{
    TPodminkaSynt v;
    QStringList casti;
    QStringList popis;
    if (f.Korekce == Qt::Checked) {
        casti << QStringLiteral("KOREKCE_UROZS");
        popis << QStringLiteral("Korekční");
    } else if (f.Korekce == Qt::Unchecked) {
        casti << QStringLiteral("NOT KOREKCE_UROZS");
        popis << QStringLiteral("Není korekční");
    }
    if (f.Typ != QLatin1String("X")) {
        casti << QStringLiteral("TYP_RV_UROZS = :FltTyp");
        v.Podminka.Parametry.push_back({QStringLiteral("FltTyp"), f.Typ});
        popis << f.TypText;
    }
    if (f.Vynosy == QLatin1String("V") || f.Vynosy == QLatin1String("N")) {
        casti << (f.Vynosy == QLatin1String("V") ? QStringLiteral("VYNOSY_UROZS") : QStringLiteral("NOT VYNOSY_UROZS"));
        popis << f.VynosyText;
    }
    if (f.Druh != QLatin1String("XXX")) {
        casti << QStringLiteral("DRUH_UROZS = :FltDruh");
        v.Podminka.Parametry.push_back({QStringLiteral("FltDruh"), f.Druh});
        popis << f.DruhText;
    }
    v.Podminka.Text = casti.join(QStringLiteral(" AND "));
    v.Popis = popis.join(QStringLiteral(", "));
    return v;
}

KUcetniDenik::TDotaz DotazSyntetickych(int idiUcObd, const QString& prefix, const KUcetniDenik::TPodminka& filtr)
{
    KUcetniDenik::TDotaz d{SqlSyntetickych(), {{QStringLiteral("PAR_IDIUCOBD_UROZS"), idiUcObd}}};
    if (!prefix.isEmpty()) {
        d.Sql += QStringLiteral(" and UCET_UROZS .= :PAR_UCET_UROZS");
        d.Parametry.push_back({QStringLiteral("PAR_UCET_UROZS"), prefix});
    }
    // The filter's conditions are on the synthetic accounts' own columns.
    if (!filtr.Text.isEmpty()) {
        d.Sql += QStringLiteral(" and ") + filtr.Text;
        d.Parametry += filtr.Parametry;
    }
    d.Sql += QStringLiteral("\r\norder by UCET_UROZS");
    return d;
}

TPrirazeni NactiPrirazeni(TKSQLConnection& session, const QString& ucet, int idiUcObd, qint64 idVykazu)
{
    const TKSQLArgs args{SQLArgText(QStringLiteral("Ucet"), ucet), SQLArgInt(QStringLiteral("Obd"), idiUcObd),
                         SQLArgInt(QStringLiteral("Vykaz"), idVykazu)};
    const auto strana = [&](const char* sloupec, int& pocet, QString& radek) {
        const QString z = QStringLiteral("FROM TUVYOB, TUDVYA WHERE ID_UVYHL_UVYOB = :<Vykaz AND UCET_UROZA_UDVYA = "
                                         ":<Ucet AND IDI_UCOBD_UDVYA = :<Obd AND %1 = ID_UVYOB")
                              .arg(QLatin1String(sloupec));
        pocet = session.DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) ") + z + u')', 0, args);
        if (pocet == 1)
            radek = session.DejSQLStr(
                QStringLiteral("SET :Result = (SELECT trim(coalesce(SKUP_UVYOB, \"\") || \" \" || NAZEV_UVYOB) ") + z
                    + u')',
                QString(), args);
    };
    TPrirazeni p;
    strana("ID_UVYOB_PLUS_UDVYA", p.Plus, p.RadekPlus);
    strana("ID_UVYOB_MINUS_UDVYA", p.Minus, p.RadekMinus);
    return p;
}

TPopiskyPrirazeni PopiskyPrirazeni(const TPrirazeni& p)
{
    TPopiskyPrirazeni v;
    if (p.Plus >= 2)
        v.Plus = QStringLiteral("! Účet ve více aktivních výkazech ! (%1)").arg(p.Plus);
    else if (p.Plus == 1)
        v.Plus = p.RadekPlus;
    if (p.Minus >= 2)
        v.Minus = QStringLiteral("! Účet ve více pasivních výkazech ! (%1)").arg(p.Minus);
    else if (p.Minus == 1) {
        if (p.Plus == 1 && p.RadekMinus == p.RadekPlus) {
            v.TitulekPlus = QStringLiteral("Řádek");
            v.MinusViditelny = false;
        } else {
            v.Minus = p.RadekMinus;
        }
    }
    return v;
}

} // namespace KUcetniRozvrh
