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
    // The firm is a VAT payer: its VAT periods are checked for gaps.
    bool PlatceDph() const { return FPlatceDph; }
    void SetPlatceDph(bool value) { FPlatceDph = value; }
    bool NewStructSelect() const { return FNewStructSelect; }
    void SetNewStructSelect(bool value) { FNewStructSelect = value; }
    // "X" switches the content search off.
    QChar FulltxtRefrOnline() const { return FFulltxtRefrOnline; }
    // The first character of the setting, "V" when it is empty.
    void SetFulltxtRefrOnline(const QString& setting);

private:
    QString FSystemLang;
    QString FOwnCountry;
    QString FOwnCurrency;
    int FPocetMistMnoz = 2;
    int FPocetMistCena = 2;
    bool FPlatceDph = false;
    bool FNewStructSelect = true;
    QChar FFulltxtRefrOnline = QLatin1Char('V');
};
