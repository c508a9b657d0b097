#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class IFrameSouvisi;
class TKWQuery;

// The urgency a host without a stored choice gives its card: the user's
// preference PROB/NALEH_VAZBY, "2" without one.
QString VychoziNalehavostSouvisi();

// A host page's "Souvisí" card: made with the registered frame when the page
// is first shown, bound to the host's object query then, bound again when
// the host's object changed and refreshed otherwise. It lives on the page
// (its parent) and frees the frame with it.
class TKartaSouvisi : public QObject {
    Q_OBJECT
public:
    explicit TKartaSouvisi(QWidget* zalozka);
    ~TKartaSouvisi() override;

    // False without a query or a registered frame (the page stays empty);
    // nalehavost gives the first binding's urgency.
    bool Zobraz(TKWQuery* dotaz, const std::function<QString()>& nalehavost);
    // Null before the first showing.
    IFrameSouvisi* Frame() const { return FFrame.get(); }
    void Zavri();

private:
    std::unique_ptr<IFrameSouvisi> FFrame;
    // The object the card was last bound to.
    QString FIdObjektu;
};
