#pragma once

#include "nonvisual/mail/TKPopiskaPrilohy.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TField;
class TKBaseDatObjekt;
class TKSQLConnection;

// The attachment labels of one mail in their order, read from and written
// to its STRUKT_EMAIL, a line each.
class TKSeznamPopisek {
public:
    explicit TKSeznamPopisek(TKSQLConnection* session = nullptr) : FSession(session) {}

    int Count() const { return static_cast<int>(FPopisky.size()); }
    TKPopiskaPrilohy& Item(int index) { return *FPopisky.at(index); }
    const TKPopiskaPrilohy& Item(int index) const { return *FPopisky.at(index); }
    void Clear() { FPopisky.clear(); }
    void Smaz(int index);

    // A file as a label; -1 for an empty path, one already attached, a
    // missing file, a file that cannot be read (with a message), and with
    // the name check a name holding a character file names may not hold
    // (with a message). A path with ";" is always refused: the label line
    // could not hold it.
    int PridejSoubor(const QString& cesta, bool kontrolaJmena);
    // An object of the system exported by the definition; -1 when it is
    // attached already or the lookup fails (reported).
    int PridejDatObj(const TKBaseDatObjekt& objekt, const QString& idDefExportu);
    // A label read from its line, or made from a part of a received
    // message at its place.
    int PridejPrilohu(const QString& radek);
    int PridejPrilohu(GMimeObject* part, const QString& idPartu);
    TKPopiskaPrilohy* NajdiPodleZdroje(const QString& zdroj) const;

    // Replacing: the lines become the labels. Merging: a line's object ID
    // goes to the labels of the same part ID, nothing else changes.
    void NactiZeSeznamu(const QStringList& radky, const QString& idZasilky, bool nahradit);
    void NactiZTextu(const QString& text, const QString& idZasilky, bool nahradit);
    // The labels of the mail as stored; empty for no mail.
    void SetZasilka(const QString& idZasilky);
    void NactiZeZasilky();
    QString IdZasilky() const { return FIdZasilky; }

    QString DejText() const;
    void DoSeznamu(QStringList& radky) const;
    // Into a field being edited; any other raises.
    void PopiskyToField(TField& pole) const;
    // Different counts, or a pair at the same place differing in source,
    // name or content type (a part read as "PART" matches one named
    // "TEXT-PLAIN..." of the same type).
    bool LisiSe(const TKSeznamPopisek& jiny) const;

private:
    int Pripoj(std::unique_ptr<TKPopiskaPrilohy> popiska);
    void ChybaSouboru(const QString& text) const;

    TKSQLConnection* FSession = nullptr;
    std::vector<std::unique_ptr<TKPopiskaPrilohy>> FPopisky;
    QString FIdZasilky;
};
