#pragma once

#include "platform/DateUtils.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class TField;
class TKDatObjekt;
class TKLabel;
class TKRichEdit;
class TKSQLConnection;
class TKVazba;
class TKWQueryTrida;
class TPanelRadkuRP;
class TFrameRP;

// A summary frame class: the class code it serves and its virtual
// constructor. One instance per frame class (TridaFrameRP).
struct TFrameRPClass {
    QString (*DejKodTridy)();
    std::unique_ptr<TFrameRP> (*Vytvor)();
};

// The registry of summary frame classes, in registration order.
void RegistrujFrameRP(const TFrameRPClass* trida);
// The class serving the code, the code shortened two characters at a time;
// none: a plain message and null.
const TFrameRPClass* DejFrameRPClass(const QString& kodTridy);
// Empties the registry (the end of the run; tests).
void VyprazdniRegistrFrameRP();
// The registered classes in their order.
const std::vector<const TFrameRPClass*>& RegistrFrameRP();

// An empty code gives "OB".
void NastavVychoziKodTridy(TFrameRP* frame, const QString& kodTridy);
// Reloads the frame for the object even when it shows it already.
void ObnovFrameRP(TFrameRP* frame, const TKDatObjekt* objekt);

// A small read-only panel with the essentials of one object: its icon and
// name, the link through which it was reached and the values its class
// needs, read by one class query per load. Each member serves one class
// code and fills its rows in NactiAzobraz; every value is emptied before a
// load, so a value a member skips or fails to read never shows the previous
// object's.
class TFrameRP : public QWidget {
    Q_OBJECT
public:
    explicit TFrameRP(QWidget* parent = nullptr);
    ~TFrameRP() override;

    const TFrameRPClass* Trida() const { return FTrida; }
    const TKDatObjekt& Objekt() const { return *FObjekt; }
    const TKDatObjekt& ProtiObjekt() const { return *FProtiObjekt; }
    const TKVazba& Vazba() const { return *FVazba; }
    int IndexIkony() const { return FIndexIkony; }
    TDateTime PosledniPouziti() const { return FPosledniPouziti; }
    void SetPosledniPouziti(TDateTime value) { FPosledniPouziti = value; }
    bool SmiOtevritProhlizec() const { return FSmiOtevritProhlizec; }
    void SetSmiOtevritProhlizec(bool value) { FSmiOtevritProhlizec = value; }
    bool VynutitNacteni() const { return FVynutitNacteni; }
    void SetVynutitNacteni(bool value) { FVynutitNacteni = value; }
    QString VychoziKodTridy() const { return FVychoziKodTridy; }
    void SetVychoziKodTridy(const QString& value) { FVychoziKodTridy = value; }
    // The member's query (the data set of DsObjekt).
    TKWQueryTrida* Dotaz() const { return FDotaz; }

    virtual void SetObjekt(const TKDatObjekt* objekt);
    virtual void SetProtiObjekt(const TKDatObjekt* objekt);
    virtual void SetVazba(const TKVazba* vazba);
    void NastavIkonu(int index);
    void VymazIkonu();
    // Opens the shown object's viewer when allowed.
    void ZobrazitObjekt();

    // Header controls.
    QLabel* FileIcon() const { return FFileIcon; }
    TKLabel* LblNazev() const { return FLblNazev; }
    // The least width that shows every caption of the rows whole.
    int SirkaSPopisky() const;
    QLabel* PnlTypPropojeni() const { return FPnlTypPropojeni; }

    // The first creation of a frame of the class T.
    template <class T>
    static std::unique_ptr<TFrameRP> VytvorTridy();

protected:
    // The constructor of a member names its query (owned by the member).
    void NastavDotaz(TKWQueryTrida* dotaz);
    virtual void NactiAzobraz() = 0;
    TPanelRadkuRP* Radky() const { return FRadky; }
    TKSQLConnection* Session() const;

    // Value rules of the members.
    TField* Pole(const QString& jmeno) const;
    QString Text(const QString& jmeno) const;
    QString ZobrazText(const QString& jmeno) const;
    bool Hodnota(const QString& jmeno) const;
    double Cislo(const QString& jmeno) const;
    TDateTime Datum(const QString& jmeno) const;
    QString NazevTridy() const;
    QString CisloObjektu() const;
    QString DatumVzniku() const;
    // When the shown object's whole process is expected to end; empty
    // without an id, a process or its limit.
    QString PredpKonecProcesu() const;
    void NastavVytvoreno(TKLabel* label) const;
    void NastavZmeneno(TKLabel* label) const;
    QString NazevZ(const QString& jmeno) const;
    QString NazevAutora() const { return NazevZ(QStringLiteral("ID_AUTOR_OBJCT")); }
    QString NazevVlastnika() const { return NazevZ(QStringLiteral("ID_OWNUSR_OBJCT")); }
    QString NazevReferenta() const { return NazevZ(QStringLiteral("ID_REFET_OBJCT")); }
    QString TextCiselniku(const QString& jmeno, const QString& ciselnik) const;
    // The text of a key in a code list; "?" for an unknown key, empty key: empty.
    static QString TextKlice(const QString& klic, const QString& ciselnik);
    void NaplnRichText(TKRichEdit* edit, const QString& jmeno);
    // The contact's electronic addresses into the labels, each by its column
    // of the contact's address record (opened and closed here).
    void NactiSpoje(const QString& idSubjektu, std::initializer_list<std::pair<TKLabel*, const char*>> hodnoty);
    // Passes a failure to the central handler under the routine's name.
    void Zachyt(const QString& rutina, const std::function<void()>& cinnost);

    // Double clicks on the icon and the name open the viewer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Nacti();

    const TFrameRPClass* FTrida = nullptr;
    TKWQueryTrida* FDotaz = nullptr;
    std::unique_ptr<TKDatObjekt> FObjekt;
    std::unique_ptr<TKVazba> FVazba;
    std::unique_ptr<TKDatObjekt> FProtiObjekt;
    int FIndexIkony = 0;
    TDateTime FPosledniPouziti = 0;
    bool FSmiOtevritProhlizec = true;
    bool FVynutitNacteni = true;
    QString FVychoziKodTridy = QStringLiteral("OB");
    QFrame* FPanelPlocha;
    QLabel* FFileIcon;
    TKLabel* FLblNazev;
    QFrame* FBvlLine1;
    QLabel* FPnlTypPropojeni;
    TPanelRadkuRP* FRadky;

    static std::unique_ptr<TFrameRP> Dokonci(std::unique_ptr<TFrameRP> frame, const TFrameRPClass* trida);
};

template <class T>
const TFrameRPClass* TridaFrameRP()
{
    static const TFrameRPClass trida{&T::DejKodTridy, &TFrameRP::VytvorTridy<T>};
    return &trida;
}

template <class T>
std::unique_ptr<TFrameRP> TFrameRP::VytvorTridy()
{
    return Dokonci(std::make_unique<T>(), TridaFrameRP<T>());
}

template <class T>
void RegistrujFrameRP()
{
    RegistrujFrameRP(TridaFrameRP<T>());
}

// The frames of one host: finds the frame class for an object's class code,
// keeps up to its capacity of frames alive, one per class, and evicts the
// least recently used one.
class TFrameRPcache {
public:
    // A capacity below 3 is raised to 3.
    TFrameRPcache(bool vlastniFramy, int kapacita);
    ~TFrameRPcache();

    QWidget* Rodic() const { return FRodic; }
    void SetRodic(QWidget* value) { FRodic = value; }
    bool SmiOtevritProhlizec() const { return FSmiOtevritProhlizec; }
    void SetSmiOtevritProhlizec(bool value) { FSmiOtevritProhlizec = value; }
    QString KodTridy() const { return FKodTridy; }
    void NastavKodTridy(const QString& kodTridy);
    int Kapacita() const { return FKapacita; }
    int Pocet() const { return int(FFramy.size()); }
    TFrameRP* Frame(int index) const { return FFramy.at(size_t(index)); }

    void ZobrazObjekt(const TKDatObjekt* objekt);
    TFrameRP* DejFrame(const QString& kodTridy);
    TFrameRP* DejAktFrame() const;
    const TKDatObjekt* DejAktObjekt() const;
    void NastavVazbu(const TKVazba* vazba);

private:
    void Vyrad(int index);

    bool FVlastniFramy;
    int FKapacita;
    std::vector<TFrameRP*> FFramy;
    int FAktualni = -1;
    QWidget* FRodic = nullptr;
    bool FSmiOtevritProhlizec = true;
    QString FKodTridy = QStringLiteral("OB");
};
