/*
 * Shows dataset fields in labels, either as the field's own display text or as the text another
 * table keeps for the key in it. Both kinds refresh themselves through the data link whenever the
 * record or the dataset's activity changes. The lookup label remembers the key it last resolved,
 * and a living TKPodrzTextyOdkazu lets it skip the query while that key stays the same.
 */
#include "visual/controls/KDBTextOdkazem.h"

#include "nonvisual/datasets/KWQueryFields.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "visual/controls/KHodnotyPoli.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/IMainWindow.h"

#include <QMouseEvent>

namespace {

// How many TKPodrzTextyOdkazu live.
int DrzenychTextu = 0;

bool JeRetezcove(TFieldType typ)
{
    return typ == TFieldType::ftString || typ == TFieldType::ftWideString || typ == TFieldType::ftFixedChar
           || typ == TFieldType::ftMemo;
}

bool JeCelociselne(TFieldType typ)
{
    return typ == TFieldType::ftSmallint || typ == TFieldType::ftInteger || typ == TFieldType::ftWord
           || typ == TFieldType::ftLargeint || typ == TFieldType::ftAutoInc;
}

} // namespace

// ---- TKDBText

TKDBText::TKDBText(QWidget* parent) : QLabel(parent), TKDataControl(this)
{
    DataLink().OnDataChange = [this] { ObnovText(); };
    DataLink().OnActiveChange = [this] { ObnovText(); };
}

void TKDBText::Loaded()
{
    PouzijBarvyPopisku(this, FColorLabelTyp, false, true);
}

void TKDBText::KontrolaStrediska()
{
    const TWbField* wb = DejWbField(Field());
    // Without a dictionary entry the check stays pending and the next refresh tries it again;
    // FKontrolaCeka drops only once an entry is found.
    if (!wb)
        return;
    FKontrolaCeka = false;
    const auto* glob = dynamic_cast<const TKGlobInfo*>(DejGlobInfo());
    if (wb->NazevTechTypu.compare(QStringLiteral("_STREDISKO"), Qt::CaseInsensitive) == 0 && glob
        && !glob->Strediskova)
        hide();
}

void TKDBText::ObnovText()
{
    const TField* field = Field();
    if (FKontrolaCeka && field)
        KontrolaStrediska();
    setText(field ? field->DisplayText() : QString());
}

void TKDBText::Click()
{
    // The handler runs for a label of any kind and before the field is read, so the object opened
    // below is that of the record current after the handler.
    if (OnClick)
        OnClick(this);
    const TField* field = Field();
    if (FColorLabelTyp != cltObjectLink || !field)
        return;
    const TWbField* wb = DejWbField(field);
    if (!wb || (wb->Zobrazeni != 1 && wb->Zobrazeni != 2))
        return;
    TKDatObjekt objekt;
    try {
        if (objekt.Stabilizuj(field->AsString(), QString(), true))
            DejHlavniOkno().ProhlObjct(objekt, window());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBText.Click"));
    }
}

void TKDBText::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Releasing the button outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Click();
}

// ---- TKDBTextOdkazem

TKDBTextOdkazem::TKDBTextOdkazem(QWidget* parent) : QLabel(parent), TKDataControl(this)
{
    DataLink().OnDataChange = [this] { ObnovText(); };
    DataLink().OnActiveChange = [this] { ObnovText(); };
}

void TKDBTextOdkazem::Loaded()
{
    PouzijBarvyPopisku(this, FColorLabelTyp, false, false);
    ObnovText();
}

void TKDBTextOdkazem::SetTabulkaNazvu(const QString& value)
{
    FTabulkaNazvu = value;
    // Forgetting the key forces a new lookup even while texts are held, because the shown text
    // came from the previous settings.
    FKlic.reset();
    ObnovText();
}

void TKDBTextOdkazem::SetSloupecText(const QString& value)
{
    FSloupecText = value;
    FKlic.reset();
    ObnovText();
}

void TKDBTextOdkazem::SetSloupecId(const QString& value)
{
    FSloupecId = value;
    FKlic.reset();
    ObnovText();
}

QString TKDBTextOdkazem::DejText(const QString& hodnota) const
{
    const TField* field = Field();
    TKSQLConnection* session = KConnection(DataLink().DataSet());
    if (hodnota.isEmpty() || !field || !session)
        return Neurceno;
    try {
        TKSQLArg klic = SQLArgText(QStringLiteral("Hodnota"), hodnota);
        // The argument follows the field's type: an integer field holding 42 sends the number 42,
        // not the text "42".
        if (JeCelociselne(field->DataType()))
            klic = SQLArgInt(QStringLiteral("Hodnota"), field->AsLargeInt());
        else if (!JeRetezcove(field->DataType()))
            klic.Value = field->AsString();
        return TextPodleKlice(*session, FTabulkaNazvu, FSloupecText, FSloupecId, klic, Neurceno);
    } catch (const std::exception&) {
        return Neurceno;
    }
}

void TKDBTextOdkazem::ObnovText()
{
    const TField* field = Field();
    if (!field) {
        FKlic.reset();
        setText(QString());
        return;
    }
    // A null field counts as an empty key, for which DejText answers without a query. FKlic
    // without a value is different: it equals no key, so the next refresh always sets the text.
    const QString klic = field->IsNull() ? QString() : field->AsString();
    // The same key alone is not enough to keep the text. Without a hold it is looked up again, so
    // a name changed in the other table appears at the next refresh.
    if (FKlic == klic && TKPodrzTextyOdkazu::Drzi())
        return;
    FKlic = klic;
    setText(DejText(klic));
}

// ---- TKPodrzTextyOdkazu

TKPodrzTextyOdkazu::TKPodrzTextyOdkazu()
{
    // Counting lets holds overlap: with two alive, the end of one leaves 1 and Drzi still answers
    // true.
    ++DrzenychTextu;
}

TKPodrzTextyOdkazu::~TKPodrzTextyOdkazu()
{
    --DrzenychTextu;
}

bool TKPodrzTextyOdkazu::Drzi()
{
    return DrzenychTextu > 0;
}

void TKDBTextOdkazem::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (OnDblClick)
        OnDblClick(this);
    else
        PredejDvojklikVys(this, TKPravidloDvojkliku::Memo);
}
