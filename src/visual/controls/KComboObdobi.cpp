/*
 * Fills combos with accounting, VAT and part periods from the global settings, and turns a
 * selection into a period object or a number into a selection. Each NaplnData() walks one list of
 * TKSeznamObdobi and stores names with pointers, GetObdobi() reads the pointer back, and
 * SetObdobi() looks for the number among the items, so a combo has to be filled before a number is
 * set. The part-period combo also remembers whether it is filled and can move the selection of a
 * second combo.
 */
#include "visual/controls/KComboObdobi.h"

#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

#include <QKeyEvent>
#include <algorithm>
#include <climits>

namespace {

const QString NeurcenoText = QStringLiteral("<období neurčeno>");
constexpr int ZvukSystemNotification = 7;

} // namespace

TKCustomComboObdobi::TKCustomComboObdobi(QWidget* parent) : TLumraCustomComboBox(parent, csDropDownList) {}

void TKCustomComboObdobi::SetStyle(TComboBoxStyle)
{
    TLumraCustomComboBox::SetStyle(csDropDownList);
}

void TKCustomComboObdobi::PridejPolozku(const QString& nazev, const void* obdobi)
{
    // The item holds a bare address and owns nothing. Polozka() casts it back unchecked, so it
    // must be asked for the same type that was stored here.
    addItem(nazev, QVariant::fromValue(reinterpret_cast<quintptr>(obdobi)));
}

TKGlobInfo* TKCustomComboObdobi::GlobInfo()
{
    return dynamic_cast<TKGlobInfo*>(DejGlobInfo());
}

TKSeznamObdobi* TKCustomComboObdobi::Seznam()
{
    const TKGlobInfo* glob = GlobInfo();
    return glob ? glob->SeznamObdobi() : nullptr;
}

void TKCustomComboObdobi::NeplatneObdobi(const char* trida, int cislo)
{
    // Nothing is raised, so the caller simply goes on. Number 12 in TKComboUcObdobi shows
    // "TKComboUcObdobi.SetObdobi - neplatné období:12".
    TAppContext::Current().UserInteraction().ShowMessage(QString::fromLatin1(trida) +
                                                         QStringLiteral(".SetObdobi - neplatné období:") +
                                                         QString::number(cislo));
}

// ---- accounting periods

TKUcetniObdobi* TKComboUcObdobi::GetObdobi() const
{
    return currentIndex() < 0 ? nullptr : Polozka<TKUcetniObdobi>(currentIndex());
}

void TKComboUcObdobi::NaplnData()
{
    clear();
    if (FMuzeVsechno)
        PridejPolozku(NeurcenoText, nullptr);
    const TKSeznamObdobi* seznam = Seznam();
    const TKUcetniObdobi* aktualni = GlobInfo() ? GlobInfo()->UcetniObdobi : nullptr;
    for (int i = 0; seznam && i < seznam->PocetUcetnich(); ++i) {
        TKUcetniObdobi* obdobi = seznam->DejUcetniObdobiIndex(i);
        PridejPolozku(TKUcetniObdobi::DejNazev(obdobi), obdobi);
        // Matched by address, not by number. The item just added is count() - 1: with "<období
        // neurčeno>" at 0, the second period is index 2.
        if (obdobi == aktualni)
            VyberTise(count() - 1);
    }
}

void TKComboUcObdobi::SetObdobi(int cislo)
{
    for (int i = 0; i < count(); ++i)
        if (const TKUcetniObdobi* obdobi = Polozka<TKUcetniObdobi>(i); obdobi && obdobi->Idi == cislo) {
            VyberTise(i);
            return;
        }
    NeplatneObdobi("TKComboUcObdobi", cislo);
}

// ---- VAT periods

TKDphObdobi* TKComboDphObdobi::GetObdobi() const
{
    return currentIndex() < 0 ? nullptr : Polozka<TKDphObdobi>(currentIndex());
}

void TKComboDphObdobi::NaplnData()
{
    clear();
    if (FMuzeVsechno)
        PridejPolozku(NeurcenoText, nullptr);
    const TKSeznamObdobi* seznam = Seznam();
    // The period of the operating date, else the latest.
    const TKDphObdobi* aktualni = GlobInfo() ? GlobInfo()->DphObdobiAktualni : nullptr;
    // The choice waits until the loop ends, because the fallback needs the final count. With
    // "<období neurčeno>", three periods and no current one, count() is 4 and index 3 is selected;
    // an empty list gives -1.
    int vychozi = -1;
    for (int i = 0; seznam && i < seznam->PocetDph(); ++i) {
        TKDphObdobi* obdobi = seznam->DejDphObdobiIndex(i);
        PridejPolozku(TKDphObdobi::DejNazev(obdobi), obdobi);
        if (obdobi == aktualni)
            vychozi = count() - 1;
    }
    VyberTise(vychozi >= 0 ? vychozi : count() - 1);
}

void TKComboDphObdobi::SetObdobi(int cislo)
{
    // Handled before the search, which skips the item without a period and so could never find it.
    if (FMuzeVsechno && cislo == -1) {
        VyberTise(0);
        return;
    }
    if (const TKDphObdobi* vybrane = GetObdobi(); vybrane && vybrane->Idi == cislo)
        return;
    for (int i = 0; i < count(); ++i)
        if (const TKDphObdobi* obdobi = Polozka<TKDphObdobi>(i); obdobi && obdobi->Idi == cislo) {
            VyberTise(i);
            return;
        }
    NeplatneObdobi("TKComboDphObdobi", cislo);
}

TKDBComboDphObdobi::TKDBComboDphObdobi(QWidget* parent) : TKComboDphObdobi(parent)
{
    MarkDataAware();
    DataLink().OnDataChange = [this] { NactiZFieldu(); };
    DataLink().OnUpdateData = [this] { UlozDoFieldu(); };
}

void TKDBComboDphObdobi::NactiZFieldu()
{
    const TField* field = Field();
    // Without a field there is no number to look up, so the first item is shown, or no selection
    // in an empty list.
    if (!field) {
        VyberTise(count() > 0 ? 0 : -1);
        return;
    }
    if (field->IsNull())
        SetObdobi(MuzeVsechno() ? -1 : 0);
    else
        SetObdobi(field->AsInteger());
}

void TKDBComboDphObdobi::UlozDoFieldu()
{
    // Both "<období neurčeno>" and no selection give a null period here, and both clear the field.
    if (const TKDphObdobi* obdobi = GetObdobi())
        Field()->SetAsInteger(obdobi->Idi);
    else
        Field()->Clear();
}

// ---- part periods

TKDilciUcObdobi* TKComboDilciObdobi::GetObdobi() const
{
    return currentIndex() < 0 ? nullptr : Polozka<TKDilciUcObdobi>(currentIndex());
}

void TKComboDilciObdobi::SetRozsahObdobi(k_RozsahObdobi value)
{
    if (value == FRozsah)
        return;
    FRozsah = value;
    // NaplnData() returns at once while this flag is set, so it has to drop before the refill.
    FNaplneno = false;
    NaplnData();
}

void TKComboDilciObdobi::SetRok(int cisloUcObdobi)
{
    if (cisloUcObdobi < 1 || cisloUcObdobi == FRok)
        return;
    // Set directly, because SetRozsahObdobi() would refill at once, still with the old FRok.
    FRozsah = r_JednoObdobi;
    FNaplneno = false;
    FRok = cisloUcObdobi;
    NaplnData();
}

void TKComboDilciObdobi::SetObdobi(int idi)
{
    for (int i = 0; i < count(); ++i)
        if (const TKDilciUcObdobi* obdobi = Polozka<TKDilciUcObdobi>(i); obdobi && obdobi->Idi == idi) {
            VyberTise(i);
            return;
        }
}

bool TKComboDilciObdobi::PatriDoRozsahu(const TKDilciUcObdobi& obdobi) const
{
    switch (FRozsah) {
    case r_JednoObdobi:
        return obdobi.IdiUcObd == FRok;
    case r_DveObdobi: {
        const TKUcetniObdobi* aktualni = GlobInfo() ? GlobInfo()->UcetniObdobi : nullptr;
        if (!aktualni)
            return false;
        // The day before the current period starts lies in the previous one. If that is number 4
        // and the current is 5, part periods of 4 and 5 pass; with no previous period only those
        // of 5 do. The comparison relies on numbers that grow with time.
        const TKUcetniObdobi* predchozi = Seznam()->DejUcetniObdobiKDatu(aktualni->DtStart - 1);
        const int od = predchozi ? predchozi->Idi : aktualni->Idi;
        return obdobi.IdiUcObd >= od && obdobi.IdiUcObd <= aktualni->Idi;
    }
    case r_VsechnaObdobi:
        return true;
    }
    return false;
}

void TKComboDilciObdobi::NaplnData()
{
    const TKSeznamObdobi* seznam = Seznam();
    if (FNaplneno || !seznam)
        return;
    // Read before clear(), which drops the selection. The number is kept so that the same period
    // can be found among the new items.
    const TKDilciUcObdobi* predchozi = GetObdobi();
    const int predchoziIdi = predchozi ? predchozi->Idi : -1;
    clear();
    // No accounting period has been chosen yet. FNaplneno stays false, so a later call fills the
    // list once SetRok() has given a number.
    if (FRozsah == r_JednoObdobi && FRok < 1)
        return;
    int nejnizsi = INT_MAX;
    int nejvyssi = INT_MIN;
    for (int i = 0; i < seznam->PocetDilcich(); ++i) {
        TKDilciUcObdobi* obdobi = seznam->DejDilciObdobiIndex(i);
        if (!PatriDoRozsahu(*obdobi))
            continue;
        PridejPolozku(obdobi->Nazev, obdobi);
        nejnizsi = std::min(nejnizsi, obdobi->Idi);
        nejvyssi = std::max(nejvyssi, obdobi->Idi);
    }
    FNaplneno = true;
    if (count() > 0)
        VyberVychozi(predchoziIdi, nejnizsi, nejvyssi);
}

void TKComboDilciObdobi::VyberVychozi(int predchoziIdi, int nejnizsi, int nejvyssi)
{
    // Tests only the span between the lowest and highest number listed. With items 10 to 21, a
    // previous 15 is selected again, while -1, meaning no previous selection, falls through to the
    // default.
    const auto vRozsahu = [&](int idi) { return idi >= nejnizsi && idi <= nejvyssi; };
    if (vRozsahu(predchoziIdi)) {
        SetObdobi(predchoziIdi);
        return;
    }
    const TKUcetniObdobi* aktualni = GlobInfo() ? GlobInfo()->UcetniObdobi : nullptr;
    const bool prvni = FDfltObdobi == cdo_Prvni;
    const TKDilciUcObdobi* vychozi = aktualni ? (prvni ? aktualni->PrvniDilci : aktualni->PosledniDilci) : nullptr;
    // The default comes from the current accounting period, which the list may not cover, for
    // example after SetRok() with another one. Then the first or last item stands in.
    if (vychozi && vRozsahu(vychozi->Idi))
        SetObdobi(vychozi->Idi);
    else
        VyberTise(prvni ? 0 : count() - 1);
}

void TKComboDilciObdobi::Change()
{
    const TKDilciUcObdobi* moje = GetObdobi();
    const TKDilciUcObdobi* jeho = FDruheCombo ? FDruheCombo->GetObdobi() : nullptr;
    if (moje && jeho) {
        // The other combo's default tells which end it is. If it is the from-combo at 7 and this
        // one moves to 5, then 5 < 7 and it follows to 5. The index can be passed over only
        // because both combos hold the same items in the same order.
        const bool druheJeOd = FDruheCombo->DfltObdobi() == cdo_Prvni;
        if (druheJeOd ? moje->Idi < jeho->Idi : jeho->Idi < moje->Idi)
            FDruheCombo->VyberTise(currentIndex());
    }
    TKCustomComboObdobi::Change();
}

void TKComboDilciObdobi::keyPressEvent(QKeyEvent* event)
{
    TKCustomComboObdobi::keyPressEvent(event);
    // The modifiers must be exactly Shift. The refill goes through NaplnData(), which tries to
    // keep the selected period in the wider list.
    if (event->key() == Qt::Key_F5 && event->modifiers() == Qt::ShiftModifier && FRozsah == r_DveObdobi) {
        SetRozsahObdobi(r_VsechnaObdobi);
        PrehrajZvukUdalosti(ZvukSystemNotification);
    }
}

void SpojDvojiciObdobi(TKComboDilciObdobi* od, TKComboDilciObdobi* po, k_RozsahObdobi rozsah)
{
    // Defaults come before filling, since VyberVychozi() reads them to pick the first or the last
    // period.
    od->SetDfltObdobi(cdo_Prvni);
    po->SetDfltObdobi(cdo_Posledni);
    od->SetDruheCombo(po);
    po->SetDruheCombo(od);
    for (TKComboDilciObdobi* c : {od, po}) {
        c->SetRozsahObdobi(rozsah);
        // SetRozsahObdobi() does nothing when the range is already set, so this call does the
        // first fill. After a real change of range the list is filled and this call returns early.
        c->Loaded();
    }
}
