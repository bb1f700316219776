/*
 * Lists a label in the render registry from enable to disable; the destructor removes it too, so
 * no dangling pointer stays behind.
 */
#include "platform/render/text_label.h"

#include "platform/render/render_registry.h"

namespace platform {

TextLabel::~TextLabel() {
    RenderRegistry<TextLabel>::Remove(this);
}

void TextLabel::OnEnable() {
    RenderRegistry<TextLabel>::Add(this);
}
void TextLabel::OnDisable() {
    RenderRegistry<TextLabel>::Remove(this);
}

}  // namespace platform
