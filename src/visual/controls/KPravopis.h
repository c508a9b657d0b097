#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

struct Hunhandle;

// The words of a text that a spelling check goes through, in order: runs
// of letters (with hyphens and apostrophes inside a word), positions in
// the text's characters. Numbers, e-mail addresses and web addresses are
// no words to check.
struct TKSlovoTextu {
    int Pozice = 0;
    int Delka = 0;
};
std::vector<TKSlovoTextu> SlovaKKontrole(const QString& text, int od = 0);

// The dictionary name ("cs_CZ") of a Windows language identifier (0x0405);
// empty for a language without one.
QString SlovnikJazyka(int idJazyka);

// The spelling engine over one installed dictionary.
class TKPravopis {
public:
    // The dictionary of the name from the folder (the system's one when
    // empty); a dictionary that is not installed raises with a Czech message.
    explicit TKPravopis(const QString& slovnik, const QString& slozka = QString());
    ~TKPravopis();
    TKPravopis(const TKPravopis&) = delete;
    TKPravopis& operator=(const TKPravopis&) = delete;

    bool JeSpravne(const QString& slovo) const;
    QStringList Navrhy(const QString& slovo) const;

    static QString SystemovaSlozka();

private:
    // The word in the dictionary's own character set.
    std::string Kodovat(const QString& slovo) const;

    // Hunspell's C interface: its library is opened on first use
    // (platform/DeferredLibrary.h), which takes functions, not classes.
    struct TZrus {
        void operator()(Hunhandle* hunspell) const;
    };
    std::unique_ptr<Hunhandle, TZrus> FHunspell;
    QByteArray FKodovani;
};
