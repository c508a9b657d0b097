// Defaults of a new document taken from the object it is made for (a
// contract or order, a delivery note) and from that object's counter-party,
// and what a copy of another document takes over.

#include "nonvisual/queries/TKWQueryTridaDokla.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TParams.h"

#include <functional>

namespace {

// What a counter-object and its partner offer; empty texts are values not given.
struct THodnoty {
    QString Mena;
    // Null means not given, so that zero days stays a real value of its own.
    QVariant PocDniSplat;
    QString FormaUhrady;
    QString ZpusDopravy;
    QString DodPodm;
    QString UcelDodav;
    QString IdSklad;
    QString DfltTtpProde;
    QString DfltTtpDlVyd;
};

// The first value that is neither empty nor the code list's "undetermined".
QString PrvniUrcena(const QString& a, const QString& b, const QString& neurceno)
{
    // With "XX" as the undetermined code, "XX" and "HO" give "HO", "BP" and "HO" give "BP", and
    // "XX" with an empty text gives an empty text, on which the callers write nothing.
    if (!a.isEmpty() && a != neurceno)
        return a;
    return !b.isEmpty() && b != neurceno ? b : QString();
}

QString OrezanyText(const QVariant& v)
{
    // Null and blank columns both end as an empty text, and the trimming lets a padded code still
    // match constants such as "XX".
    return v.isNull() ? QString() : v.toString().trimmed();
}

QVariant Id64(const QVariant& v)
{
    // Null and 0 both become a null variant, whose text is empty, so an unset id is taken as not
    // given.
    return v.isNull() || v.toLongLong() == 0 ? QVariant() : QVariant(QString::number(v.toLongLong()));
}

} // namespace

// Works in three steps: reads what the counter-object offers, reads what its partner offers, then
// writes the chosen values into the new document. The counter-object's value goes before the
// partner's. A value found in neither place is not written, so the field keeps what the base class
// or the new record gave it.
void TKWQueryTridaDokla::InitPodleProtiObjektu(const TKDatObjekt* protiObjekt, TKBaseZadostOprohlizec* zadost)
{
    TKWQueryTrida::InitPodleProtiObjektu(protiObjekt, zadost);
    // The base step runs even without a counter-object; only the defaults read below need one.
    if (!protiObjekt)
        return;
    TKSQLConnection* session = Session();
    // Each statement stands alone: a failure is reported and the steps go on
    // with what was read.
    auto cti = [&](const QString& prikaz, const TKSQLArgs& vstupy,
                   const std::vector<std::pair<QString, int32_t>>& vystupy,
                   const std::function<void(const TKHostVars&, int)>& prevezmi) {
        try {
            // The inputs go in first, so the outputs start at the index equal to the number of
            // inputs. That index is handed to the callback as its i: with one input, the first
            // output is read at 1.
            TKHostVars vars(vstupy);
            for (const auto& [jmeno, typ] : vystupy)
                vars.AddOutput(jmeno, typ, 40);
            // When the statement gives no success the callback is not run, and the values stay
            // empty, which lets the partner's ones be used instead.
            if (ProvedHostSQL(session, prikaz, vars))
                prevezmi(vars, int(vstupy.size()));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, this, QStringLiteral("InitPodleProtiObjektu"));
        }
    };
    THodnoty objekt;
    // Six characters name a whole family of classes, so every class whose code begins with them
    // takes the same branch.
    const QString kodProti = protiObjekt->KodTridy().left(6);
    const QString idProti = protiObjekt->Id();
    if (kodProti == QLatin1String("OBDMSM") && JePlatneId(idProti)) {
        cti(QStringLiteral("SELECT MENA_SMLOU, POC_DNI_SPLAT_SMLOU, FORMA_UHR_SMLOU, ZPUSOB_DOPR_SMLOU, "
                           "DOD_POD_IC_KOD_SMLOU, UCEL_DODAV_SMLOU, ID_SKLAD_SMLOU\r\n into :Mena, :PocDniSplat, "
                           ":FormaUhrady, :ZpusDopravy, :DodPodm, :UcelDodav, :IdSklad\r\n from TSMLOU \r\n where "
                           "ID_SMLOU = :<IdSmlou"),
            {SQLArgId(QStringLiteral("IdSmlou"), idProti)},
            {{QStringLiteral("Mena"), KT_STRING}, {QStringLiteral("PocDniSplat"), KT_INT32},
             {QStringLiteral("FormaUhrady"), KT_STRING}, {QStringLiteral("ZpusDopravy"), KT_STRING},
             {QStringLiteral("DodPodm"), KT_STRING}, {QStringLiteral("UcelDodav"), KT_STRING},
             {QStringLiteral("IdSklad"), KT_INT64}},
            [&](const TKHostVars& v, int i) {
                // The values are read by position: the order here must stay that of the declared
                // outputs, and theirs that of the into list.
                objekt.Mena = OrezanyText(v.Value(i));
                // Kept as a variant and not turned into a number, since a null must reach the
                // choice between the object and the partner.
                objekt.PocDniSplat = v.Value(i + 1);
                objekt.FormaUhrady = OrezanyText(v.Value(i + 2));
                objekt.ZpusDopravy = OrezanyText(v.Value(i + 3));
                objekt.DodPodm = OrezanyText(v.Value(i + 4));
                objekt.UcelDodav = OrezanyText(v.Value(i + 5));
                objekt.IdSklad = Id64(v.Value(i + 6)).toString();
            });
    } else if (kodProti == QLatin1String("OBDODL") && JePlatneId(idProti)) {
        cti(QStringLiteral("SELECT MENA_DOKLA, ZPUS_DOPR_DOLIS, UCEL_DODAV_DOKLA\r\n into :Mena, :ZpusDopravy, "
                           ":UcelDodav\r\n from TDOLIS, TDOKLA \r\n where ID_DOLIS = :<IdDolis and ID_DOKLA = ID_DOLIS"),
            {SQLArgId(QStringLiteral("IdDolis"), idProti)},
            {{QStringLiteral("Mena"), KT_STRING}, {QStringLiteral("ZpusDopravy"), KT_STRING},
             {QStringLiteral("UcelDodav"), KT_STRING}},
            [&](const TKHostVars& v, int i) {
                objekt.Mena = OrezanyText(v.Value(i));
                objekt.ZpusDopravy = OrezanyText(v.Value(i + 1));
                objekt.UcelDodav = OrezanyText(v.Value(i + 2));
            });
        // The delivery note's statement brings no payment terms. They come from the order, if the
        // request carries its id; the request, its parameters and this one parameter may each be
        // absent.
        const TParam* objednavka =
            zadost && zadost->MaParams() ? zadost->DejParams()->FindParam(QStringLiteral("IdObjednavky")) : nullptr;
        const QString idObjednavky = objednavka && !objednavka->IsNull() ? objednavka->AsString() : QString();
        // Only the terms the delivery note did not give are read from the order. Currency, way of
        // transport and purpose stay those of the delivery note.
        if (JePlatneId(idObjednavky))
            cti(QStringLiteral("SELECT POC_DNI_SPLAT_SMLOU, FORMA_UHR_SMLOU, DOD_POD_IC_KOD_SMLOU, ID_SKLAD_SMLOU\r\n"
                               " into :PocDniSplat, :FormaUhrady, :DodPodm, :IdSklad\r\n from TSMLOU \r\n where "
                               "ID_SMLOU = :<IdSmlou"),
                {SQLArgId(QStringLiteral("IdSmlou"), idObjednavky)},
                {{QStringLiteral("PocDniSplat"), KT_INT32}, {QStringLiteral("FormaUhrady"), KT_STRING},
                 {QStringLiteral("DodPodm"), KT_STRING}, {QStringLiteral("IdSklad"), KT_INT64}},
                [&](const TKHostVars& v, int i) {
                    if (!v.Value(i).isNull())
                        objekt.PocDniSplat = v.Value(i);
                    objekt.FormaUhrady = OrezanyText(v.Value(i + 1));
                    objekt.DodPodm = OrezanyText(v.Value(i + 2));
                });
    }

    THodnoty partner;
    // The partner is that of the counter-object, not one already entered in the new document.
    const QString actor = protiObjekt->DejIdActor();
    if (JePlatneId(actor))
        cti(QStringLiteral("SELECT MENA_SUBJC, POC_DNI_SPLAT_SUBJC, FORMA_UHR_SUBJC, ZPUS_DOPR_SUBJC, "
                           "DOD_POD_IC_KOD_SUBJC, DFLT_TTP_PRODE_SUBJC, DFLT_TTP_DLVYD_SUBJC\r\n into :Mena, "
                           ":PocDniSplat, :FormaUhrady, :ZpusDopravy, :DodPodm, :DfltTtpProde, :DfltTtpDlVyd\r\n from "
                           "TSUBJC \r\n where ID_SUBJC = :<IdSubjc"),
            {SQLArgId(QStringLiteral("IdSubjc"), actor)},
            {{QStringLiteral("Mena"), KT_STRING}, {QStringLiteral("PocDniSplat"), KT_INT32},
             {QStringLiteral("FormaUhrady"), KT_STRING}, {QStringLiteral("ZpusDopravy"), KT_STRING},
             {QStringLiteral("DodPodm"), KT_STRING}, {QStringLiteral("DfltTtpProde"), KT_STRING},
             {QStringLiteral("DfltTtpDlVyd"), KT_STRING}},
            [&](const TKHostVars& v, int i) {
                partner.Mena = OrezanyText(v.Value(i));
                partner.PocDniSplat = v.Value(i + 1);
                partner.FormaUhrady = OrezanyText(v.Value(i + 2));
                partner.ZpusDopravy = OrezanyText(v.Value(i + 3));
                partner.DodPodm = OrezanyText(v.Value(i + 4));
                partner.DfltTtpProde = OrezanyText(v.Value(i + 5));
                partner.DfltTtpDlVyd = OrezanyText(v.Value(i + 6));
            });

    // Currency has no "undetermined" code to pass over, so an empty text is the only reason to
    // turn to the partner. An unchanged currency is not set again.
    const QString mena = !objekt.Mena.isEmpty() ? objekt.Mena : partner.Mena;
    if (!mena.isEmpty() && mena != GetMenaDokladu())
        SetMenaDokladu(mena);
    // The purpose has no counterpart among the partner's values: an undetermined one leaves the
    // field alone.
    if (!objekt.UcelDodav.isEmpty() && objekt.UcelDodav != QLatin1String("XX"))
        Zapis(QStringLiteral("UCEL_DODAV_DOKLA"), objekt.UcelDodav);
    // A contract with "XX" and a partner with "BP" give "BP"; if both have "XX", nothing is
    // written.
    const QString forma = PrvniUrcena(objekt.FormaUhrady, partner.FormaUhrady, QStringLiteral("XX"));
    if (!forma.isEmpty())
        Zapis(QStringLiteral("FORMA_UHR_PARDO"), forma);
    const QString doprava = PrvniUrcena(objekt.ZpusDopravy, partner.ZpusDopravy, QStringLiteral("XXX"));
    const QString kod = DejKod();
    // Up to here the values apply to every class; from here the new document's own class decides,
    // as the columns differ. Classes outside OBDODL and OBDODD end here, with the transport they
    // may have been offered left unused.
    if (kod.left(6) != QLatin1String("OBDODL")) {
        if (!kod.startsWith(QLatin1String("OBDODD")))
            return;
        if (!doprava.isEmpty())
            Zapis(QStringLiteral("ZPUS_DOPR_DADOK"), doprava);
        // Only null is passed over: 0 days in the contract wins over 14 days at the partner.
        const QVariant dni = !objekt.PocDniSplat.isNull() ? objekt.PocDniSplat : partner.PocDniSplat;
        if (!dni.isNull())
            Zapis(QStringLiteral("SPLAT_DADOK"), dni.toInt());
        // The print type depends on the full class code, not on the family, and comes from the
        // partner alone; "X" counts as not given.
        if (kod == QLatin1String("OBDODDPR") && !partner.DfltTtpProde.isEmpty() && partner.DfltTtpProde != QLatin1String("X"))
            Zapis(QStringLiteral("TYP_TISK_POLOZ_PRODE"), partner.DfltTtpProde);
        return;
    }
    // Delivery notes only. The partner offers no warehouse, so without one in the counter-object
    // the field is left as it is.
    if (!objekt.IdSklad.isEmpty())
        Zapis(QStringLiteral("ID_SKLAD_DOLIS"), objekt.IdSklad);
    if (!doprava.isEmpty())
        Zapis(QStringLiteral("ZPUS_DOPR_DOLIS"), doprava);
    if (kod == QLatin1String("OBDODLVY") && !partner.DfltTtpDlVyd.isEmpty() && partner.DfltTtpDlVyd != QLatin1String("X"))
        Zapis(QStringLiteral("TYP_TISK_POLOZ_DLVYD"), partner.DfltTtpDlVyd);
    // The code for undetermined differs in length from list to list: "XXXX" here, "XXX" for
    // transport, "XX" for the form of payment. Passing the wrong one would let an undetermined
    // value hide the partner's.
    const QString podminky = PrvniUrcena(objekt.DodPodm, partner.DodPodm, QStringLiteral("XXXX"));
    if (!podminky.isEmpty())
        Zapis(QStringLiteral("DOD_POD_IC_KOD_DOLIS"), podminky);
}

bool TKWQueryTridaDokla::OpravduFieldKopirovat(const TField* field, bool sablonaSkutecna)
{
    // The base class's refusal stands: the two exceptions below can only narrow what is copied,
    // never add a field.
    const bool zaklad = TKWQueryTrida::OpravduFieldKopirovat(field, sablonaSkutecna);
    const QString jmeno = field->FieldName();
    // The due date is copied only while no template id is set; a document made from a template
    // does not take it over.
    if (jmeno == QLatin1String("DAT_SPLAT_PARDO"))
        return zaklad && IdSablony.isEmpty();
    // The symbol is taken over only when the caller says that the source is a real template.
    if (jmeno == QLatin1String("VARS_PARDO"))
        return zaklad && sablonaSkutecna;
    return zaklad;
}
