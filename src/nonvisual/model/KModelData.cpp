#include "nonvisual/model/KModelData.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TField.h"

namespace {

void Otevri(TSQLQuovaDataSet& data, const QString& sql)
{
    data.Close();
    data.SetCommandText(sql);
    data.Open();
}

} // namespace

TKCteni::TKCteni(TKSQLConnection* session, const QString& sql)
    : FVlastni(std::make_unique<TSQLQuovaDataSet>())
    , FData(FVlastni.get())
{
    FData->SetConnection(session);
    Otevri(*FData, sql);
}

TKCteni::TKCteni(TSQLQuovaDataSet& scratch, const QString& sql) : FData(&scratch)
{
    Otevri(*FData, sql);
}

TKCteni::~TKCteni()
{
    FData->Close();
}

QString SloupecText(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsString();
}

int SloupecInt(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsInteger();
}

bool SloupecBool(const TDataSet& data, const char* sloupec)
{
    return data.FieldByName(QLatin1String(sloupec))->AsBoolean();
}

QChar SloupecZnak(const TDataSet& data, const char* sloupec)
{
    const QString text = SloupecText(data, sloupec);
    return text.isEmpty() ? QChar() : text.at(0);
}

void OhlasChybuNacitani(TKSQLConnection* session, const std::exception& e, const QString& rutina)
{
    TKBaseUser* user = session ? session->UserLumra() : nullptr;
    if (user)
        user->MsgError(rutina + QStringLiteral(": ") + DejTextVyjimky(e), QString(), 0, kve_Stredni, QString());
}

void HlasInterniZpravu(TComponent* component, const QString& rutina, const QString& text, quint8 vaznost)
{
    TMainWindowLink* okno = TAppContext::Current().MainWindow();
    if (!okno)
        return;
    TKEObj_MsgInternalError zprava;
    zprava.Component = component;
    zprava.Routine = rutina;
    zprava.Text = text;
    zprava.Vaznost = vaznost;
    okno->CMWievInternalError(&zprava);
}
