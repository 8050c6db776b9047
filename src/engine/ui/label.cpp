/*
 * Holds the shown string and lays it out only when a size is asked for. Plain text and translated
 * terms both end in Show, which drops the cached layout and, for a fitted label, asks for a new
 * node layout. AfterLayout then sizes the node from the text, while drawing, measuring and
 * overflow checks share the one cached layout.
 */
#include "engine/ui/label.h"

namespace quorral::inline engine {

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text).Add("term", term).Add("values", values);
    fields.Add("fit", fit).Add("maxWidth", maxWidth).Add("wrap", _style.wrap);
    fields.Add("fontSize", _style.fontSize).Add("minFontSize", _style.minFontSize);
    fields.Add("align", _style.align).Add("verticalAlign", _style.verticalAlign);
    fields.Add("lineSpacing", _style.lineSpacing).Add("shrinkToFit", shrinkToFit);
    fields.Add("outline", _style.outline).Add("outlineColor", _style.outlineColor);
    fields.Add("richText", _style.richText).Add("sprites", _style.sprites);
}

void Label::OnBuilt() {
    // The smallest size cannot exceed the normal one: a minimum of 20 with a font size of 16
    // becomes 16.
    _style.minFontSize = std::min(_style.minFontSize, _style.fontSize);
    if (term) BindTerm(term.key, values);
}

void Label::SetText(std::string value) {
    term = {};
    // Without this, the next change of language would write the old term over the new text.
    _languageChange.Cancel();
    Show(std::move(value));
}

void Label::BindTerm(std::string key, std::vector<std::string> newValues) {
    term.key = std::move(key);
    values = std::move(newValues);
    // One subscription serves every later term, because Translate reads the current key and values
    // each time.
    if (!_languageChange.IsActive()) {
        _languageChange = Localization::LanguageChangedEvent().Subscribe(this, &Label::Translate);
    }
    Translate();
}

void Label::Translate() {
    Show(FormatTextWith(term.Localize(), values));
}

void Label::Show(std::string value) {
    if (value == text) return;
    text = std::move(value);
    _layout.reset();
    if (fit != LabelFit::None) GetNode().InvalidateLayout();
}

void Label::SetShrinkToFit(bool value) {
    if (value == shrinkToFit) return;
    shrinkToFit = value;
    // The node's own layout can stay, since AfterLayout measures with the unshrunk style.
    _layout.reset();
}

// The reference points into the cache, so it holds only until the text or the shrinking changes or
// another box is asked for. The normal minimum size is tried first, and the layout is made again
// with a minimum of 1 only if that overflows.
const TextLayout& Label::LayoutIn(Vec2 box) {
    if (!_layout || box != _layoutBox) {
        _layout.emplace(text, _style, box);
        if (shrinkToFit && _layout->Overflows()) {
            TextStyle smaller = _style;
            smaller.minFontSize = 1;
            _layout.emplace(text, smaller, box);
        }
    }
    _layoutBox = box;
    return *_layout;
}

void Label::AfterLayout() {
    if (fit == LabelFit::None) return;
    const bool fitsWidth = fit != LabelFit::Height;
    const bool fitsHeight = fit != LabelFit::Width;
    const Vec2 size = GetNode().Size();
    // A fitted side is measured against its limit, the other against the node's present size. With
    // LabelFit::Height on a 200 by 50 node, the box is 200 wide and unbounded in height; text 90
    // high then makes the node 200 by 91.
    const Vec2 box{fitsWidth ? maxWidth : size.x, fitsHeight ? TextLayout::Unbounded : size.y};
    // With a little to spare, so that the text wraps the same way in its own size.
    const Vec2 needed = TextLayout(text, _style, box).Size() + Vec2{1, 1};
    GetNode().SetSize({fitsWidth ? needed.x : size.x, fitsHeight ? needed.y : size.y});
}

bool Label::Overflows() {
    return LayoutIn(GetNode().Size()).Overflows();
}

Rect Label::TextRect(const Rect& rect) {
    const Rect lines = LayoutIn(rect.Size()).Bounds();
    return {rect.min + lines.min, rect.min + lines.max};
}

void Label::Draw(DrawList& list, const Rect& rect, const Paint& paint) {
    if (!text.empty()) list.Text(LayoutIn(rect.Size()), rect.min, paint);
}

}
