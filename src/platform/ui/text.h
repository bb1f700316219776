#pragma once
// Text: a UTF-8 label drawn in its element's rectangle, centred vertically, aligned left,
// centre or right. The font size is in reference units (scaled with the canvas); the
// renderer measures and shapes the text when it draws. Not a raycast target unless
// switched on.

#include <string>

#include "platform/ui/graphic.h"
#include "platform/ui/ui_revision.h"

namespace platform::ui {

class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& text() const { return _text; }
    // Notes a text change (ui_revision.h) when the string differs.
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        NoteTextChanged();
    }
    float fontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size < 0.0f ? 0.0f : size; }
    TextAlign alignment() const { return _alignment; }
    void SetAlignment(TextAlign align) { _alignment = align; }
    bool bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

    bool WriteDrawCommand(const LayoutFrame& frame, const glm::vec4& tint,
                          DrawCommand& command) const override;

private:
    std::string _text;
    float _fontSize = 48.0f;
    TextAlign _alignment = TextAlign::Center;
    bool _bold = false;
};

}  // namespace platform::ui
