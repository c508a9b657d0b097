#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TKDatovaTrida;
class TKDatovySlovnik;
class TWbField;

// The standard field list of a class: dictionary fields in the order the
// class names them, each once, from which the select list and the name
// list of the class's list query are made. The fields belong to the
// dictionary.
class TKStdFieldsList {
public:
    explicit TKStdFieldsList(TKDatovySlovnik* slovnik);

    // Adds the comma-separated fields the dictionary knows ("$E" stands for
    // DTL_END_PROC_OBJCT); unknown and repeated names are skipped. The first
    // class given becomes the owner; subjects of data branch "10" show the
    // number where the name would be.
    void PridejFieldy(const QString& nazvy, TKDatovaTrida* trida, const QString& prefixVetve);
    // The select list and the name list, without the fields named in bez
    // (a list that shows fewer columns than its class).
    QString DejSeznamFieldu(const QStringList& bez = {}) const;
    QString DejSeznamJmen(const QStringList& bez = {}) const;
    // Web templates of the list: the row expression and the header cells,
    // over all fields or over those shown to external users.
    QString DejWSeznamFieldu() const { return WSeznam(false); }
    QString DejWSeznamFldExt() const { return WSeznam(true); }
    QString DejWTitleFieldu() const { return WTitle(false); }
    QString DejWTitleFldExt() const { return WTitle(true); }

    // Expressions that follow MER_JED_PRODU in the select list (stock
    // columns, loaned quantities), as the global settings ask for them.
    QStringList PoMerneJednotce;

    // A condition of the list's rows with the name of each field the list
    // computes written as its computation, where the list's select list
    // (sloupce) computes it: inside the statement the bare name would be
    // the table's stored column, not what the list shows. Literals and
    // qualified names stay as they are.
    QString VypocteneVPodmince(const QString& podminka, const QString& sloupce) const;

    int Count() const { return static_cast<int>(FFieldy.size()); }
    const TWbField* Field(int index) const { return FFieldy.at(index); }
    TKDatovaTrida* Trida() const { return FTrida; }

private:
    // What the list computes for the field instead of its stored column;
    // empty for a stored field.
    static QString VypocetFieldu(const QString& nazev);
    QString VyrazFieldu(const TWbField& field) const;
    void PresunCisloNaMistoNazvu();
    std::vector<const TWbField*> Fieldy(const QStringList& bez) const;
    std::vector<const TWbField*> WebFieldy(bool jenExterni) const;
    QString WSeznam(bool jenExterni) const;
    QString WTitle(bool jenExterni) const;

    TKDatovySlovnik* FSlovnik;
    TKDatovaTrida* FTrida = nullptr;
    std::vector<TWbField*> FFieldy;
};
