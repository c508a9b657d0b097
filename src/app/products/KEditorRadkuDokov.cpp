/*
 * Keeps one row editor hook per application context, creating an empty one on first request.
 */
#include "app/products/KEditorRadkuDokov.h"

#include "platform/AppContext.h"

#include <memory>

namespace {

// A type of its own serves as the lookup key in the context.
struct TEditorRadkuDokov {
    TKEditorRadkuDokov Editor;
};

} // namespace

TKEditorRadkuDokov& EditorRadkuDokov()
{
    TAppContext& context = TAppContext::Current();
    if (auto* nalezeny = context.Find<TEditorRadkuDokov>())
        return nalezeny->Editor;
    return context.Set(std::make_unique<TEditorRadkuDokov>()).Editor;
}
