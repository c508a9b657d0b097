/*
 * Collects dictionary fields in the order they are named and turns that one list into SQL and web
 * text. PridejFieldy fills FFieldy; Fieldy and WebFieldy make filtered copies of it, which the
 * select list, the name list and the web templates join into text. VypocetFieldu holds the
 * computation that replaces a stored column, and both the select list and VypocteneVPodmince take
 * it from there, so a condition tests the same value the list shows. The texts are built anew at
 * each call, so a field added later appears in the next one.
 */
#include "nonvisual/model/TKStdFieldsList.h"

#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"

#include <algorithm>

namespace {

const QString Zlom = QStringLiteral("\r\n  ");

// The index of the field of that name, -1 when missing.
qsizetype Pozice(const std::vector<TWbField*>& fieldy, const QString& nazev)
{
    // The comparison is exact, case included, so a caller with a name in free spelling has to
    // raise it to upper case first, as VypocteneVPodmince does.
    const auto it = std::find_if(fieldy.begin(), fieldy.end(),
                                 [&](const TWbField* f) { return f->NazevTech == nazev; });
    return it == fieldy.end() ? -1 : it - fieldy.begin();
}

} // namespace

TKStdFieldsList::TKStdFieldsList(TKDatovySlovnik* slovnik)
    : FSlovnik(slovnik)
{
}

void TKStdFieldsList::PridejFieldy(const QString& nazvy, TKDatovaTrida* trida, const QString& prefixVetve)
{
    // Later classes add their fields but do not replace the owner, whose NazExtZnaku sets the
    // width of the name in VyrazFieldu.
    if (trida && !FTrida)
        FTrida = trida;
    for (QString nazev : nazvy.split(QLatin1Char(','))) {
        nazev = nazev.trimmed();
        if (nazev == QStringLiteral("$E"))
            nazev = QStringLiteral("DTL_END_PROC_OBJCT");
        // Without a dictionary nothing is added. A field that is already listed keeps its first
        // position.
        TWbField* field = FSlovnik ? FSlovnik->DejField(nazev) : nullptr;
        if (field && std::find(FFieldy.begin(), FFieldy.end(), field) == FFieldy.end())
            FFieldy.push_back(field);
    }
    // The class passed in this call decides here, not the stored owner, and the move waits until
    // the whole batch is added because both fields must be in the list.
    if (trida && trida->KodTridy().startsWith(QStringLiteral("OBSU")) && prefixVetve == QStringLiteral("10"))
        PresunCisloNaMistoNazvu();
}

void TKStdFieldsList::PresunCisloNaMistoNazvu()
{
    const qsizetype nazev = Pozice(FFieldy, QStringLiteral("NAZEV_OBJCT"));
    const qsizetype cislo = Pozice(FFieldy, QStringLiteral("CISLO_OBJCT"));
    if (nazev < 0 || cislo < 0)
        return;
    // The pointer is saved first because erase shifts the fields behind it. With the name at 1 and
    // the number at 4, the number is taken out, goes in at 1 and pushes the name to 2.
    TWbField* field = FFieldy[cislo];
    FFieldy.erase(FFieldy.begin() + cislo);
    FFieldy.insert(FFieldy.begin() + nazev, field);
}

QString TKStdFieldsList::VypocetFieldu(const QString& nazev)
{
    // The product's stored quantity is not kept up to date: a list shows
    // what its stock cards hold (Dej_Zust_Produ_Oper_Sum), as a subquery of
    // the list's statement, whose read policies ask the user's rights once
    // a statement; in the function they were asked again for every row.
    if (nazev.compare(QLatin1String("MNOZ_SKLADEM_PRODU"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("(SELECT coalesce(sum(k.ZUST_MNOZ_VASKL), 0) FROM TVAZBY v, TVASKL k WHERE k.ID_VASKL = "
                              "v.ID_VAZBY and v.ID_ROLES_VAZBY = 178 and v.ID_A_VAZBY = ID_OBJCT)");
    return {};
}

QString TKStdFieldsList::VypocteneVPodmince(const QString& podminka, const QString& sloupce) const
{
    // The condition is read once from left to right as literals, runs of name characters and
    // single other characters, and each pass moves i forward. Only a run of name characters can be
    // replaced.
    QString vysledek;
    const auto jeZnakJmena = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
    for (qsizetype i = 0; i < podminka.size();) {
        const QChar c = podminka.at(i);
        if (c == u'"' || c == u'\'') {
            // A literal is copied whole; a doubled quote closes and reopens it.
            const qsizetype konec = podminka.indexOf(c, i + 1);
            // A literal that is never closed takes the rest of the text, so the loop still ends.
            const qsizetype za = konec < 0 ? podminka.size() : konec + 1;
            vysledek += podminka.mid(i, za - i);
            i = za;
            continue;
        }
        if (!jeZnakJmena(c)) {
            vysledek += c;
            ++i;
            continue;
        }
        qsizetype konec = i;
        while (konec < podminka.size() && jeZnakJmena(podminka.at(konec)))
            ++konec;
        const QString jmeno = podminka.mid(i, konec - i);
        // A dot directly before or after the run makes it qualified: k.MNOZ_SKLADEM_PRODU stays,
        // while MNOZ_SKLADEM_PRODU > 0 can become (SELECT ...) > 0.
        const bool kvalifikovane = (i > 0 && podminka.at(i - 1) == u'.')
                                   || (konec < podminka.size() && podminka.at(konec) == u'.');
        const QString vypocet = kvalifikovane || c.isDigit() ? QString() : VypocetFieldu(jmeno);
        // The computation's text must stand in sloupce word for word and the field must be in this
        // list. VypocetFieldu ignores case but Pozice does not, hence toUpper.
        const bool vSeznamu = !vypocet.isEmpty() && sloupce.contains(vypocet)
                              && Pozice(FFieldy, jmeno.toUpper()) >= 0;
        vysledek += vSeznamu ? vypocet : jmeno;
        i = konec;
    }
    return vysledek;
}

QString TKStdFieldsList::VyrazFieldu(const TWbField& field) const
{
    // The order of the cases matters: a computation wins over a virtual field's default
    // expression, and only a stored NAZEV_OBJCT is widened. Without an owner class znaku is 0 and
    // the plain name is used.
    if (const QString vypocet = VypocetFieldu(field.NazevTech); !vypocet.isEmpty())
        return vypocet + QStringLiteral(" as ") + field.NazevTech;
    if (field.JeVirtualni())
        return QStringLiteral("(") + field.DefaultValue + QStringLiteral(") as ") + field.NazevTech;
    const int znaku = FTrida ? FTrida->NazExtZnaku() : 0;
    // With znaku 30 the text takes 30 characters of the extension and casts the result to
    // Char(94).
    if (field.NazevTech == QStringLiteral("NAZEV_OBJCT") && znaku > 0)
        return QStringLiteral("CAST( (NAZEV_OBJCT + SubString(NAZEV_EXT_OBJCT from 1 for %1)) as Char(%2) "
                              "COLLATE CSISTRING ) as %3")
            .arg(znaku)
            .arg(znaku + 64)
            .arg(field.NazevTech);
    return field.NazevTech;
}

std::vector<const TWbField*> TKStdFieldsList::Fieldy(const QStringList& bez) const
{
    std::vector<const TWbField*> fieldy;
    for (const TWbField* field : FFieldy)
        if (!bez.contains(field->NazevTech))
            fieldy.push_back(field);
    return fieldy;
}

QString TKStdFieldsList::DejSeznamFieldu(const QStringList& bez) const
{
    const std::vector<const TWbField*> fieldy = Fieldy(bez);
    QString text = Zlom;
    int pocitadlo = 0;
    bool predchoziVirtualni = false;
    for (size_t i = 0; i < fieldy.size(); ++i) {
        const TWbField& field = *fieldy[i];
        bool zlom = false;
        // A virtual field gets a line of its own, so the field after it starts a new line too.
        // Among stored fields the sixth raises the counter to 6, breaks the line and resets it to
        // 0, so the next break comes at the twelfth.
        if (field.JeVirtualni() || predchoziVirtualni) {
            zlom = i > 0;
            pocitadlo = 0;
        } else if (++pocitadlo > 5) {
            zlom = true;
            pocitadlo = 0;
        }
        if (i > 0)
            text += QStringLiteral(", ");
        if (zlom)
            text += Zlom;
        text += VyrazFieldu(field);
        predchoziVirtualni = field.JeVirtualni();
        // These expressions hang on MER_JED_PRODU: when bez drops that field, they are gone too.
        // They do not count towards the line length and DejSeznamJmen does not name them.
        if (field.NazevTech == QStringLiteral("MER_JED_PRODU")) {
            for (const QString& vyraz : PoMerneJednotce)
                text += QStringLiteral(", ") + (zlom ? Zlom : QString()) + vyraz;
        }
    }
    return text;
}

QString TKStdFieldsList::DejSeznamJmen(const QStringList& bez) const
{
    const std::vector<const TWbField*> fieldy = Fieldy(bez);
    QString text = Zlom;
    for (size_t i = 0; i < fieldy.size(); ++i) {
        if (i > 0)
            text += QStringLiteral(", ");
        // The break comes before the sixth name, the twelfth and so on (i = 5, 11).
        if (i % 6 == 5)
            text += Zlom;
        text += fieldy[i]->NazevTech;
    }
    return text;
}

std::vector<const TWbField*> TKStdFieldsList::WebFieldy(bool jenExterni) const
{
    std::vector<const TWbField*> fieldy;
    for (const TWbField* field : FFieldy)
        if (!jenExterni || (field->Priznaky & fwExterniUziv))
            fieldy.push_back(field);
    return fieldy;
}

namespace {

// Stock balances go into the web list as one placeholder the web server fills.
bool JeZustatek(const TWbField& field)
{
    return field.NazevTech == QLatin1String("ZUST_SUM_PRSKA") || field.NazevTech == QLatin1String("MNOZ_SKLADEM_PRODU");
}

const QString ZustatekWeb = QStringLiteral("#ZUST_SUM_PRSKA#");
const QString RoleVazbyWeb = QStringLiteral("#ID_ROLES_VAZBY#");

} // namespace

QString TKStdFieldsList::WSeznam(bool jenExterni) const
{
    QStringList cleny;
    for (const TWbField* field : WebFieldy(jenExterni)) {
        // WTitle walks the same fields and puts in the same placeholders at the same places, so
        // header cells and row cells stay in step; change both together.
        cleny << (JeZustatek(*field) ? ZustatekWeb : field->GetDefValueWeb());
        if (field->NazevTech == QLatin1String("TYP_OBJCT"))
            cleny << RoleVazbyWeb;
    }
    return Zlom + cleny.join(QStringLiteral(" + ") + Zlom);
}

QString TKStdFieldsList::WTitle(bool jenExterni) const
{
    QStringList radky;
    for (const TWbField* field : WebFieldy(jenExterni)) {
        radky << (JeZustatek(*field) ? QStringLiteral("  ") + ZustatekWeb
                                     : QStringLiteral("  <td ") + field->DejStylSirky() + QLatin1Char('>')
                                           + field->Titulek.trimmed() + QStringLiteral("</td>"));
        if (field->NazevTech == QLatin1String("TYP_OBJCT"))
            radky << RoleVazbyWeb;
    }
    return radky.join(QStringLiteral("\r\n"));
}
