/*
 * Counts the rows of a list, sums and averages one column, and shows the outcome in a small modal
 * window. TScitaciDialog::Execute translates the caller's range number, hands the window the
 * range, the marked rows and the field, and runs it; the counting itself starts from DoShow.
 * Marked rows are walked here bookmark by bookmark, while the other ranges go to the dataset's
 * GetSums. The sum travels as a QVariant whose type decides how the total and the average are
 * written, and an invalid one leaves the sum rows hidden.
 */
#include "visual/dialogs/TScitaciDialog.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/KSklonovaniPoctu.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "platform/Currency.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/data/TNumericFields.h"
#include "visual/controls/KLabely.h"
#include "visual/forms/KModalRunner.h"

#include "platform/UserInteraction.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

constexpr int VyskaSeSouctem = 166;
constexpr int VyskaBezSouctu = 130;
// A whole-number sum of this column is taken as seconds and shown as a duration.
const QString PoleTrvani = QStringLiteral("CAS_PREDP_PROCS");

// The types whose marked rows add up in a 64-bit integer; SectiOznacene picks the result's type by
// this test.
bool JeCeleBezCitace(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord
        || t == TFieldType::ftLargeint;
}

// For a type not listed here SectiOznacene still counts the rows but leaves the sum invalid.
bool JeSouctovyTyp(TFieldType t)
{
    return t == TFieldType::ftSmallint || t == TFieldType::ftInteger || t == TFieldType::ftWord
        || t == TFieldType::ftFloat || t == TFieldType::ftCurrency || t == TFieldType::ftLargeint
        || t == TFieldType::ftBCD || t == TFieldType::ftFMTBcd;
}

TKLabel* Hodnota(const QString& jmeno, int top, QWidget* parent)
{
    auto* label = new TKLabel(parent);
    label->setObjectName(jmeno);
    label->SetColorLabelTyp(cltUserBackGround);
    label->setGeometry(100, top, 170, 21);
    return label;
}

QLabel* Popis(const QString& text, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(10, top + 2, 88, 17);
    return label;
}

// Minutes to the nearest whole minute, an exact half to the even one.
int Minuty(double sekundy)
{
    // Under the default rounding mode 90 seconds (1.5) give 2, and 150 seconds (2.5) give 2 as
    // well.
    return int(std::nearbyint(sekundy / 60.0));
}

} // namespace

// ---- TFormScitacka

TFormScitacka::TFormScitacka(QWidget* owner) : TKForm(owner, k_mpsNone, true, QString())
{
    setObjectName(QStringLiteral("FormScitacka"));
    setWindowTitle(QStringLiteral("Výsledek"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(277 + 20, VyskaSeSouctem + 20);
    Popis(QStringLiteral("Sloupec"), 10, this)->setObjectName(QStringLiteral("lblUnivTxt"));
    FLbFld = Hodnota(QStringLiteral("LbFld"), 10, this);
    Popis(QStringLiteral("Rozsah"), 36, this)->setObjectName(QStringLiteral("LblUserTxt"));
    FLbRozsah = Hodnota(QStringLiteral("LbRozsah"), 36, this);
    Popis(QStringLiteral("Počet řádků"), 62, this)->setObjectName(QStringLiteral("LblRetry"));
    FLbPocet = Hodnota(QStringLiteral("LbPocet"), 62, this);
    FLblSoucet = Popis(QStringLiteral("Součet"), 88, this);
    FLblSoucet->setObjectName(QStringLiteral("LblSoucet"));
    FLbSoucet = Hodnota(QStringLiteral("LbSoucet"), 88, this);
    FLblPrumer = Popis(QStringLiteral("Průměr"), 114, this);
    FLblPrumer->setObjectName(QStringLiteral("LblPrumer"));
    FLbPrumer = Hodnota(QStringLiteral("LbPrumer"), 114, this);
    FOk = new QPushButton(QStringLiteral("OK"), this);
    FOk->setObjectName(QStringLiteral("BtnOK"));
    FOk->setDefault(true);
    connect(FOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    // Comes last because it touches the sum labels and places the OK button, which all have to
    // exist by now.
    ZobrazSoucet(true);
}

void TFormScitacka::SetPole(TField* field)
{
    // FPole is set before the test below, since JeTypovy reads it. A null field clears the dataset
    // too, so a set FDataSet implies a set FPole.
    FPole = field;
    FDataSet = field ? qobject_cast<TSQLQuovaDataSet*>(field->DataSet()) : nullptr;
    FSouctovy = field && JeSouctovyTyp(field->DataType()) && !JeTypovy();
    ZobrazSoucet(FSouctovy);
    if (field && !FDataSet)
        MsgInternalError(nullptr, QStringLiteral("TScitacka.SetPole"),
                         QStringLiteral("DataSet %1 není typu TSQLQuovaDataSet")
                             .arg(field->DataSet() ? field->DataSet()->Name() : QString()),
                         kve_Stredni);
}

// A large integer that the dictionary types (an object reference and the
// like) is no amount.
bool TFormScitacka::JeTypovy() const
{
    if (!FPole || FPole->DataType() != TFieldType::ftLargeint)
        return false;
    TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    // With no dictionary, or no entry for the field, the column counts as untyped and is summed.
    const TWbField* wb = slovnik ? slovnik->DejField(FPole->FieldName()) : nullptr;
    return wb && wb->JeTypovy();
}

void TFormScitacka::ZobrazSoucet(bool zobrazit)
{
    for (QWidget* w : {FLblSoucet, static_cast<QWidget*>(FLbSoucet), FLblPrumer, static_cast<QWidget*>(FLbPrumer)})
        w->setVisible(zobrazit);
    // Gives 186 or 150 pixels. The OK button then starts at 151 or 115, below the last visible
    // row, which ends at 135 or 83.
    const int vyska = (zobrazit ? VyskaSeSouctem : VyskaBezSouctu) + 20;
    resize(width(), vyska);
    FOk->setGeometry(width() / 2 - 37, vyska - 35, 75, 25);
}

void TFormScitacka::DoShow()
{
    // The field, the range and the marked rows have to be set before the window is shown, because
    // the results are worked out right here.
    TKForm::DoShow();
    Spocitej();
}

void TFormScitacka::Spocitej()
{
    TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TWbField* wb = slovnik && FPole ? slovnik->DejField(FPole->FieldName()) : nullptr;
    FLbFld->setText(wb ? wb->Nazev : FPole ? FPole->FieldName() : QString());
    FLbFld->adjustSize();
    // The label starts at 100, so up to 180 pixels of text fit into the width of 302; a text 200
    // wide gives 100 + 200 + 22 = 322. adjustSize must come first, as it gives the label its real
    // width.
    const int potreba = FLbFld->x() + FLbFld->width() + 22;
    resize(280 - FLbFld->x() < FLbFld->width() ? potreba : 302, height());
    // Indexed by FRozsah, so the order has to follow the values of TKRozsahSouctu.
    static const char* const rozsahy[] = {"Součet všech záznamů", "Od začátku k aktuálnímu záznamu",
                                          "Od aktuálního záznamu do konce", "Součet označených záznamů"};
    FLbRozsah->setText(QString::fromUtf8(rozsahy[FRozsah]));
    FLbPocet->setText(QStringLiteral("..."));
    // ZobrazVysledek shows the sum rows when these labels hold text, so results of an earlier run
    // must not stay in them.
    FLbSoucet->clear();
    FLbPrumer->clear();
    // Override cursors stack in Qt, so this one needs its restore; standing after the catch, that
    // also runs when the counting throws and the handler returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        int pocet = 0;
        QVariant soucet;
        // Without an open dataset with rows the count stays 0 and the sum invalid, so the window
        // shows just a zero count. GetSums receives the enum's number as it is, which ties the
        // values of TKRozsahSouctu to it.
        if (FDataSet && FDataSet->Active() && !FDataSet->IsEmpty())
            pocet = FRozsah == rsOznacene ? SectiOznacene(soucet)
                                          : FDataSet->GetSums(FPole->FieldName(), int(FRozsah), soucet);
        ZobrazVysledek(pocet, soucet);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TFormScitacka.FormActivate"));
    }
    QApplication::restoreOverrideCursor();
    FOk->setEnabled(true);
}

// The marked rows are read one by one, the current row kept.
int TFormScitacka::SectiOznacene(QVariant& soucet)
{
    const TBookmark zpet = FDataSet->Bookmark();
    FDataSet->DisableControls();
    qint64 cele = 0;
    Currency castka;
    double cislo = 0;
    int pocet = 0;
    for (const TBookmark& bm : FOznacene) {
        if (!FDataSet->BookmarkValid(bm))
            continue;
        FDataSet->GotoBookmark(bm);
        // Counted before the null test, so the average is taken over rows, not over filled values:
        // 10, null and 20 give 30 / 3 = 10.
        ++pocet;
        if (!FSouctovy || FPole->IsNull())
            continue;
        // Each family of types has its own total, so large integers and amounts do not lose digits
        // by passing through a double.
        switch (FPole->DataType()) {
        case TFieldType::ftCurrency: castka = castka + FPole->AsCurrency(); break;
        case TFieldType::ftFloat:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: cislo += FPole->AsFloat(); break;
        default: cele += FPole->AsLargeInt(); break;
        }
    }
    FDataSet->GotoBookmark(zpet);
    FDataSet->EnableControls();
    // With at least one counted row the sum is valid even if every value was null, and reads as 0.
    if (FSouctovy && pocet > 0) {
        if (FPole->DataType() == TFieldType::ftCurrency)
            soucet = QVariant::fromValue(castka);
        else if (FPole->DataType() != TFieldType::ftCurrency && !JeCeleBezCitace(FPole->DataType()))
            soucet = cislo;
        else
            soucet = cele;
    }
    return pocet;
}

QString TFormScitacka::Formatuj(const QVariant& hodnota) const
{
    // The column's own format has precedence; the fallbacks below depend on the type held in the
    // variant, not just on the field's type.
    const QString format = FPole->DisplayFormat();
    const bool castka = hodnota.userType() == qMetaTypeId<Currency>();
    // An amount reads as its column shows it.
    if (const auto* bcd = dynamic_cast<const TBCDField*>(FPole))
        return bcd->DisplayTextOf(castka ? hodnota.value<Currency>() : Currency::FromDouble(hodnota.toDouble()));
    if (castka) {
        const Currency c = hodnota.value<Currency>();
        return format.isEmpty() ? Format(QStringLiteral("%m"), {QVariant::fromValue(c)}) : FormatCurr(format, c);
    }
    if (hodnota.userType() == QMetaType::Double) {
        const double d = hodnota.toDouble();
        if (!format.isEmpty())
            return FormatFloat(format, d);
        if (FPole->DataType() == TFieldType::ftCurrency)
            return Format(QStringLiteral("%m"), {d});
        const auto* f = dynamic_cast<const TFloatField*>(FPole);
        // A field without a precision gets 15 significant digits, as many as a double holds
        // reliably.
        const int presnost = f && f->Precision() > 0 ? f->Precision() : 15;
        return Format(QStringLiteral("%.") + QString::number(presnost) + QStringLiteral("g"), {d});
    }
    return format.isEmpty() ? QString::number(hodnota.toLongLong()) : FormatFloat(format, hodnota.toDouble());
}

void TFormScitacka::ZobrazVysledek(int pocet, const QVariant& soucet)
{
    FLbPocet->setText(QString::number(pocet));
    // The test for a positive count also guards the divisions below.
    if (pocet > 0 && soucet.isValid() && !soucet.isNull()) {
        const bool cely = soucet.userType() == QMetaType::LongLong || soucet.userType() == QMetaType::Int
            || soucet.userType() == QMetaType::Short || soucet.userType() == QMetaType::UInt
            || soucet.userType() == QMetaType::ULongLong || soucet.userType() == QMetaType::UShort;
        if (cely && FPole->FieldName().compare(PoleTrvani, Qt::CaseInsensitive) == 0) {
            // Sum and average are rounded separately from the seconds: 450 over 3 rows read as 8
            // minutes and an average of 2, while dividing the rounded 8 would lead to 3.
            const double sekundy = soucet.toDouble();
            FLbSoucet->setText(FormatujTrvani(Minuty(sekundy), 8));
            FLbPrumer->setText(FormatujTrvani(Minuty(sekundy / pocet), 8));
        } else if (cely) {
            FLbSoucet->setText(Formatuj(soucet));
            // Divided as a double, so 10 over 4 rows averages 2.5 and not 2.
            FLbPrumer->setText(Formatuj(soucet.toDouble() / pocet));
        } else if (soucet.userType() == qMetaTypeId<Currency>()) {
            FLbSoucet->setText(Formatuj(soucet));
            // Turned back into Currency so that the average is written as an amount, like the sum.
            FLbPrumer->setText(Formatuj(QVariant::fromValue(Currency::FromDouble(soucet.value<Currency>().ToDouble() / pocet))));
        } else {
            FLbSoucet->setText(Formatuj(soucet.toDouble()));
            FLbPrumer->setText(Formatuj(soucet.toDouble() / pocet));
        }
    }
    ZobrazSoucet(!FLbSoucet->text().isEmpty() || !FLbPrumer->text().isEmpty());
}

// ---- TScitaciDialog

TScitaciDialog::TScitaciDialog(TComponent* owner) : TComponent(owner) {}

bool TScitaciDialog::Execute(int rozsah)
{
    try {
        TFormScitacka form;
        // The caller's numbers are not those of the enum: 1 means rsOznacene (3) and 3 means
        // rsOdZacatku (1), so a cast would pick the wrong range. Any number not handled below
        // means all rows.
        TKRozsahSouctu r = rsVse;
        if (rozsah == 2)
            r = rsDoKonce;
        else if (rozsah == 3)
            r = rsOdZacatku;
        else if (rozsah == 1 && !FOznacene.isEmpty())
            r = rsOznacene;
        form.SetRozsah(r);
        form.SetOznacene(FOznacene);
        form.SetPole(FPole);
        TKModalRunner& runner = TKModalRunner::Current();
        // The runner's callback is wrapped for this run: the earlier one is called first, then
        // this dialog's own. The wrapper refers to locals of this call, so it is of use only while
        // Spust runs.
        auto predchozi = runner.OnZobrazeno;
        if (OnZobrazeno)
            runner.OnZobrazeno = [&](QDialog& d) {
                if (predchozi)
                    predchozi(d);
                OnZobrazeno(form);
            };
        runner.Spust(form);
        runner.OnZobrazeno = predchozi;
        // Tells that the window was run, not how the user closed it.
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, this, QStringLiteral("Execute"));
        return false;
    }
}

void ZobrazSoucetSloupce(TField* pole, int rozsah)
{
    if (!pole)
        return;
    TScitaciDialog dialog;
    dialog.SetPole(pole);
    dialog.Execute(rozsah);
}
