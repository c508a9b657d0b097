#pragma once

#include "platform/TPersistent.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class TKDatObjekt;
class TKDatObjList;
class TKDatovaTrida;
class TKFilter;
class TKSetFilterParams;
class TKTypVazby;
class TKVazba;
class TKZadostOVyhledavac;

// Modes of the search window.
enum : quint8 {
    kzv_Prohlizeni = 0,  // browse: double click and Enter show the object
    kzv_VyberObjektu = 1,
    kzv_VyberProVazbu = 2 // choose objects for a new relation to the counter object
};

// Lets the owner of a lookup edit refine a request before the search window opens.
using TKUpresniZadost = std::function<void(TObject* sender, TKZadostOVyhledavac* zadost)>;

// A request to the search window: which class to search, how, with which
// filter, words and panel parameters, for which counter object and
// relation type; afterwards it holds what the user chose. Everything it
// creates on demand it owns.
class TKZadostOVyhledavac : public TPersistent {
public:
    // Searches all objects ("OB"); an unknown class raises the class
    // register's exception.
    TKZadostOVyhledavac();
    TKZadostOVyhledavac(quint8 modalni, quint8 uvolnitPoZavreni, const QString& kodTridy, quint8 rezimVyberu,
        quint8 rezim, quint8 priznakVytvoreni = 1);
    ~TKZadostOVyhledavac() override;

    // "OB" for an empty code; an unknown code raises.
    void SetKodTridy(const QString& kodTridy);
    QString DejKodTridy() const;
    TKDatovaTrida* DejTridu() const { return FTrida; }

    // A copy goes into the request's filter; null clears it and tells its owner.
    void SetFilter(const TKFilter* filter);
    TKFilter* Filter() const { return FFilter.get(); }
    // A copy goes into the counter object; null clears it.
    void SetObjekt(const TKDatObjekt* objekt);
    TKDatObjekt* DejObjekt();
    TKDatObjekt* DejMasterObjekt();
    bool MaMasterObjekt() const { return FMasterObjekt != nullptr; }
    // While the type is fixed and set it stays; 0 is none.
    void SetTypVazby(int idTypu);
    int DejIdTypuVazby() const;
    const TKTypVazby* TypVazby() const { return FTypVazby; }
    TKVazba* DejVazbu();

    TKDatObjList* DejNalezene();
    int DejPocet() const;
    // Null when nothing was found; never creates the list.
    TKDatObjekt* DejPrvniObjekt() const;
    // Overwrites the first found object, or adds it to an empty list.
    void PridejNalezeny(const TKDatObjekt& objekt);

    TKSetFilterParams* DejFilterParams();
    bool MaFilterParams() const { return FFilterParams != nullptr; }
    // "WORDS_TEXT" of the general section: created only for a text.
    void SetSlova(const QString& slova);
    // "WORDS_KDE" of the general section, always created.
    void SetKde(quint8 kde);
    QString DejSlova() const;

    quint8 Rezim() const { return FRezim; }
    void SetRezim(quint8 value) { FRezim = value; }
    // 0 a single choice; 1 and 2 let the user choose several.
    quint8 RezimVyberu() const { return FRezimVyberu; }
    void SetRezimVyberu(quint8 value) { FRezimVyberu = value; }
    quint8 UvolnitPoZavreni() const { return FUvolnitPoZavreni; }
    void SetUvolnitPoZavreni(quint8 value) { FUvolnitPoZavreni = value; }
    quint8 Modalni() const { return FModalni; }
    void SetModalni(quint8 value) { FModalni = value; }
    // Set by the search window when the user confirmed a choice.
    quint8 Vysledek() const { return FVysledek; }
    void SetVysledek(quint8 value) { FVysledek = value; }
    // Used by the search list instead of the data class's code when set.
    QString ExplicitniKodTridy() const { return FExplicitniKodTridy; }
    void SetExplicitniKodTridy(const QString& value) { FExplicitniKodTridy = value; }
    quint8 PriznakVytvoreni() const { return FPriznakVytvoreni; }
    quint8 PevnyTypVazby() const { return FPevnyTypVazby; }
    void SetPevnyTypVazby(quint8 value) { FPevnyTypVazby = value; }

protected:
    // A request is handed on, never copied.
    void AssignTo(TPersistent* dest) const override;

private:
    TKDatovaTrida* FTrida = nullptr;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKDatObjekt> FMasterObjekt;
    quint8 FRezim = kzv_Prohlizeni;
    quint8 FRezimVyberu = 0;
    std::unique_ptr<TKDatObjList> FNalezene;
    quint8 FUvolnitPoZavreni = 0;
    quint8 FModalni = 0;
    std::unique_ptr<TKVazba> FVazba;
    std::unique_ptr<TKFilter> FFilter;
    quint8 FVysledek = 0;
    std::unique_ptr<TKSetFilterParams> FFilterParams;
    QString FExplicitniKodTridy;
    quint8 FPriznakVytvoreni = 1;
    quint8 FPevnyTypVazby = 0;
    const TKTypVazby* FTypVazby = nullptr;
};
