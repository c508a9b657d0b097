#pragma once

#include "platform/UserInteraction.h"

#include <QLatin1Char>
#include <QStringList>
#include <exception>
#include <functional>
#include <utility>

namespace test {

// The main window for tests: records the exceptions and internal messages
// that reach it, each as the text its reader makes of it: an exception's
// what() unless another reader is given; internal messages only with a
// reader of their own.
class TRecordingMainWindow : public TMainWindowLink {
public:
    using TTextVyjimky = std::function<QString(const std::exception&)>;
    using TTextInterni = std::function<QString(TObject*)>;

    explicit TRecordingMainWindow(TTextVyjimky textVyjimky = {}, TTextInterni textInterni = {})
        : TextVyjimky(std::move(textVyjimky)), TextInterni(std::move(textInterni))
    {
    }

    void CMWievExcept(const std::exception& e) override
    {
        Vyjimky << (TextVyjimky ? TextVyjimky(e) : QString::fromUtf8(e.what()));
    }
    void CMWievInternalError(TObject* zprava) override
    {
        if (TextInterni)
            Interni << TextInterni(zprava);
    }
    void CMOnNewRecObjct(TComponent*) override {}
    void CMRefrBoxAdresa(TComponent*) override {}

    QString VseDohromady() const { return (Vyjimky + Interni).join(QLatin1Char('\n')); }
    void Vymaz()
    {
        Vyjimky.clear();
        Interni.clear();
    }

    TTextVyjimky TextVyjimky;
    TTextInterni TextInterni;
    QStringList Vyjimky;
    QStringList Interni;
};

} // namespace test
