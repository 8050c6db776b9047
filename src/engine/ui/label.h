// Text in its node's rectangle, given as it stands or as a term to translate.
#pragma once

#include "engine/locale/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace quorral::inline engine {

/// Which sides of the node follow the text's size.
enum class LabelFit { None, Width, Height, Both };

class Label : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Rect& rect, const Paint& paint) override;

    const std::string& Text() const { return text; }
    /// Shows this text, and no longer a term.
    void SetText(std::string value);

    const std::string& TermKey() const { return term.key; }
    /// Shows the term's translation with "{0}", "{1}", ... filled in, and follows the language.
    template <class... Args>
    void SetTerm(std::string key, const Args&... args) {
        BindTerm(std::move(key), {fmt::format("{}", args)...});
    }

    bool Overflows();
    /// The part of a rectangle of the label's own size that its lines would take.
    Rect TextRect(const Rect& rect);
    /// Lets the text shrink below its smallest size when that is what it takes to fit: for an
    /// amount, which must be read whole however long it grows.
    void SetShrinkToFit(bool value);

protected:
    void OnBuilt() override;
    void AfterLayout() override;

private:
    void BindTerm(std::string key, std::vector<std::string> newValues);
    void Translate();
    void Show(std::string value);
    const TextLayout& LayoutIn(Vec2 box);

    std::string text;
    Term term;
    /// What fills the term's placeholders.
    std::vector<std::string> values;
    TextStyle _style;
    LabelFit fit = LabelFit::None;
    /// Where a label that fits its width wraps.
    float maxWidth = TextLayout::Unbounded;
    bool shrinkToFit = false;

    Subscription _languageChange;
    std::optional<TextLayout> _layout;
    Vec2 _layoutBox;
};

}
