/*
 * Keeps a combo, its bound account field and an optional bank code field in step through callbacks
 * for data, edit state and subject changes. Entering edit turns the text display into a list read
 * from the database; leaving it turns the list back into text. FSwifty runs parallel to the items,
 * so one index serves both. FPlni is up while the code itself changes the combo, so that such a
 * change is not written to the record as if the user had made it.
 */
#include "app/accounting/KDBComboBanUcet.h"

#include "app/accounting/model/KBanUcty.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

TKDBComboBanUcet::TKDBComboBanUcet(QWidget* parent)
    : TLumraCustomComboBox(parent), FLinkSubjc(std::make_unique<TFieldDataLink>(this))
{
    MarkDataAware();
    SetStyle(csDropDown);
    DataLink().OnDataChange = [this] { ZobrazHodnotu(); };
    DataLink().OnEditingChange = [this] { ZmenaEditace(); };
    FLinkSubjc->OnDataChange = [this] { ZmenaSubjektu(); };
    OnChange = [this](QObject*) {
        if (!FPlni)
            UplatniVolbu();
    };
}

TKDBComboBanUcet::~TKDBComboBanUcet()
{
    // FSwifty and the other members are destroyed before the base class, so a change raised during
    // that teardown must not reach UplatniVolbu.
    OnChange = nullptr;
}

void TKDBComboBanUcet::SetDataSourceSubjc(TDataSource* value)
{
    FLinkSubjc->SetDataSource(value);
}

void TKDBComboBanUcet::SetDataFieldSubjc(const QString& value)
{
    FLinkSubjc->SetFieldName(value);
}

QString TKDBComboBanUcet::Subjekt() const
{
    const TField* pole = FLinkSubjc->Field();
    return pole && !pole->IsNull() ? pole->AsString().trimmed() : QString();
}

bool TKDBComboBanUcet::Edituje() const
{
    const TDataSet* data = DataLink().DataSet();
    return data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
}

void TKDBComboBanUcet::NaplnPolozky()
{
    FPlni = true;
    clear();
    FSwifty.clear();
    const QString ucet = Field() && !Field()->IsNull() ? Field()->AsString().trimmed() : QString();
    if (FSmiBytPrazdny) {
        addItem(TextNezvoleno());
        // Keeps the indexes aligned: with accounts A and B the items are the empty choice, A, B,
        // and index 1 finds A's code in both lists.
        FSwifty << QStringLiteral("0");
    }
    const QString subjekt = Subjekt();
    try {
        if (!subjekt.isEmpty()) {
            for (const TKKodNazev& u : NactiKodyANazvy(*DejKSQLConnection(), TKBanUcty::DotazUctuSubjektu(subjekt))) {
                addItem(u.Kod);
                FSwifty << u.Nazev;
            }
        }
        // Reached only when the read succeeds. After a failure the previous subject stays
        // recorded, so ZmenaSubjektu still sees a difference and reads again.
        FNactenySubjekt = subjekt;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TKDBComboBanUcet.NaplnPolozky - Error"));
    }
    // An account missing from the list gives -1, which ZmenaSubjektu and ZmenaEditace take as the
    // sign to pick a replacement.
    const int index = ucet.isEmpty() && FSmiBytPrazdny ? 0 : findText(ucet);
    VyberTise(index);
    FPlni = false;
}

QString TKDBComboBanUcet::ObcerstviPrvek()
{
    NaplnPolozky();
    return QStringLiteral("Combo se seznamem bank.účtů aktualizovalo seznam položek.\r\n\r\nŽádné jiné občerstvení "
                          "dat neproběhlo a neproběhne");
}

void TKDBComboBanUcet::UplatniVolbu()
{
    TDataSet* data = DataLink().DataSet();
    if (!data || !data->Active() || !Edituje() || !Field())
        return;
    // Taken once, so the number and the bank code come from the same row even if writing the first
    // field moves the selection.
    const int index = currentIndex();
    const bool prazdna = index < 0 || (FSmiBytPrazdny && index == 0);
    TField* swift = FDataFieldSwift.isEmpty() ? nullptr : data->FindField(FDataFieldSwift);
    if (prazdna) {
        Field()->Clear();
        if (swift)
            swift->Clear();
        return;
    }
    Field()->SetAsString(itemText(index));
    if (swift)
        swift->SetAsString(FSwifty.value(index));
}

void TKDBComboBanUcet::ZobrazHodnotu()
{
    if (FPlni)
        return;
    const QString ucet = Field() && !Field()->IsNull() ? Field()->AsString().trimmed() : QString();
    FPlni = true;
    if (FJakoSeznam) {
        VyberTise(ucet.isEmpty() && FSmiBytPrazdny ? 0 : findText(ucet));
    } else {
        setEditText(ucet.isEmpty() ? TextNezvoleno() : ucet);
    }
    FPlni = false;
}

void TKDBComboBanUcet::ZmenaSubjektu()
{
    if (FPlni || !Edituje())
        return;
    if (Subjekt() != FNactenySubjekt)
        NaplnPolozky();
    const int prvni = FSmiBytPrazdny ? 1 : 0;
    // An index below prvni means no account is selected. With the empty choice allowed prvni is 1,
    // so both -1 and 0 move to the first account, while an account the new subject also has stays
    // selected. A count of 1 then means there are no accounts, and nothing is written.
    if (count() > prvni && currentIndex() < prvni) {
        FPlni = true;
        VyberTise(prvni);
        FPlni = false;
        UplatniVolbu();
    }
}

void TKDBComboBanUcet::ZmenaEditace()
{
    if (Edituje()) {
        // Saved first, because the refill below clears the combo.
        const QString text = currentText();
        SetStyle(csDropDownList);
        FJakoSeznam = true;
        NaplnPolozky();
        const int index = findText(text);
        if (index >= 0) {
            FPlni = true;
            VyberTise(index);
            FPlni = false;
        } else if (count() > 0 && currentIndex() < 0) {
            // Neither the shown text nor the field matched an item, so entering edit changes the
            // record at once: item 0 is the first account, or the empty choice where that is
            // allowed.
            FPlni = true;
            VyberTise(0);
            FPlni = false;
            UplatniVolbu();
        }
    } else {
        SetStyle(csDropDown);
        FJakoSeznam = false;
        ZobrazHodnotu();
    }
    Prekresli();
}
