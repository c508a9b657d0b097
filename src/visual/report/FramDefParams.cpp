/*
 * Builds a label and a control for each parameter of a report's definition, fills the controls
 * with defaults read from the database, and turns their values back into statements for the print.
 * SetDefinice drives the first half, and UlozParametry the second by way of Prikazy and Hodnota.
 * Defaults and values are matched to a control by its class, so a new control class made in
 * VytvorOvladac needs a branch in both NastavVychozi and Hodnota. FParametry holds plain pointers
 * to widgets that FPanel owns, so the two have to be emptied together.
 */
#include "visual/report/FramDefParams.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "report/PrintTransaction.h"
#include "visual/controls/KCheckBox.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditMzdObdobi.h"
#include "visual/controls/KEditObjekt.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "visual/controls/KSpecialPickers.h"

#include <QLabel>
#include <cmath>
#include <functional>
#include <QVBoxLayout>

namespace {

constexpr int VyskaRadkuParametru = 24;

TKUserDataType DatovyTyp(TDruhParametru druh)
{
    // Matters for the kinds that end in a plain TKEdit; dates, lists and the like get controls of
    // their own in VytvorOvladac. A kind not named here is edited as an integer.
    switch (druh) {
    case TDruhParametru::Penize: return k_uCurrency;
    case TDruhParametru::Realne: return k_uReal;
    case TDruhParametru::Text:
    case TDruhParametru::Ciselnik:
    case TDruhParametru::Datum:
    case TDruhParametru::DatumCas:
    case TDruhParametru::AnoNe:
    case TDruhParametru::Neznamy: return k_uNormal;
    default: return k_uInteger;
    }
}

bool JeTextovy(TDruhParametru druh)
{
    // Hodnota passes such text on unparsed, so a code like 007 keeps its zeros.
    return druh == TDruhParametru::Text || druh == TDruhParametru::Ciselnik;
}

// An edit's first value as its text; a null value leaves it empty.
QString VychoziText(TKSQLConnection& session, const TParametrTisku& p, const QString& text, const TKSQLArgs& args)
{
    switch (p.Druh) {
    case TDruhParametru::Penize:
    case TDruhParametru::Realne: {
        // NaN stands for no value, which keeps a real 0 apart from null. The decimal point becomes
        // a comma, which Hodnota turns back: 12.5 is shown as 12,5.
        const double cislo = session.DejSQLFloat(text, qQNaN(), args);
        return std::isnan(cislo) ? QString() : QString::number(cislo).replace(u'.', u',');
    }
    case TDruhParametru::Text:
    case TDruhParametru::Ciselnik: return session.DejSQLStr(text, QString(), args);
    default: {
        // Read as a variant so that null and 0 stay different; 64 bits leave room for large object
        // ids.
        const QVariant cislo = session.DejSQLVariant(text, args);
        return cislo.isNull() ? QString() : QString::number(cislo.toLongLong());
    }
    }
}

// The period combos select by the number the server holds; they are
// filled first, as a form fills them after setting their properties.
void NastavObdobi(TKCustomComboObdobi& combo, int cislo)
{
    combo.NaplnData();
    // Zero means no period was given, and the combo stays as NaplnData left it.
    if (!cislo)
        return;
    // SetObdobi is called on the concrete classes, so a further kind of period combo needs its own
    // branch here and in IdiObdobi.
    if (auto* uctovane = qobject_cast<TKComboUcObdobi*>(&combo))
        uctovane->SetObdobi(cislo);
    else if (auto* dph = qobject_cast<TKComboDphObdobi*>(&combo))
        dph->SetObdobi(cislo);
    else if (auto* cast = qobject_cast<TKComboDilciObdobi*>(&combo))
        cast->SetObdobi(cislo);
}

int IdiObdobi(const TKCustomComboObdobi& combo)
{
    // Returns 0 when no period is chosen; Hodnota makes a null value of it.
    if (const auto* uctovane = qobject_cast<const TKComboUcObdobi*>(&combo))
        return uctovane->GetObdobi() ? uctovane->GetObdobi()->Idi : 0;
    if (const auto* dph = qobject_cast<const TKComboDphObdobi*>(&combo))
        return dph->GetObdobi() ? dph->GetObdobi()->Idi : 0;
    const auto* cast = qobject_cast<const TKComboDilciObdobi*>(&combo);
    return cast && cast->GetObdobi() ? cast->GetObdobi()->Idi : 0;
}

} // namespace

TFrameDefParams::TFrameDefParams(QWidget* parent) : QWidget(parent), FPanel(new QWidget(this))
{
    setObjectName(QStringLiteral("FrameDefParams"));
    FPanel->setObjectName(QStringLiteral("PnlFiltrGui"));
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->addWidget(FPanel);
}

void TFrameDefParams::SetDefinice(const QString& text)
{
    // Even an unchanged text rebuilds everything, so values the user has entered give way to
    // freshly read defaults.
    FDefinice = text;
    VytvorParametry();
}

void TFrameDefParams::VytvorParametry()
{
    // Direct children only: deeper widgets go with their parents and would otherwise be deleted
    // twice. The deletion is immediate, so no old control can be found by name later, but a
    // rebuild must not be started from a signal of one of these controls.
    qDeleteAll(FPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    FParametry.clear();
    const auto* info = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    // Without global info, or with info of another class, the flag passed is false.
    const std::vector<TParametrTisku> parametry = NactiParametryTisku(FDefinice, info && info->Strediskova);
    int sirkaPopisku = 0;
    int radek = 0;
    // The first pass makes the labels and finds the widest one; only then can the second pass
    // place the controls in one column. Hidden parameters get a label and a control too, because
    // their values are sent as well, but they use up no row.
    for (const TParametrTisku& p : parametry) {
        TParametr parametr{p, nullptr, new QLabel(p.Popisek, FPanel)};
        // The first row's label lies at y 12, the third at 12 + 24 * 2 = 60.
        parametr.Popisek->move(4, 12 + VyskaRadkuParametru * radek);
        parametr.Popisek->setVisible(p.Viditelny);
        sirkaPopisku = std::max(sirkaPopisku, parametr.Popisek->sizeHint().width());
        if (p.Viditelny)
            ++radek;
        FParametry.push_back(parametr);
    }
    for (TParametr& parametr : FParametry) {
        parametr.Ovladac = VytvorOvladac(parametr.Popis);
        // With the widest label at 100 the controls start at x 124, each 3 above its label's top.
        parametr.Ovladac->move(4 + sirkaPopisku + 20, parametr.Popisek->y() - 3);
        parametr.Ovladac->setVisible(parametr.Popis.Viditelny);
        NastavVychozi(parametr);
    }
    // Both combos must exist by now, and their defaults are set before they are tied together.
    PropojCastiObdobi();
    // Three visible rows and a widest label of 100 give a minimum of 444 by 96.
    FPanel->setMinimumSize(4 + sirkaPopisku + 20 + 320, 24 + VyskaRadkuParametru * radek);
}

// A start and an end part period make a pair that keeps its order.
void TFrameDefParams::PropojCastiObdobi()
{
    // Found by the object name, which VytvorOvladac takes from the parameter's variable, and by
    // class: a control of another kind under the same name makes no pair.
    auto* zacatek = FPanel->findChild<TKComboDilciObdobi*>(QStringLiteral("PRNDUCOBSTART"));
    auto* konec = FPanel->findChild<TKComboDilciObdobi*>(QStringLiteral("PRNDUCOBEND"));
    if (!zacatek || !konec)
        return;
    zacatek->SetDruheCombo(konec);
    konec->SetDruheCombo(zacatek);
}

QWidget* TFrameDefParams::VytvorOvladac(const TParametrTisku& parametr)
{
    QWidget* ovladac = nullptr;
    switch (parametr.Druh) {
    case TDruhParametru::Datum: ovladac = new TKSpecialDatePicker(FPanel); break;
    case TDruhParametru::DatumCas: {
        // The date picker stands for both: it alone becomes the parameter's control, and the value
        // is set and read through it. The time picker is not recorded in FParametry.
        auto* datum = new TKSpecialDatePicker(FPanel);
        auto* cas = new TKSpecialTimePicker(FPanel);
        datum->SetTimePicker(cas);
        ovladac = datum;
        break;
    }
    case TDruhParametru::AnoNe: ovladac = new TKCheckBox(FPanel); break;
    case TDruhParametru::Ciselnik: {
        auto* combo = new TKComboCiselnik(FPanel);
        combo->SetJmenoCiselniku(parametr.Ciselnik);
        combo->SetPovinny(parametr.Povinny);
        ovladac = combo;
        break;
    }
    case TDruhParametru::UcObdobi: ovladac = new TKComboUcObdobi(FPanel); break;
    case TDruhParametru::DphObdobi: ovladac = new TKComboDphObdobi(FPanel); break;
    case TDruhParametru::CastObdobi: {
        auto* combo = new TKComboDilciObdobi(FPanel);
        // The variable's ending tells the end of a range from its start: PRNDUCOBEND begins with
        // the last period, PRNDUCOBSTART with the first. Both properties are set before
        // NastavObdobi fills the combo.
        combo->SetDfltObdobi(parametr.Promenna.endsWith(QLatin1String("END")) ? cdo_Posledni : cdo_Prvni);
        combo->SetRozsahObdobi(r_DveObdobi);
        ovladac = combo;
        break;
    }
    case TDruhParametru::MzdObdobi: ovladac = new TKEditMzdObdobi(FPanel); break;
    case TDruhParametru::Objekt:
    case TDruhParametru::Akter: {
        auto* edit = new TKEditObjekt(FPanel);
        edit->SetKodTridy(parametr.Druh == TDruhParametru::Akter ? QStringLiteral("OBSU") : QStringLiteral("OB"));
        ovladac = edit;
        break;
    }
    case TDruhParametru::Neznamy: {
        // An unknown kind still gets a widget, so the code that places controls needs no null
        // check. It has no default, and Hodnota gives a null value for it.
        auto* neznamy = new QLabel(QStringLiteral("Neznámý parametr ") + parametr.Sekce, FPanel);
        neznamy->setStyleSheet(QStringLiteral("color: #ff0000"));
        ovladac = neznamy;
        break;
    }
    default: {
        auto* edit = new TKEdit(FPanel);
        edit->SetUserDataType(DatovyTyp(parametr.Druh));
        ovladac = edit;
        break;
    }
    }
    ovladac->setObjectName(parametr.Promenna);
    ovladac->resize(parametr.Sirka, 21);
    return ovladac;
}

void TFrameDefParams::NastavVychozi(const TParametr& parametr)
{
    const TParametrTisku& p = parametr.Popis;
    TKSQLConnection* session = DejKSQLConnection();
    // Without a connection the controls stay as they were made; the period combos are not even
    // filled, since that happens in NastavObdobi.
    if (p.Druh == TDruhParametru::Neznamy || !session)
        return;
    const QString text = TextVychoziHodnoty(p);
    const TKSQLArgs args = HodnotyVychoziHodnoty(p);
    // The default is the report's SQL, which a print administrator may have
    // written: it is read as a print reads, and the control takes it after.
    std::function<void()> nastav;
    // Each branch reads the value now and stores only the setting of it, with the value captured
    // by copy. A failed read therefore leaves the control untouched. TKEdit is tried last, so that
    // a class derived from it would meet its own branch first.
    const auto cti = [&] {
        if (auto* datum = qobject_cast<TKSpecialDatePicker*>(parametr.Ovladac))
            nastav = [datum, v = session->DejSQLDateTime(text, 0, args)] { datum->SetDateTime(v); };
        else if (auto* box = qobject_cast<TKCheckBox*>(parametr.Ovladac))
            nastav = [box, v = session->DejSQLBool(text, false, args)] { box->setChecked(v); };
        else if (auto* combo = qobject_cast<TKComboCiselnik*>(parametr.Ovladac))
            nastav = [combo, v = session->DejSQLStr(text, QString(), args)] { combo->SetHodnota(v); };
        else if (auto* obdobi = qobject_cast<TKCustomComboObdobi*>(parametr.Ovladac))
            nastav = [obdobi, v = session->DejSQLInt(text, 0, args)] { NastavObdobi(*obdobi, v); };
        else if (auto* mzdove = qobject_cast<TKEditMzdObdobi*>(parametr.Ovladac))
            nastav = [mzdove, v = session->DejSQLInt(text, 0, args)] { mzdove->SetNrmMzdObdobi(v); };
        else if (auto* objekt = qobject_cast<TKEditObjekt*>(parametr.Ovladac))
            nastav = [objekt, v = VychoziText(*session, p, text, args)] { objekt->SetIdObjektu(v); };
        else if (auto* edit = qobject_cast<TKEdit*>(parametr.Ovladac))
            nastav = [edit, v = VychoziText(*session, p, text, args)] { edit->setText(v); };
    };
    // Either failure is shown to the user and ends here, so the remaining parameters are still
    // built. An attempt to write is caught first to keep its own message.
    try {
        ReadAsPrint(session, cti, [&] {
            return QStringLiteral("Výchozí hodnota parametru „%1“ (%2) se pokusila zapisovat do databáze. Tisk data "
                                  "jen čte, proto nebyla použita; nic nebylo změněno.")
                .arg(p.Popisek, p.Promenna);
        });
        // Empty when the control's class has no branch above.
        if (nastav)
            nastav();
    } catch (const EPrintWrite& e) {
        TAppContext::Current().UserInteraction().MessageDlg(e.Message(), TMsgDlgType::mtError, mbOK);
    } catch (std::exception&) {
        TAppContext::Current().UserInteraction().MessageDlg(
            QStringLiteral("%1 - nepodařilo se načíst Default (%2)").arg(p.Promenna, p.Vychozi), TMsgDlgType::mtError, mbOK);
    }
}

std::pair<QVariant, QString> TFrameDefParams::Hodnota(const TParametr& parametr) const
{
    // Gives the value and the words for it; a null value means nothing was chosen. A date of 0
    // counts as not filled in.
    if (auto* datum = qobject_cast<TKSpecialDatePicker*>(parametr.Ovladac)) {
        const TDateTime hodnota = datum->GetDateTime();
        if (hodnota == 0)
            return {QVariant(), QString()};
        if (parametr.Popis.Druh == TDruhParametru::DatumCas)
            return {ToQDateTime(hodnota), ToQDateTime(hodnota).toString(QStringLiteral("d.M.yyyy H:mm"))};
        return {ToQDate(hodnota), ToQDate(hodnota).toString(QStringLiteral("d.M.yyyy"))};
    }
    if (auto* box = qobject_cast<TKCheckBox*>(parametr.Ovladac))
        return {box->isChecked(), QString()};
    if (auto* combo = qobject_cast<TKComboCiselnik*>(parametr.Ovladac))
        return {combo->Hodnota(), combo->currentText()};
    if (auto* obdobi = qobject_cast<TKCustomComboObdobi*>(parametr.Ovladac)) {
        // An unset period gives null, yet the combo's current text is passed along with it.
        const int idi = IdiObdobi(*obdobi);
        return {idi ? QVariant(idi) : QVariant(), obdobi->currentText()};
    }
    if (auto* mzdove = qobject_cast<TKEditMzdObdobi*>(parametr.Ovladac)) {
        // Called before the number and the text are read, so collecting the values can act on this
        // control even though the method is const.
        mzdove->PotvrdText();
        return {mzdove->NrmMzdObdobi() ? QVariant(mzdove->NrmMzdObdobi()) : QVariant(), mzdove->text()};
    }
    if (auto* objekt = qobject_cast<TKEditObjekt*>(parametr.Ovladac))
        return {objekt->JeUrcen() ? QVariant(objekt->IdObjektu().toLongLong()) : QVariant(), objekt->text()};
    if (auto* edit = qobject_cast<TKEdit*>(parametr.Ovladac)) {
        const QString text = edit->text().trimmed();
        // An empty edit gives an empty string, not null, for number kinds too.
        if (text.isEmpty() || JeTextovy(parametr.Popis.Druh))
            return {text, text};
        bool ok = false;
        // Works on a copy, since replace and remove change the string in place and the text is
        // returned as typed. For example 1 234,50 becomes 1234.50 and is read as 1234.5, while
        // 1,2,3 does not parse and gives null with its text. Integer kinds also come out as a
        // double.
        const double cislo = QString(text).replace(u',', u'.').remove(u' ').toDouble(&ok);
        return {ok ? QVariant(cislo) : QVariant(), text};
    }
    return {QVariant(), QString()};
}

std::vector<TPrikazParametru> TFrameDefParams::Prikazy() const
{
    std::vector<TPrikazParametru> prikazy;
    // One entry for each parameter in the definition's order, hidden and unknown ones included.
    // The controls are read anew on every call.
    for (const TParametr& parametr : FParametry) {
        const auto [hodnota, zobrazeno] = Hodnota(parametr);
        prikazy.push_back(PrikazParametru(parametr.Popis, hodnota, zobrazeno));
    }
    return prikazy;
}

void TFrameDefParams::UlozParametry()
{
    // Without a connection nothing is sent and the caller is not told.
    if (TKSQLConnection* session = DejKSQLConnection())
        PouzijParametryTisku(*session, Prikazy());
}
