#pragma once

#include <QFrame>
#include <QKeySequence>
#include <QString>

#include <functional>

class QToolBar;
class TDataSet;

// The base of the large code lists' edit frames: the code-list window sets
// the class code, an integer parameter (for the chart of accounts its
// accounting period) and the code to stand on, attaches the frame, asks
// before it closes and detaches it.
class TFrameVelCis : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    ~TFrameVelCis() override;

    virtual QString KodTridy() const { return FKodTridy; }
    virtual void SetKodTridy(const QString& kod) { FKodTridy = kod; }
    virtual int Parametr() const { return FParametr; }
    virtual void SetParametr(int value) { FParametr = value; }
    // The argument says whether the frame serves a choice.
    virtual void Pripojit(bool proVyber) = 0;
    virtual void Odpojit() = 0;
    // Whether the current row may be left (nothing stays unsaved).
    virtual bool CanChangeAktObj() = 0;

    // The code of the row to stand on after attaching.
    QString KodPozice;

protected:
    // An action of the frame on its toolbar, with its key.
    QAction* PridejAkci(QToolBar* lista, const char* jmeno, const QString& text, const QKeySequence& klavesa,
                        const std::function<void()>& obsluha);
    // The current row's text of the column, trimmed; empty without a row.
    static QString TextPole(const TDataSet& data, const char* pole);

private:
    QString FKodTridy;
    int FParametr = 0;
};
