#pragma once

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

// Where a log line goes.
enum TKCilLogu : quint8 { cl_SouborAOkno = 0, cl_Soubor = 1, cl_Okno = 2 };

// The log of the mail programs without a window: the program's log file,
// named after the server and the data branch on the day the driver
// connected ("<server>_<branch>_rcv_<yymmdd>.log", "_snd_" for the sender), and the standard error
// in place of the log window. Every line reaches the standard error, file
// lines too, so that the journal of a service shows the same log; the
// lines of an error block carry the error priority there.
class TKLogPosty {
public:
    // The folder of the log files: the service's log folder (systemd's
    // LOGS_DIRECTORY, else /var/log/lumravia), or the user's state folder
    // ($XDG_STATE_HOME, else ~/.local/state) + "/lumravia/log".
    static QString VychoziSlozka(bool sluzba);
    // The character of a name that may stand in a file name; others become "_".
    static QString BezpecneJmeno(const QString& jmeno);

    // druh: the program's part of the file name ("rcv", "snd").
    explicit TKLogPosty(const QString& slozka, const QString& druh = QStringLiteral("rcv"));

    // Names the program's log; makes the folder when missing.
    void NastavSoubory(const QString& server, const QString& aplikace, const QDate& den = QDate::currentDate());
    QString SouborLogu() const { return FSouborLogu; }

    // One line: with cas the local date and time, a blank and the text.
    // Before the file is named every line goes to the standard error only.
    void ZapisRadek(const QString& text, bool cas, quint8 cil);

    // An error block of the lines (file and window).
    void ZapisChybu(const QStringList& radky);

    // The standard error's line prefixes of the journal ("<3>", "<6>").
    void SetPriority(bool value) { FPriority = value; }
    // Where the window's lines go; the standard error without one.
    std::function<void(const QString& radek, bool chyba)> OnOkno;

private:
    void DoSouboru(const QString& radek);
    void DoOkna(const QString& radek, bool chyba);

    QString FSlozka;
    QString FDruh;
    QString FSouborLogu;
    // Open while it is the log: a line is one write, not an open and a close.
    QFile FSoubor;
    bool FPriority = false;
    bool FVChybovemBloku = false;
    bool FChybaZapisuHlasena = false;
};
