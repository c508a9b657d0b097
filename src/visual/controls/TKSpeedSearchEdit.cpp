/*
 * Turns the typed text into the class to search in and keeps the colour, tooltip and history in
 * step with it. Change() reads the prefix, settles the searched code and refreshes the tooltip.
 * The class codes are looked up afresh in the logged-in user's registry whenever a class is
 * needed, so a lookup can come back null. The default code set by NastavVychoziTridu() is what the
 * search falls back to.
 */
#include "visual/controls/TKSpeedSearchEdit.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/style/KBarvy.h"

#include <QKeyEvent>
#include <QPalette>

namespace {

TKDatovaTrida* NajdiTridu(const QString& kod, bool vyjimka)
{
    // Null when nobody is logged in or the user is of another type; the lookup then gets a null
    // registry.
    const auto* user = dynamic_cast<const TKUserLumra*>(DejUzivatele());
    return TKDatoveTridy::DejTriduPodleKodu(user ? user->DatoveTridy() : nullptr, kod, vyjimka);
}

// The classes of the one-letter prefixes.
QString KodPismene(QChar pismeno)
{
    static const QHash<QChar, QString> tridy{
        {QLatin1Char('A'), QStringLiteral("OBDO")},   {QLatin1Char('B'), QStringLiteral("OBPR")},
        {QLatin1Char('C'), QStringLiteral("OBKO")},   {QLatin1Char('D'), QStringLiteral("OBDM")},
        {QLatin1Char('F'), QStringLiteral("OBDODD")}, {QLatin1Char('H'), QStringLiteral("OBKOHV")},
        {QLatin1Char('I'), QStringLiteral("OBDOIN")}, {QLatin1Char('K'), QStringLiteral("OBSU")},
        {QLatin1Char('L'), QStringLiteral("OBSL")},   {QLatin1Char('M'), QStringLiteral("OBKOEM")},
        {QLatin1Char('O'), QStringLiteral("OB")},     {QLatin1Char('P'), QStringLiteral("OBPD")},
        {QLatin1Char('R'), QStringLiteral("OBPC")},   {QLatin1Char('T'), QStringLiteral("OBDODL")},
        {QLatin1Char('U'), QStringLiteral("OBSUOSUZ")}, {QLatin1Char('X'), QStringLiteral("OBSM")},
    };
    // Case does not matter, and a letter outside the table gives "OB".
    return tridy.value(pismeno.toUpper(), QStringLiteral("OB"));
}

} // namespace

TKSpeedSearchEdit::TKSpeedSearchEdit(QWidget* parent) : TKEdit(parent) {}

TKDatovaTrida* TKSpeedSearchEdit::VychoziTrida() const
{
    return NajdiTridu(FVychoziKod, false);
}

TKDatovaTrida* TKSpeedSearchEdit::HledanaTrida() const
{
    return NajdiTridu(FHledanyKod, false);
}

QString TKSpeedSearchEdit::KodTridyZTextu(const QString& text)
{
    // The two-letter form is tested first and accepts only a colon: "en:" gives "OBSMEN", "pr:"
    // gives "OBPR". One letter may also be followed by a space, so "f 12" gives "OBDODD".
    if (text.size() >= 3 && text[2] == QLatin1Char(':')) {
        const QString dvojice = text.left(2).toUpper();
        if (dvojice == QLatin1String("EN"))
            return QStringLiteral("OBSMEN");
        if (dvojice == QLatin1String("FL"))
            return QStringLiteral("OBSMFL");
        return QStringLiteral("OB") + dvojice;
    }
    if (text.size() >= 2 && (text[1] == QLatin1Char(':') || text[1] == QLatin1Char(' ')))
        return KodPismene(text[0]);
    return {};
}

void TKSpeedSearchEdit::Change()
{
    const QString kod = KodTridyZTextu(text());
    // A prefix naming a class unknown to the user counts as no prefix, so the default class is
    // searched.
    FHledanyKod = !kod.isEmpty() && NajdiTridu(kod, false) ? kod : FVychoziKod;
    ObnovHint();
    TKEdit::Change();
}

void TKSpeedSearchEdit::ObnovHint()
{
    setToolTip(QStringLiteral("Zapište vzorek textu z hledaného objektu nebo jeho číslo.\r\nBude vyhledán v rámci "
                              "druhu \"%1\"")
                   .arg(HledanaTrida() ? HledanaTrida()->Nazev() : QString()));
}

void TKSpeedSearchEdit::NastavVychoziTridu(const QString& kodTridy)
{
    if (FVychoziKod == kodTridy)
        return;
    // Looked up only to raise on an unknown code, before the text or the codes are touched.
    NajdiTridu(kodTridy, true);
    clear();
    // Both codes are set after clear(), since a Change() run by it would still work with the old
    // default.
    FVychoziKod = kodTridy;
    FHledanyKod = kodTridy;
    NastavBarvu();
    ObnovHint();
}

void TKSpeedSearchEdit::NastavBarvu()
{
    TKEdit::NastavBarvu();
    const TKDatovaTrida* trida = VychoziTrida();
    // The class colour goes over what the base has just set, and only on an editable box without
    // focus whose class has a positive colour.
    if (!trida || trida->Barva() <= 0 || !JeEditovatelny() || hasFocus())
        return;
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, BarvaZCisla(quint32(trida->Barva())));
    setPalette(paleta);
}

void TKSpeedSearchEdit::PosunHistorii(int krok)
{
    // Needs a non-empty history, which keyPressEvent() checks. The index wraps at both ends: with
    // 3 entries, Down from the initial -1 gives 0, Up from 0 gives 2 and Down from 2 gives 0.
    const int pocet = int(FHistorie.size());
    FHistorieIndex += krok;
    if (FHistorieIndex < 0)
        FHistorieIndex = pocet - 1;
    else if (FHistorieIndex >= pocet)
        FHistorieIndex = 0;
    setText(FHistorie.at(FHistorieIndex));
}

void TKSpeedSearchEdit::keyPressEvent(QKeyEvent* event)
{
    if (!FHistorie.isEmpty() && (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up))
        PosunHistorii(event->key() == Qt::Key_Down ? 1 : -1);
    TKEdit::keyPressEvent(event);
}
