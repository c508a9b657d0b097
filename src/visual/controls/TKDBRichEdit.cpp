/*
 * Shows a dataset field as rich text and writes it back as RTF. The link's callbacks load the text
 * and refresh the read-only state, while edits of the document ask the link for editing and mark
 * it modified; FNacita keeps a load from counting as such an edit. Leaving the edit stores the
 * record through OpoustiEdit. Links, the suggested file name and the double-click action are
 * answered from the bound dataset and field.
 */
#include "visual/controls/TKDBRichEdit.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KOdkazyTextu.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KRichEditMenu.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/style/KBarvy.h"

#include <QDate>
#include <QKeyEvent>

TKDBRichEdit::TKDBRichEdit(QWidget* parent) : TKRichEdit(parent), TKDataControl(this)
{
    setTabChangesFocus(false);
    DataLink().OnDataChange = [this] { NactiZPole(); };
    DataLink().OnActiveChange = [this] { Obnov(); };
    DataLink().OnEditingChange = [this] { Obnov(); };
    // Text without characters is stored as an empty string, since the RTF of an empty document is
    // itself not empty.
    DataLink().OnUpdateData = [this] {
        if (TField* field = Field())
            field->SetAsString(toPlainText().isEmpty() ? QString() : QString::fromUtf8(SaveToStream()));
    };
    // Loading changes the document as well, so without the FNacita test merely moving to another
    // record would ask for editing. Modified is called just when Edit returns true.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!FNacita && DataLink().Edit())
            DataLink().Modified();
    });
    Obnov();
}

void TKDBRichEdit::SetReadOnly(bool value)
{
    FReadOnly = value;
    Obnov();
}

bool TKDBRichEdit::JeEditovatelny() const
{
    const TField* field = Field();
    return isEnabled() && !FReadOnly && field && !field->ReadOnly() && JeVEditaci(DataLink().DataSet());
}

// Unlike JeEditovatelny this looks at the dataset alone: neither FReadOnly nor a read-only field
// counts here.
bool TKDBRichEdit::MenuJenProCteni() const
{
    const TDataSet* dataSet = DataLink().DataSet();
    return !(dataSet && dataSet->Active() && JeVEditaci(dataSet));
}

TKVazbaDat TKDBRichEdit::DejDataset() const
{
    return TKDataControl::DejDataset();
}

void TKDBRichEdit::NactiZPole()
{
    const TField* field = Field();
    FNacita = true;
    LoadFromStream(field ? field->AsString().toUtf8() : QByteArray());
    FNacita = false;
    Obnov();
}

void TKDBRichEdit::Obnov()
{
    // FReadOnly keeps the form's wish; the widget's own flag is derived from it and the dataset
    // state, so it is recomputed here. Without a dataset the colour is left alone.
    setReadOnly(!JeEditovatelny());
    if (DataLink().DataSet())
        NastavBarvuPole(this, {JeEditovatelny(), false, false});
}

// An object number 12.3 and a field with the technical name POPIS give the file 12.3_POPIS.rtf.
// With neither, an edit named edText gives edText_ and the current day as yyMMdd. The title takes
// the object name and the field label, each followed by a comma when not empty, then the fixed
// ending.
TKNavrhUlozeni TKDBRichEdit::NavrhUlozeni() const
{
    QString nazevObjektu;
    QString cisloObjektu;
    TDataSet* dataSet = DataLink().DataSet();
    if (auto* trida = dynamic_cast<TKWQueryTrida*>(dataSet)) {
        nazevObjektu = trida->NazevObjektu();
        cisloObjektu = GetCisloObjektu(dataSet);
    }
    // The field's own entry goes first; without it the global dictionary is asked by DataField,
    // which also works while no field is bound.
    const TWbField* pole = Field() ? DejWbField(Field()) : nullptr;
    if (!pole) {
        const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
        pole = glob && glob->DatovySlovnik() ? glob->DatovySlovnik()->DejField(DataField()) : nullptr;
    }
    TKNavrhUlozeni navrh;
    if (!nazevObjektu.isEmpty())
        navrh.Titulek += nazevObjektu + QStringLiteral(", ");
    if (pole && !pole->Label.isEmpty())
        navrh.Titulek += pole->Label + QStringLiteral(", ");
    navrh.Titulek += QStringLiteral("Uložit jako...");
    if (!cisloObjektu.isEmpty())
        navrh.Soubor = cisloObjektu + u'_';
    if (pole)
        navrh.Soubor += pole->NazevTech;
    if (navrh.Soubor.isEmpty())
        navrh.Soubor = (objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName()) + u'_'
                       + QDate::currentDate().toString(QStringLiteral("yyMMdd"));
    navrh.Soubor += QStringLiteral(".rtf");
    return navrh;
}

// The "@" test comes before the scheme test, so a link with both goes to mail. OnURLClick runs
// afterwards in every branch, as an addition and not a replacement.
void TKDBRichEdit::URLClick(const QString& odkaz)
{
    const TRozlozenyOdkaz casti = RozlozOdkaz(odkaz);
    if (odkaz.contains(u'@'))
        OtevriNovyMail(casti.Zbytek, window());
    else if (casti.Schema == u"LUMRA")
        OtevriObjektCisla(casti.Zbytek);
    else
        OtevriAdresu(odkaz);
    if (OnURLClick)
        OnURLClick(odkaz);
}

void TKDBRichEdit::OtevriObjektCisla(const QString& cislo)
{
    TKSQLConnection* session = DejKSQLConnection();
    if (!session)
        return;
    QString hledane = cislo;
    QString id = session->DejIdObjPodleCis(hledane, QStringLiteral("OB"));
    // A number 12.345 is looked up as written and then as 12-345. From then on hledane holds the
    // dashed form, and the warning shows that one.
    if (id.isEmpty()) {
        hledane.replace(u'.', u'-');
        id = session->DejIdObjPodleCis(hledane, QStringLiteral("OB"));
    }
    TKDatObjekt objekt;
    // Stabilizuj runs just for a found id; a failure there ends in the same warning as an unknown
    // number.
    if (id.isEmpty() || !objekt.Stabilizuj(id, QString(), false)) {
        if (TKBaseUser* user = DejUzivatele())
            user->MsgWarning(QStringLiteral("Objekt s číslem ") + hledane + QStringLiteral(" neexistuje"), QString(), 0,
                             kve_0, QString());
        return;
    }
    DejHlavniOkno().ProhlObjct(objekt, window());
}

void TKDBRichEdit::ZobrazStavVkladani()
{
    if (JeEditovatelny())
        TKRichEdit::ZobrazStavVkladani();
    else
        TKStatusAction::Globalni().SetEditState(esNone);
}

void TKDBRichEdit::focusInEvent(QFocusEvent* event)
{
    TKRichEdit::focusInEvent(event);
    Obnov();
    UkazHintPole();
}

void TKDBRichEdit::focusOutEvent(QFocusEvent* event)
{
    TKRichEdit::focusOutEvent(event);
    UkonciHintPole();
    OpoustiEdit(QStringLiteral("TKDBRichEdit.DoExit"));
}

// Escape never gives the field's value back over the typed text; the
// window around still hears it.
void TKDBRichEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    TKRichEdit::keyPressEvent(event);
}

void TKDBRichEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Without an action, or while the dataset is being edited, the double click goes on to the
    // base edit.
    if (FEditAction && !JeVEditaci(DataLink().DataSet())) {
        FEditAction->Execute();
        return;
    }
    TKRichEdit::mouseDoubleClickEvent(event);
}

void TKDBRichEdit::OdsadDoprava(QObject*) { ProvedPolozkuMenu(TKRichMenu::piOdsaditDoprava); }
void TKDBRichEdit::OdsadDoleva(QObject*) { ProvedPolozkuMenu(TKRichMenu::piOdsaditDoleva); }
void TKDBRichEdit::StylHlavniNadpis(QObject*) { ProvedPolozkuMenu(TKRichMenu::piHlavniNadpis); }
void TKDBRichEdit::StylPodnadpis(QObject*) { ProvedPolozkuMenu(TKRichMenu::piPodnadpis); }
void TKDBRichEdit::StylCtverecek(QObject*) { ProvedPolozkuMenu(TKRichMenu::piCtverecek); }
void TKDBRichEdit::StylVarovani(QObject*) { ProvedPolozkuMenu(TKRichMenu::piVarovani); }
void TKDBRichEdit::StylBlokyNabidky(QObject*) { ProvedPolozkuMenu(TKRichMenu::piBlokyNabidky); }
void TKDBRichEdit::StylKlavesy(QObject*) { ProvedPolozkuMenu(TKRichMenu::piKlavesy); }
void TKDBRichEdit::StylTlacitka(QObject*) { ProvedPolozkuMenu(TKRichMenu::piTlacitka); }
void TKDBRichEdit::NoveHledani(QObject*) { ProvedPolozkuMenu(TKRichMenu::piNoveHledani); }
void TKDBRichEdit::DalsiHledani(QObject*) { ProvedPolozkuMenu(TKRichMenu::piDalsiHledani); }
