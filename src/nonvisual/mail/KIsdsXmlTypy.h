#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>
#include <vector>

// How the types of the data-box service (KIsdsTypy) are bound to the
// service's XML: the XML type names each is registered under in the
// service's namespace, and for each member of a class its marks. A member
// is a child element of its name unless a mark says otherwise.
namespace isds {

enum class TZnackaXml : quint8 {
    // May be left out; written only once it was set (TVolitelna).
    Volitelna = 1,
    // May be sent as nil (xsi:nil="true").
    Nillable = 2,
    // An attribute of its object's element, not a child element.
    Atribut = 4,
    // The element's own text.
    Text = 8,
};
Q_DECLARE_FLAGS(TZnackyXml, TZnackaXml)

struct TVlastnostXml {
    QString Jmeno;
    TZnackyXml Znacky;
};

enum class TDruhTypuXml { Trida, Seznam, Vycet };

struct TTypXml {
    QString Trida;
    TDruhTypuXml Druh = TDruhTypuXml::Trida;
    // The names registered in the service's namespace, in order.
    QStringList JmenaXml;
    // The class it descends from; empty for none.
    QString Predek;
    // A class's own members in the element order; a list's item class.
    std::vector<TVlastnostXml> Vlastnosti;
    QString Polozka;

    // The member of this class or of the classes it descends from; none
    // for an unknown name.
    const TVlastnostXml* Vlastnost(const QString& jmeno) const;
    bool Ma(const QString& jmeno, TZnackaXml znacka) const;
    // All members in the element order, the ancestors' first.
    std::vector<TVlastnostXml> VsechnyVlastnosti() const;
    // The members with the mark, in the element order.
    QStringList SeZnackou(TZnackaXml znacka) const;
};

// Every registration in its order.
const std::vector<TTypXml>& RegistrovaneTypy();
// The type registered under the XML type name; a name registered twice
// belongs to its last registration. None for an unknown name.
const TTypXml* TypXml(const QString& jmenoXml);
// The type of the class of that name; none for an unknown one.
const TTypXml* TypTridy(const QString& trida);

} // namespace isds

Q_DECLARE_OPERATORS_FOR_FLAGS(isds::TZnackyXml)
