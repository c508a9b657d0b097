#include "app/accounting/model/KNabidkaProduktu.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/FormatUtils.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace {

const QString BezPenez = QStringLiteral("TRIDA_OBJCT <> \"OBPDSKPE\"");

QString VUvozovkach(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

TKDotaz TKNabidkaProduktu::DotazProduktuKodu(const QString& kod)
{
    return {QStringLiteral("SET :Result = (SELECT BigInt2Str(ID_PRODU) from TPRODU where KOD_PRODU = :<Kod)"),
            {SQLArgText(QStringLiteral("Kod"), kod)}};
}

TKDotaz TKNabidkaProduktu::DotazSablonyVyrobku(const QString& idSablony)
{
    return {QStringLiteral("SET :Result = EXISTS (SELECT 1 from TOBJCT where ID_OBJCT = :<IdSablony and "
                           "SABLONA_OBJCT and TRIDA_OBJCT = :<Trida)"),
            {SQLArgId(QStringLiteral("IdSablony"), idSablony), SQLArgText(QStringLiteral("Trida"), TridaVyrobku)}};
}

int TKNabidkaProduktu::RezimUzluVse(const QString& preference)
{
    const QChar pismeno = preference.isEmpty() ? QChar() : preference.at(0).toUpper();
    if (pismeno == QLatin1Char('F'))
        return 1;
    if (pismeno == QLatin1Char('K'))
        return 2;
    return pismeno == QLatin1Char('N') ? 0 : 3;
}

TKFiltrSkladu TKNabidkaProduktu::FiltrSkladu(int rezim, const QString& idSkladu, const QString& nazevSkladu,
                                             bool obsahVyhledavaciSlozky)
{
    TKFiltrSkladu f;
    f.Vyraz = BezPenez;
    if (rezim == BezOhleduNaKartu || !JePlatneId(idSkladu))
        return f;
    // The warehouse goes in as the number it is: the list's own statement
    // takes no bound values.
    const QString sklad = QString::number(IdNaCislo(idSkladu));
    const bool mnozstvi = rezim == MnozstviSkladem;
    const QString zustatek = QStringLiteral(" and ID_VASKL = ID_VAZBY and Abs(ZUST_MNOZ_VASKL) >= 0.0001");
    if (obsahVyhledavaciSlozky) {
        f.Vyraz = (mnozstvi ? QStringLiteral("Exists(SELECT USER * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as TV, TVASKL ")
                            : QStringLiteral("Exists(SELECT * from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY as TV "))
            + QStringLiteral("where TV.ID_A_VAZBY = ID_OBJCT  and TV.ID_B_VAZBY = ") + sklad
            + QStringLiteral(" and TV.ID_ROLES_VAZBY = TypVaz_ProduktSkladem")
            + (mnozstvi ? QStringLiteral(" and TV.ID_VAZBY = ID_VASKL and Abs(ZUST_MNOZ_VASKL) >= 0.0001") : QString())
            + QStringLiteral(" ) and (") + BezPenez + u')';
    } else {
        f.PrvniObjekty = (mnozstvi ? QStringLiteral("SELECT USER ID_A_VAZBY as ID_FIRST_OBJCT from TVAZBY index "
                                                    "IDX_ROLE_IDB_IDA_VAZBY, TVASKL")
                                   : QStringLiteral("SELECT ID_A_VAZBY as ID_FIRST_OBJCT from TVAZBY index "
                                                    "IDX_ROLE_IDB_IDA_VAZBY"))
            + QStringLiteral(" where ID_ROLES_VAZBY = TypVaz_ProduktSkladem and ID_B_VAZBY = ") + sklad
            + (mnozstvi ? QStringLiteral(" and TRIDA_A_VAZBY <> \"OBPDSKPE\"") + zustatek
                        : QStringLiteral(" and TRIDA_A_VAZBY<> \"OBPDSKPE\""));
    }
    f.Popis = (mnozstvi ? QStringLiteral("Nenulové množství na skladě ") : QStringLiteral("Existuje skladová karta pro "))
        + VUvozovkach(nazevSkladu);
    return f;
}

bool TKNabidkaProduktu::VzorekPrijat(const QString& vzorek, bool ctrl, bool shift, bool slozkaVybrana)
{
    const QString v = vzorek.trimmed();
    if (ctrl || !slozkaVybrana || v.startsWith(u'*'))
        return v.size() >= 2;
    if (shift)
        return v.size() >= 1;
    return true;
}

QString TKNabidkaProduktu::UpravenyVzorek(const QString& vzorek, bool shift)
{
    const QString v = vzorek.trimmed();
    return shift && !v.startsWith(u'*') ? u'*' + v : v;
}

TKHledaniVzorku TKNabidkaProduktu::HledaniObjektu(const QString& id, const QString& popis)
{
    TKHledaniVzorku h;
    h.Vyraz = QStringLiteral("ID_OBJCT = ") + QString::number(IdNaCislo(id));
    h.Popis = popis;
    return h;
}

TKHledaniVzorku TKNabidkaProduktu::HledaniVzorku(const QString& vzorek)
{
    TKHledaniVzorku h;
    if (vzorek.startsWith(u'*')) {
        const QString kod = vzorek.mid(1);
        h.Vyraz = QStringLiteral("KOD_PRODU .= ") + QuotedSQLStr(kod.left(200));
        h.Popis = QStringLiteral("Kód produktu začíná ") + VUvozovkach(kod);
        return h;
    }
    h.Slova = vzorek;
    h.Kde = 3;
    if (!vzorek.isEmpty())
        h.Popis = QStringLiteral("V názvu je slovo začínající ") + VUvozovkach(vzorek);
    return h;
}

int TKNabidkaProduktu::VychoziRezimSkladu(const QString& kodTridyVstupu)
{
    if (!kodTridyVstupu.startsWith(QLatin1String("OBDOSK")))
        return BezOhleduNaKartu;
    return kodTridyVstupu.startsWith(QLatin1String("OBDOSKPR")) ? ExistujeKarta : MnozstviSkladem;
}

bool TKNabidkaProduktu::CtiMnozstvi(const QString& text, bool& zadano, double& mnozstvi)
{
    const QString t = text.trimmed();
    zadano = !t.isEmpty();
    if (!zadano)
        return true;
    return TryStrToFloat(t, mnozstvi);
}

QString TKNabidkaProduktu::IdSkladoveKarty(TKSQLConnection& session, const QString& idProdu, const QString& idSkladu)
{
    return IdText(session.DejSQLVariant(
        QStringLiteral("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_A_VAZBY = "
                       ":<IdProdu and ID_B_VAZBY = :<IdSkladu and ID_ROLES_VAZBY = TypVaz_ProduktSkladem)"),
        {SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgId(QStringLiteral("IdSkladu"), idSkladu)}));
}

double TKNabidkaProduktu::ZustatekKarty(TKSQLConnection& session, const QString& idKarty)
{
    return session.DejSQLFloat(QStringLiteral("SET :Result = Dej_Zust_Produ_Oper_SlDkl(:<IdKarty)"), 0,
                               {SQLArgId(QStringLiteral("IdKarty"), idKarty)});
}

bool TKNabidkaProduktu::VarujeCenovaSkupina(TKSQLConnection& session, const QString& kodSkupiny)
{
    return session.DejSQLBool(QStringLiteral("SET :Result = (SELECT VAROVAT_PROSK from TPROSK where KOD_PROSK = :<Kod )"),
                              false, {SQLArgText(QStringLiteral("Kod"), kodSkupiny)});
}

QString TKNabidkaProduktu::ZpusobVolbyKursu(TKSQLConnection& session, const QString& idDokladu)
{
    const QString volba = session.DejSQLStr(
        QStringLiteral("SET :Result = ( SELECT ZP_VOLBY_KURSU_DOKLA from TDOKLA where ID_DOKLA = :<Id )"), QString(),
        {SQLArgId(QStringLiteral("Id"), idDokladu)});
    return volba.trimmed().isEmpty() ? QStringLiteral("D") : volba.trimmed();
}

TKDotaz TKNabidkaProduktu::DotazSkladoveKarty(const QString& idProdu, const QString& idSkladu)
{
    return {QStringLiteral("Call CREATE_VAZBA(:<IdProdu, :<IdSkladu, 178)"),
            {SQLArgId(QStringLiteral("IdProdu"), idProdu), SQLArgId(QStringLiteral("IdSkladu"), idSkladu)}};
}

TKDispoziceProduktu TKNabidkaProduktu::Dispozice(TKSQLConnection& session, const QString& idProdu)
{
    TKSQLQuovaStoredProc* proc = session.StProcPomocny();
    proc->SetProcName(QStringLiteral("Dej_predpoklad_pvb_komplex"));
    proc->ParamByName(QStringLiteral("IdProdu"))->SetValue(IdNaCislo(idProdu));
    for (const char* jmeno : {"RozsahStavuPolPrijem", "RozsahStavuPolVydej", "TsEnd", "MnozDispZasoba", "MnozSkladem"})
        proc->ParamByName(QLatin1String(jmeno))->Clear();
    proc->Execute();
    TKDispoziceProduktu d;
    d.Dispozicni = Currency::FromDouble(proc->ParamByName(QStringLiteral("MnozDispZasoba"))->AsFloat() / 10000.0);
    d.Skladem = Currency::FromDouble(proc->ParamByName(QStringLiteral("MnozSkladem"))->AsFloat() / 10000.0);
    return d;
}
