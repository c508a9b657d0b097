#include "app/accounting/FramDphSouhrHlasParams.h"

#include "app/accounting/model/KSouhrnneHlaseni.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TField.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SessionParametru()
{
    return TDbZakl::Current().WDbLumravia();
}

} // namespace

TFrameDphSouhrHlasParams::TFrameDphSouhrHlasParams(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameDphSouhrHlasParams"));
    auto* rozvrh = new QVBoxLayout(this);
    auto* svitek = new QScrollArea(this);
    svitek->setWidgetResizable(true);
    auto* obsah = new QWidget(svitek);
    // Two columns of the fields, the declarant's left, the persons' right.
    auto* mrizka = new QGridLayout(obsah);
    const auto& parametry = KSouhrnneHlaseni::Parametry();
    const std::size_t polovina = (parametry.size() + 1) / 2;
    QFormLayout* sloupec = nullptr;
    for (std::size_t i = 0; i < parametry.size(); ++i) {
        if (i == 0 || i == polovina) {
            sloupec = new QFormLayout;
            mrizka->addLayout(sloupec, 0, i == 0 ? 0 : 1);
        }
        const KSouhrnneHlaseni::TParametr& p = parametry[i];
        QWidget* pole = nullptr;
        if (p.Volby.empty()) {
            pole = new QLineEdit(obsah);
        } else {
            auto* combo = new QComboBox(obsah);
            for (const char* v : p.Volby) {
                const QString volba = QString::fromUtf8(v);
                combo->addItem(volba.section(u'|', 1), volba.section(u'|', 0, 0));
            }
            pole = combo;
        }
        pole->setObjectName(QLatin1String(p.Sloupec));
        sloupec->addRow(QString::fromUtf8(p.Popis), pole);
        FPole[QLatin1String(p.Sloupec)] = pole;
    }
    mrizka->setRowStretch(1, 1);
    svitek->setWidget(obsah);
    rozvrh->addWidget(svitek);
    setEnabled(false);
}

QLineEdit* TFrameDphSouhrHlasParams::Edit(const char* sloupec) const
{
    const auto it = FPole.find(QLatin1String(sloupec));
    return it == FPole.end() ? nullptr : qobject_cast<QLineEdit*>(it->second);
}

QComboBox* TFrameDphSouhrHlasParams::Volba(const char* sloupec) const
{
    const auto it = FPole.find(QLatin1String(sloupec));
    return it == FPole.end() ? nullptr : qobject_cast<QComboBox*>(it->second);
}

void TFrameDphSouhrHlasParams::Pripojit(const QString& dic)
{
    FDic = dic;
    KSouhrnneHlaseni::PripravParametry(SessionParametru(), dic);
    Obnov();
}

void TFrameDphSouhrHlasParams::Odpojit()
{
    FNactene.clear();
    Nastav({});
    setEnabled(false);
}

void TFrameDphSouhrHlasParams::Obnov()
{
    QStringList hodnoty;
    TKCteni cteni(&SessionParametru(), KSouhrnneHlaseni::SqlParametry(), {SQLArgText(QStringLiteral("VatNo"), FDic)});
    TSQLQuovaDataSet& data = cteni.Data();
    if (!data.Eof())
        for (const TField* f : data.Fields())
            hodnoty << f->AsString().trimmed();
    FNactene = hodnoty;
    Nastav(hodnoty);
    setEnabled(!hodnoty.isEmpty());
}

QStringList TFrameDphSouhrHlasParams::Hodnoty() const
{
    QStringList hodnoty;
    if (FNactene.isEmpty())
        return hodnoty;
    for (const KSouhrnneHlaseni::TParametr& p : KSouhrnneHlaseni::Parametry()) {
        QWidget* pole = FPole.at(QLatin1String(p.Sloupec));
        if (auto* combo = qobject_cast<QComboBox*>(pole))
            hodnoty << combo->currentData().toString();
        else
            hodnoty << static_cast<QLineEdit*>(pole)->text().trimmed();
    }
    return hodnoty;
}

void TFrameDphSouhrHlasParams::Nastav(const QStringList& hodnoty)
{
    const auto& parametry = KSouhrnneHlaseni::Parametry();
    for (std::size_t i = 0; i < parametry.size(); ++i) {
        const QString hodnota = int(i) < hodnoty.size() ? hodnoty[int(i)] : QString();
        QWidget* pole = FPole.at(QLatin1String(parametry[i].Sloupec));
        if (auto* combo = qobject_cast<QComboBox*>(pole))
            combo->setCurrentIndex(std::max(0, combo->findData(hodnota)));
        else
            static_cast<QLineEdit*>(pole)->setText(hodnota);
    }
}

bool TFrameDphSouhrHlasParams::DataUlozena()
{
    const QStringList hodnoty = Hodnoty();
    if (hodnoty == FNactene)
        return true;
    try {
        TKSQLArgs args{SQLArgText(QStringLiteral("VatNo"), FDic)};
        const auto& parametry = KSouhrnneHlaseni::Parametry();
        for (std::size_t i = 0; i < parametry.size(); ++i)
            args.push_back(SQLArgText(QLatin1String(parametry[i].Sloupec), hodnoty[int(i)]));
        SessionParametru().ProvedSQL(KSouhrnneHlaseni::SqlUlozParametry(), args);
        FNactene = hodnoty;
        return true;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("CloseQuery"));
        return false;
    }
}
