#pragma once

#include "visual/controls/LumraCustomComboBox.h"

class TKDilciUcObdobi;
class TKDphObdobi;
class TKGlobInfo;
class TKSeznamObdobi;
class TKUcetniObdobi;

// The period combos: lists without an edit box whose items show the names
// of the firm's periods and carry the period objects of the global
// settings (which own them for the whole login; the combos never change
// them). A combo refilled after the settings reloaded their periods must
// fill itself again.
class TKCustomComboObdobi : public TLumraCustomComboBox {
    Q_OBJECT
public:
    explicit TKCustomComboObdobi(QWidget* parent = nullptr);

    // Always a list.
    void SetStyle(TComboBoxStyle value) override;
    // Fills the items (forms call it after setting the properties).
    virtual void NaplnData() = 0;
    void Loaded() { NaplnData(); }

protected:
    // The item's period; null for an item without one.
    template <class T>
    T* Polozka(int index) const
    {
        return static_cast<T*>(reinterpret_cast<void*>(itemData(index).value<quintptr>()));
    }
    void PridejPolozku(const QString& nazev, const void* obdobi);
    // The global settings of the login and their periods; null before login.
    static TKGlobInfo* GlobInfo();
    static TKSeznamObdobi* Seznam();
    // The plain message of a number that no item has.
    static void NeplatneObdobi(const char* trida, int cislo);
};

// An accounting period (TUCOBD); after filling the current one is selected.
class TKComboUcObdobi : public TKCustomComboObdobi {
    Q_OBJECT
public:
    using TKCustomComboObdobi::TKCustomComboObdobi;

    // Offer "<období neurčeno>" first (no period).
    bool MuzeVsechno() const { return FMuzeVsechno; }
    void SetMuzeVsechno(bool value) { FMuzeVsechno = value; }
    TKUcetniObdobi* GetObdobi() const;
    // Selects the period of the number; an unknown number is told and the
    // selection stays.
    void SetObdobi(int cislo);
    void NaplnData() override;

private:
    bool FMuzeVsechno = false;
};

// A VAT period (TDPHOB); after filling the latest one is selected.
class TKComboDphObdobi : public TKCustomComboObdobi {
    Q_OBJECT
public:
    using TKCustomComboObdobi::TKCustomComboObdobi;

    bool MuzeVsechno() const { return FMuzeVsechno; }
    void SetMuzeVsechno(bool value) { FMuzeVsechno = value; }
    TKDphObdobi* GetObdobi() const;
    // -1 selects "<období neurčeno>" when it is offered; an unknown number
    // is told and the selection stays.
    void SetObdobi(int cislo);
    void NaplnData() override;

private:
    bool FMuzeVsechno = false;
};

// The number of a VAT period in an integer field; NULL is "<období
// neurčeno>" (or 0 without it), and no period selected writes NULL.
class TKDBComboDphObdobi : public TKComboDphObdobi {
    Q_OBJECT
public:
    explicit TKDBComboDphObdobi(QWidget* parent = nullptr);

private:
    void NactiZFieldu();
    void UlozDoFieldu();
};

enum cdo_Default { cdo_Prvni, cdo_Posledni };
enum k_RozsahObdobi { r_JednoObdobi, r_DveObdobi, r_VsechnaObdobi };

// A part accounting period (TDUCOB): those of one accounting period (SetRok),
// of the previous and the current one, or all. Two such combos make a
// from/to pair (DruheCombo both ways, the from-combo defaulting to the
// first period and the to-combo to the last, both with the same items): a
// choice that crosses the other end moves the other combo along.
class TKComboDilciObdobi : public TKCustomComboObdobi {
    Q_OBJECT
public:
    using TKCustomComboObdobi::TKCustomComboObdobi;

    cdo_Default DfltObdobi() const { return FDfltObdobi; }
    void SetDfltObdobi(cdo_Default value) { FDfltObdobi = value; }
    TKComboDilciObdobi* DruheCombo() const { return FDruheCombo; }
    void SetDruheCombo(TKComboDilciObdobi* value) { FDruheCombo = value; }
    k_RozsahObdobi RozsahObdobi() const { return FRozsah; }
    // A new range refills.
    void SetRozsahObdobi(k_RozsahObdobi value);
    int Rok() const { return FRok; }
    // The range of one accounting period, that of the number (below 1, or
    // the one shown already: nothing happens).
    void SetRok(int cisloUcObdobi);
    bool Naplneno() const { return FNaplneno; }

    TKDilciUcObdobi* GetObdobi() const;
    // Selects the part period of the number; an unknown one is ignored.
    void SetObdobi(int idi);
    // Skips a combo whose items already match the range.
    void NaplnData() override;

protected:
    void Change() override;
    // Shift+F5 widens the previous and current period to all of them.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool PatriDoRozsahu(const TKDilciUcObdobi& obdobi) const;
    void VyberVychozi(int predchoziIdi, int nejnizsi, int nejvyssi);

    cdo_Default FDfltObdobi = cdo_Prvni;
    TKComboDilciObdobi* FDruheCombo = nullptr;
    k_RozsahObdobi FRozsah = r_JednoObdobi;
    int FRok = 0;
    bool FNaplneno = false;
};

// Makes the two combos a from/to pair over the range: the first period
// and the last by default, each moving the other along, filled.
void SpojDvojiciObdobi(TKComboDilciObdobi* od, TKComboDilciObdobi* po, k_RozsahObdobi rozsah);
