#pragma once

#include "platform/TComponent.h"

#include <QChar>
#include <QString>

// The global settings as the layers below the object model see them; the
// object model's global settings fill the fields from the server.
class TKBaseGlobInfo : public TComponent {
    Q_OBJECT
public:
    explicit TKBaseGlobInfo(TComponent* owner = nullptr);
    ~TKBaseGlobInfo() override;

    // The server's language; a user language that differs asks for translations.
    QString SystemLang() const { return FSystemLang; }
    void SetSystemLang(const QString& value) { FSystemLang = value.left(3); }
    QString OwnCountry() const { return FOwnCountry; }
    void SetOwnCountry(const QString& value) { FOwnCountry = value; }
    // The home currency code.
    QString OwnCurrency() const { return FOwnCurrency; }
    void SetOwnCurrency(const QString& value) { FOwnCurrency = value; }
    int PocetMistMnoz() const { return FPocetMistMnoz; }
    void SetPocetMistMnoz(int value) { FPocetMistMnoz = value; }
    int PocetMistCena() const { return FPocetMistCena; }
    void SetPocetMistCena(int value) { FPocetMistCena = value; }
    bool NewStructSelect() const { return FNewStructSelect; }
    void SetNewStructSelect(bool value) { FNewStructSelect = value; }
    // "X" switches the content search off.
    QChar FulltxtRefrOnline() const { return FFulltxtRefrOnline; }
    // The first character of the setting, "V" when it is empty.
    void SetFulltxtRefrOnline(const QString& setting);
    // The program's run state; 2 while it is ending, when internal
    // messages are no longer shown or logged.
    int StavBehu() const { return FStavBehu; }
    void SetStavBehu(int value) { FStavBehu = value; }

private:
    QString FSystemLang;
    QString FOwnCountry;
    QString FOwnCurrency;
    int FPocetMistMnoz = 2;
    int FPocetMistCena = 2;
    bool FNewStructSelect = true;
    QChar FFulltxtRefrOnline = QLatin1Char('V');
    int FStavBehu = 0;
};
