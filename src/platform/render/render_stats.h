#pragma once
// What the renderer drew in its last frame.

namespace platform {

struct RenderStats {
    int drawCalls = 0;
    int meshesDrawn = 0;   // sub-meshes drawn
    int meshesCulled = 0;  // renderers outside the view
    int particles = 0;
    int labels = 0;
    int uiCommands = 0;
    int glyphsRasterised = 0;  // new glyphs put into the atlases (0 on steady frames)
};

}  // namespace platform
