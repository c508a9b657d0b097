/*
 * Implements labels that colour themselves by kind, format numbers and dates, link to objects and
 * accounts, or fetch their own text. Loaded applies the look and initial content once the
 * properties are set, and later setters refresh what depends on them. Plain labels share
 * PouzijBarvyPopisku, which changes palette, font and cursor. Labels that read from the database
 * or dictionary keep the key in a field and rebuild the text from it, reporting or absorbing
 * failures instead of passing them to the caller.
 */
#include "visual/controls/KLabely.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/Currency.h"
#include "platform/FormatUtils.h"
#include "platform/KKalendar.h"
#include "visual/actions/TKUserAssistAct.h"
#include "visual/controls/KHodnotyPoli.h"
#include "visual/forms/IMainWindow.h"
#include "visual/style/KBarvy.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

const QString Neomezeno = QStringLiteral("Neomezeno");
const QColor Purpurova(0x80, 0x00, 0x80);
// The classic cream of information panels ($F0FBFF as 0x00BBGGRR).
const QColor Smetanova(0xFF, 0xFB, 0xF0);
// The money green of the comment strip ($C0DCC0).
const QColor PenezniZelena(0xC0, 0xDC, 0xC0);

QColor BarvaNeeditovatelna()
{
    return DejBarvuPole({false, false, false});
}

void NastavPozadi(QWidget* w, const QColor& barva)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::Window, barva);
    w->setPalette(paleta);
    // Without auto-fill a label doesn't paint its Window colour, so the palette alone would change
    // nothing visible.
    w->setAutoFillBackground(true);
}

// The parent's background shows through again.
void PozadiRodice(QWidget* w)
{
    // The Window colour stays in the palette but is no longer painted.
    w->setAutoFillBackground(false);
}

void NastavPismo(QWidget* w, const QColor& barva)
{
    QPalette paleta = w->palette();
    paleta.setColor(QPalette::WindowText, barva);
    w->setPalette(paleta);
}

void NastavPodtrzeni(QWidget* w, bool podtrzeno)
{
    QFont pismo = w->font();
    pismo.setUnderline(podtrzeno);
    // Underlining also clears the other styles, while removing it leaves them as they are.
    if (podtrzeno) {
        pismo.setBold(false);
        pismo.setItalic(false);
        pismo.setStrikeOut(false);
    }
    w->setFont(pismo);
}

// The undetermined and the unlimited date by their names.
QString TextDatumu(TDateTime value, bool sCasem)
{
    // Values below 2.0 count as undetermined, so 0 and 1.5 both show "Neurčeno". GetDatum turns
    // that name back into 0, not into the original value.
    if (value < 2.0)
        return Neurceno;
    if (value >= DatumNeomezeno)
        return Neomezeno;
    return sCasem ? DateTimeToStr(value) : DateToStr(value);
}

} // namespace

// Applies one kind of look on top of the current one; cltNormal touches nothing, so it doesn't
// undo colours set earlier. With styl false the user-background kind leaves underline and cursor
// alone, and cltObjectLink has an effect only when objektovyOdkaz is true.
void PouzijBarvyPopisku(QLabel* label, TColorLabelTyp typ, bool styl, bool objektovyOdkaz)
{
    switch (typ) {
    case cltNormal:
        break;
    case cltFolderPanel:
        // Without global info of this type the label keeps its present colours.
        if (const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo())) {
            NastavPozadi(label, BarvaZCisla(quint32(glob->ColorFolderPanel)));
            NastavPismo(label, BarvaZCisla(quint32(glob->ColorFolderText)));
        }
        break;
    case cltUserBackGround: {
        const TKUserLumra* user = DejUzivateleLumry();
        if (user && user->Volby().ZvyraznitPozadiPopisku) {
            NastavPozadi(label, BarvaNeeditovatelna());
            NastavPismo(label, QApplication::palette().color(QPalette::WindowText));
        } else {
            PozadiRodice(label);
            NastavPismo(label, Purpurova);
        }
        // Takes back the underline and hand cursor that an object link sets.
        if (styl) {
            NastavPodtrzeni(label, false);
            label->unsetCursor();
        }
        break;
    }
    case cltEditLikeBackGround:
        NastavPozadi(label, BarvaNeeditovatelna());
        break;
    case cltObjectLink:
        if (!objektovyOdkaz)
            break;
        PozadiRodice(label);
        NastavPismo(label, Purpurova);
        NastavPodtrzeni(label, true);
        label->setCursor(Qt::PointingHandCursor);
        break;
    }
}

// ---- TKLabel

TKLabel::TKLabel(QWidget* parent) : QLabel(parent) {}

TKLabel::TKLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TKLabel::Loaded()
{
    PouzijBarvyPopisku(this, FColorLabelTyp, true, ZnaObjektovyOdkaz());
}

void TKLabel::SetColorLabelTyp(TColorLabelTyp value)
{
    FColorLabelTyp = value;
    Loaded();
}

void TKLabel::SetCislo(double value)
{
    setText(Format(QStringLiteral("%.2n"), {value}));
}

void TKLabel::SetCastka(Currency value)
{
    setText(Format(QStringLiteral("%.2m"), {QVariant::fromValue(value)}));
}

void TKLabel::SetDatum(TDateTime value)
{
    setText(TextDatumu(value, false));
}

void TKLabel::SetDatumCas(TDateTime value)
{
    setText(TextDatumu(value, true));
}

void TKLabel::SetVelikost(int kilobajty)
{
    FVelikost = kilobajty;
    // The input is already in kilobytes, so 1024 is one megabyte and 1048576 one gigabyte: 1536
    // shows 1.5 MB and 1572864 shows 1.5 GB. FVelikost keeps the exact number that the rounded
    // text loses.
    if (kilobajty < 1024)
        setText(Format(QStringLiteral("%.0n kB"), {double(kilobajty)}));
    else if (kilobajty < 1048576)
        setText(Format(QStringLiteral("%.1n MB"), {kilobajty / 1024.0}));
    else
        setText(Format(QStringLiteral("%.1n GB"), {kilobajty / 1048576.0}));
}

double TKLabel::GetCislo() const
{
    QString cislo = text();
    // Plain and no-break spaces may separate thousands, so "12 345" is read as 12345. A text that
    // still isn't a number gives 0.
    cislo.remove(QLatin1Char(' ')).remove(QChar(0xA0));
    double hodnota = 0;
    return TryStrToFloat(cislo, hodnota) ? hodnota : 0;
}

TDateTime TKLabel::GetDatum() const
{
    const QString datum = text();
    // The two names written by TextDatumu are not dates and must be recognised before parsing.
    // What can't be parsed gives 0, the same as undetermined.
    if (datum == Neurceno)
        return 0;
    if (datum == Neomezeno)
        return DatumNeomezeno;
    TDateTime hodnota = 0;
    return TryStrToDateTime(datum, hodnota) ? hodnota : 0;
}

void TKLabel::Click()
{
    if (OnClick)
        OnClick(this);
}

void TKLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A click counts only when the left button is released inside the label, so dragging off it
    // first cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

// ---- TKLabelOdkazNaObjekt

TKLabelOdkazNaObjekt::TKLabelOdkazNaObjekt(QWidget* parent) : TKLabel(parent)
{
    SetColorLabelTyp(cltObjectLink);
}

void TKLabelOdkazNaObjekt::Loaded()
{
    TKLabel::Loaded();
    // Only the caption is emptied, FIdObjektu stays; SetIdObjektu with the same id then fills it
    // again because the text is empty.
    clear();
}

void TKLabelOdkazNaObjekt::SetIdObjektu(const QString& id)
{
    // An unchanged id is skipped to save a query, except when it has no caption yet, so a lookup
    // that failed can be tried again.
    if (id == FIdObjektu && (id.isEmpty() || !text().isEmpty()))
        return;
    FIdObjektu = id;
    ObnovText();
}

void TKLabelOdkazNaObjekt::SetObjekt(const QString& id, const QString& text)
{
    // The caller supplies the caption, so no query is made; an empty id blanks it whatever text
    // was passed.
    FIdObjektu = id;
    setText(id.isEmpty() ? QString() : text);
}

void TKLabelOdkazNaObjekt::ObnovText()
{
    if (FIdObjektu.isEmpty()) {
        clear();
        return;
    }
    TKSQLConnection* session = DejKSQLConnection();
    // With no command for this kind of link, or no session, the present caption stays.
    if (PrikazUdajeObjektu(FTypOdkazu).isEmpty() || !session)
        return;
    try {
        setText(UdajObjektu(*session, FTypOdkazu, FIdObjektu));
    } catch (const std::exception&) {
        // The caption keeps its text, as for an object that went away.
    }
}

void TKLabelOdkazNaObjekt::Click()
{
    // A handler replaces the built-in opening of the object, unlike in TKLabelOdkazNaUcet, where
    // both run.
    if (OnClick) {
        OnClick(this);
        return;
    }
    TKDatObjekt objekt;
    try {
        // A false result ends the click silently, while an exception is reported; either way the
        // main window isn't asked to show the object.
        if (!objekt.Stabilizuj(FIdObjektu, QString(), true))
            return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKLabelOdkazNaObjekt.Click"));
        return;
    }
    DejHlavniOkno().ProhlObjct(objekt, window());
}

// ---- TKLabelOdkazNaUcet

TKLabelOdkazNaUcet::TKLabelOdkazNaUcet(QWidget* parent) : TKLabel(parent) {}

void TKLabelOdkazNaUcet::Loaded()
{
    TKLabel::Loaded();
    clear();
}

bool TKLabelOdkazNaUcet::JeOdkazAktivni()
{
    const TKUserLumra* user = DejUzivateleLumry();
    return user && user->PristupKUcetnictvi();
}

void TKLabelOdkazNaUcet::SetUcet(const QString& ucet)
{
    if (ucet == FUcet)
        return;
    FUcet = ucet;
    setText(ucet);
    // The access right decides the look here, and Click asks for it again, so a right that changes
    // after the label was drawn is still respected.
    const bool aktivni = JeOdkazAktivni();
    QFont pismo = font();
    pismo.setBold(false);
    pismo.setItalic(false);
    pismo.setStrikeOut(false);
    pismo.setUnderline(aktivni);
    setFont(pismo);
    if (aktivni)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void TKLabelOdkazNaUcet::Click()
{
    TKLabel::Click();
    if (JeOdkazAktivni() && !FUcet.isEmpty())
        DejHlavniOkno().ProhlUcet(this);
}

// ---- TKStaticText

TKStaticText::TKStaticText(QWidget* parent) : QLabel(parent) {}

void TKStaticText::Loaded()
{
    // Both handled kinds share the cream background and differ in text colour and frame; the other
    // two keep the label's default look.
    switch (FColorTyp) {
    case cstInfoBezne:
        NastavPozadi(this, Smetanova);
        NastavPismo(this, QApplication::palette().color(QPalette::WindowText));
        setFrameShape(QFrame::Box);
        break;
    case cstUpresneniHodnot:
        NastavPozadi(this, Smetanova);
        NastavPismo(this, Qt::blue);
        setFrameShape(QFrame::StyledPanel);
        break;
    case cstNormal:
    case cstInfoUA:
        break;
    }
}

// ---- TKStatTextComment

TKStatTextComment::TKStatTextComment(QWidget* parent) : QLabel(parent)
{
    NastavPozadi(this, PenezniZelena);
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void TKStatTextComment::Loaded()
{
    // The full height must be taken before ExecuteAction can shrink the label to 0, since that is
    // the value it restores.
    FPlnaVyska = height();
    const TKUserLumra* user = DejUzivateleLumry();
    // Without a user or stored preferences the comment is shown, which is also the default for a
    // missing entry.
    bool asistence = true;
    if (user && user->Preference())
        asistence = user->Preference()->ReadBool(QStringLiteral("UNIV"), QStringLiteral("USER_ASSISTANCE"), true);
    setVisible(asistence);
}

bool TKStatTextComment::ExecuteAction(TBasicAction* action)
{
    const auto* asistence = dynamic_cast<const TKUserAssistAct*>(action);
    if (!asistence)
        return false;
    setFixedHeight(asistence->Zobrazovat() ? FPlnaVyska : 0);
    // The result is false even after the height was changed, so the caller isn't told that the
    // action was handled here.
    return false;
}

// ---- TKLabelAdresa

TKLabelAdresa::TKLabelAdresa(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TKLabelAdresa::Loaded()
{
    NaplnAdresu();
    // The two false arguments leave font and cursor alone and make cltObjectLink do nothing for an
    // address.
    PouzijBarvyPopisku(this, FColorLabelTyp, false, false);
}

void TKLabelAdresa::SetIdKontaktu(const QString& value)
{
    // Like the other setters of this label, it ignores an unchanged value, because each real
    // change reads the address again. While the contact is empty the others only clear the text,
    // so setting the contact last costs a single read.
    if (value == FIdKontaktu)
        return;
    FIdKontaktu = value;
    NaplnAdresu();
}

void TKLabelAdresa::SetOptions(TKOptionsLabelAdresa value)
{
    if (value == FOptions)
        return;
    FOptions = value;
    NaplnAdresu();
}

void TKLabelAdresa::SetDatumPlatnosti(TDateTime value)
{
    if (value == FDatumPlatnosti)
        return;
    FDatumPlatnosti = value;
    NaplnAdresu();
}

void TKLabelAdresa::SetDruhAdresy(k_DruhAdresy value)
{
    if (value == FDruhAdresy)
        return;
    FDruhAdresy = value;
    NaplnAdresu();
}

void TKLabelAdresa::NaplnAdresu()
{
    if (FIdKontaktu.isEmpty()) {
        clear();
        return;
    }
    try {
        // Without a session, or after a reported exception, the previous text stays in place.
        TKSQLConnection* session = DejKSQLConnection();
        if (!session)
            return;
        TVolbyAdresy volby;
        volby.Datum = FDatumPlatnosti;
        // Any kind other than k_daHlavni asks for the address with Hlavni false.
        volby.Hlavni = FDruhAdresy == k_daHlavni;
        volby.VcetneNazvu = FOptions.testFlag(olaVcetneNazvu);
        volby.VcetneStatu = FOptions.testFlag(olaVcetneStatu);
        volby.VcetneIcoDic = FOptions.testFlag(olaVcetneIcoDic);
        setText(AdresaObjektu(*session, FIdKontaktu, volby));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnAdresu"));
    }
}

// ---- TKDbLabel

TKDbLabel::TKDbLabel(QWidget* parent) : QLabel(parent) {}

void TKDbLabel::Loaded()
{
    // From here on the setters refresh the caption themselves; before it they only store, so the
    // two properties may be set in any order.
    FNacteno = true;
    // Both properties are required, and each missing one is reported as an internal error.
    // NastavCaption checks them again, so it does nothing when the global info is missing.
    if (!FGlobInfo)
        MsgInternalError(nullptr, QStringLiteral("Loaded"), QStringLiteral("Nutno zadat GlobInfo"), kve_Velka);
    if (!FFieldName.isEmpty())
        NastavCaption();
    else
        MsgInternalError(nullptr, QStringLiteral("Loaded"), QStringLiteral("Nutno zadat FieldName"), kve_Velka);
}

void TKDbLabel::SetFieldName(const QString& value)
{
    FFieldName = value;
    if (FNacteno)
        NastavCaption();
}

void TKDbLabel::SetGlobInfo(TKGlobInfo* value)
{
    if (value == FGlobInfo)
        return;
    FGlobInfo = value;
    if (FNacteno)
        NastavCaption();
}

TKDatovySlovnik* TKDbLabel::DejDatovySlovnik() const
{
    return FGlobInfo ? FGlobInfo->DatovySlovnik() : nullptr;
}

void TKDbLabel::NastavCaption()
{
    if (!FGlobInfo || FFieldName.isEmpty())
        return;
    try {
        const TKDatovySlovnik* slovnik = DejDatovySlovnik();
        // The field name is put in upper case for the lookup. If there is no dictionary or it
        // gives no label, the widget's object name is shown, so the label isn't left blank as long
        // as it has one.
        const QString popisek = slovnik ? slovnik->DejLabel(FFieldName.toUpper()) : QString();
        setText(popisek.isEmpty() ? objectName() : popisek);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NastavCaption"));
    }
}
