#pragma once

#include <QString>
#include <optional>

class QComboBox;
class QWidget;
class TDataSource;
class TKDBComboCiselnik;
class TKDBEdit;
class TField;
class TFmView;
class TKBoxProcState;
class TKDBEditObjekt;
class TKSQLConnection;
class TKWQueryTrida;

// "Týká se": the class of the thing a requirement or a product
// modification is about (a combo of five classes, "Třídy" first) beside the
// object edit of that thing, which takes the class chosen.
class TKTridaVeci {
public:
    // Both controls are made in the parent; the edit shows the field.
    TKTridaVeci(QWidget* rodic, TFmView& prohlizec, const QString& poleVeci);

    QComboBox* KLoCoTridaVeci() const { return FCombo; }
    TKDBEditObjekt* KDBEdObjTykaSe() const { return FEdit; }

    // The user chose a class: another one empties the edit, or (with
    // NabizetOtevrene) takes the object of that class that is current in an
    // open module window or viewer, as the main window offers it.
    void KLoCoTridaVeciClick();
    void SetNabizetOtevrene(bool value) { FNabizetOtevrene = value; }
    // The record moved: the combo and the edit follow the thing's class.
    void NaZmenuZaznamu(TKSQLConnection& session, const TField* vec);
    void NastavTridu(const QString& kod);
    // The combo is writable (in the colour for editable fields) only while
    // the object is edited.
    void NastavEditaci(bool edituje);

private:
    QComboBox* FCombo;
    TKDBEditObjekt* FEdit;
    bool FNabizetOtevrene = false;
};

// The field a new requirement or modification fills from its master: a
// subject other than the logged-in user the requester, a class, part or
// module the thing (and the thing's class); none for a folder the new
// object goes into or any other master. The field gets the master's id;
// the viewer then links the new object to its master only when the field
// carries no relation of its own.
TField* PredvyplnZMastera(TFmView& prohlizec, const QString& poleZadavatele, TKTridaVeci& vec,
                          const QString& poleVeci);
// Whether the viewer should link the saved object to its master once the
// field was filled: not when the field's dictionary entry carries a role;
// none without an entry (the viewer keeps its rule).
std::optional<bool> PropojitSMasterem(const TField* pole);
// The name edit of these viewers in the colour the class query gives the
// object's name (a valid or an ended object).
void ObarviNazev(QWidget* edit, const TKWQueryTrida* query);

// The controls of these viewers' detail, each bound to a field of the
// viewer's object and named.
class TPoleProhlizece {
public:
    explicit TPoleProhlizece(TDataSource* zdroj) : FZdroj(zdroj) {}

    template <class T>
    T* Svaz(T* prvek, const char* jmeno, const char* pole) const;
    TKDBEditObjekt* Objekt(QWidget* rodic, const char* jmeno, const char* pole, const char* trida) const;
    TKDBComboCiselnik* Ciselnik(QWidget* rodic, const char* jmeno, const char* pole, const char* nazev) const;

private:
    TDataSource* FZdroj;
};

template <class T>
T* TPoleProhlizece::Svaz(T* prvek, const char* jmeno, const char* pole) const
{
    prvek->setObjectName(QLatin1String(jmeno));
    prvek->SetDataSource(FZdroj);
    prvek->SetDataField(QLatin1String(pole));
    return prvek;
}

// The class query of one of these viewers: owned by the viewer, over the
// main session, of the class (an unknown class is reported, routine
// "Create", and the viewer is made all the same); the name edit follows
// the name's colour. The viewer hands it over by SetQueObjekt.
void PripravDotaz(TFmView& prohlizec, TKWQueryTrida* query, const QString& kodTridy, const char* jmeno,
                  TKDBEdit* const& edNazvu);

// "Stav procesu" over the viewer's object; a double click on its stage
// opens the viewer's process manager.
TKBoxProcState* BoxStavuProcesu(QWidget* rodic, TFmView& prohlizec);
// "Naše číslo": its context menu offering the
// object's number series.
TKDBEdit* NaseCislo(QWidget* rodic, TFmView& prohlizec);
